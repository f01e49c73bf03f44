#pragma once
// What the play screen asks of the rest of the game when it opens. Each of these rooms may be
// missing from a scene (a test, a mini-game run alone), so every call goes through the room's
// single instance and is skipped when there is none.
#include <string>
#include <string_view>

namespace slime::outside {

// The coin counter at the top of the screen, so the coins paid for squishing are seen to land.
void ShowCoinCounter();
// The rate prompt no longer opens by itself: the player is playing.
void ForbidRatePrompt();
// Play time from now on counts as time with the slime.
void CountPlayTimeInSlimeGame();
// The selection screen again, on the panel the slime was chosen from.
void BackToSelection();
// The text of key in the player's language; the fallback while the game has no texts.
std::string Text(std::string_view key, std::string_view fallback);

}  // namespace slime::outside
