#pragma once
// Everything the glass game asks of the rest of the game, in one place. Each call reaches its
// single instance only when it is there, so the game also runs alone (the "Glass" scene, tests).
#include <string>
#include <string_view>

namespace glass::outside {

void PayCoins(int amount);
void PayCrystals(int amount);
// Instant, between attempts and after wins.
void ShowInterstitial();
// Throttled by the ads facade.
void ShowInterstitialBanner();

std::string Text(std::string_view key, std::string_view fallback);
// "Level  5  Passed", built from the two texts around the level as the other mini-games do.
std::string LevelPassedText(int level);

// The main scene under the game: the play screen put away, its camera off, the play-time counter
// on this game; and everything back when the game closes.
void OnGameOpened();
void OnGameClosed();

// The palettes chosen in the game's shop; 0 until a choice is stored.
int StoredLinePalette();
int StoredDropPalette();

}  // namespace glass::outside
