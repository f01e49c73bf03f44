#pragma once
// Everything the mini-game frame asks of the rest of the game, in one place. Each call reaches its
// single instance only when it is there, so a game also runs alone (its own scene, tests).
#include <string>
#include <string_view>

#include "games/common/mini_game_kinds.h"

namespace minigame::outside {

// Coins through the wallet, counted for the achievements.
void PayCoins(int amount);
void AddCrystals(int amount);
// Instant interstitials are not throttled; the others wait for the ads' interval.
void ShowInterstitial(bool instantShow);

// The text of a key in the player's language; the English fallback without the texts.
std::string Text(std::string_view key, std::string_view fallback);

void ReportLevelReached(AchievementKind kind, int level);
void CountPlayTime(PlayTimeKind kind);

// The play screen is put away under an open game: nothing of it shows, sounds, takes a finger or
// pays until it is brought back as it was.
void SuspendPlayScreen();
void ResumePlayScreen();
bool PlayScreenOpen();

// The main scene around a game: its plus buttons, selection panels and rate prompt. The rate
// prompt is not part of the game yet; its call names what it stands for.
void ShowPlusButtons(bool show);
// Hides the selection screen's container and closes its panels.
void CloseSelection();
// The selection screen again, on the mini-games' list the game was opened from.
void ReturnToGamesList();
void AllowRatePrompt(bool allowed);

}  // namespace minigame::outside
