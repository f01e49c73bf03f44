#pragma once
// The numbers of the helix game: how tall a tower is, what each ring pays, how deadly it is, when
// an advert may come. Kept apart from the components so the rules read in one place.
#include "games/common/mini_game_rules.h"
#include "games/helix/helix_types.h"

namespace helix {

inline constexpr int kBasicCountBlocks = 15;

// Levels range as in every mini-game.
using minigame::ClampLevel;
using minigame::kMaxLevel;

// Rings in the tower of a level: 15 at level 1, growing ever slower until level 200 (62).
int CalculateMaxBlockInTower(int level, int basicCountBlocks = kBasicCountBlocks);

// Where ring n (0 = top) of a tower of maxBlockInTower rings sits.
PositionInfo BlockPosition(int n, int maxBlockInTower);

// The weights of ring n: the top and bottom rings are safe all round; deadly sectors grow with
// the level and with depth, up to a weight of 20.
KindChances BlockChances(int n, int maxBlockInTower, int level);

// The colour theme of a level, always a valid index into a list of themeCount (> 0).
int ThemeIndexForLevel(int level, int themeCount);

// Coins paid for each ring passed.
int RewardPerBlock(int level);

// How much of the tower was passed, as the whole percentage the lose window shows.
int PercentCompleted(int blocksWasPassed, int maxBlockInTower);

// Whether winning levelPassed is followed by an interstitial.
bool IsInterstitialAfterWin(int levelPassed);

// Retries between two interstitials, which only come from this level on.
inline constexpr int kLosesPerInterstitial = 20;
inline constexpr int kLevelOfRetryInterstitials = 20;

// The second chance is offered once per attempt, from level 3 on, after 6 rings.
bool MayOfferSecondChance(bool alreadyOffered, int currentLevel, int blocksWasPassed,
                          bool buttonAvailable);

}  // namespace helix
