#pragma once
// Everything the helix game asks of the rest of the game, in one place. Each call reaches its
// single instance only when it is there, so the game also runs alone (the "Helix" scene, tests).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace helix::outside {

// Coins through the wallet, counted for the achievements.
void PayCoins(int amount);
void AddCrystal();
void ShowInterstitial(bool instantShow);
void Vibrate(int64_t milliseconds);

// The text of a key in the player's language; the English fallback without the texts.
std::string Text(std::string_view key, std::string_view fallback);
// "Level  5  Passed", built from the two texts around the level as the other mini-games do.
std::string LevelPassedText(int level);

// The main scene around the game: its plus buttons, selection panels, rate prompt, the
// achievements and the play-time counter. These rooms are not part of the game yet; each call
// names what it stands for, so connecting them is one line each.
void OnGameOpened();
void OnGameClosed();
// Every attempt hides the selection screen's container and closes its panels.
void CloseSelection();
void ShowPlusButtons(bool show);
void ReportLevelReached(int level);

}  // namespace helix::outside
