#pragma once
// What the play screen asks of the rest of the game when it opens. Each of these rooms may be
// missing from a scene (a test, a mini-game run alone), so every call goes through the room's
// single instance and is skipped when there is none.
namespace slime::outside {

// The coin counter at the top of the screen, so the coins paid for squishing are seen to land.
void ShowCoinCounter();
// Play time from now on counts as time with the slime.
void CountPlayTimeInSlimeGame();

}  // namespace slime::outside
