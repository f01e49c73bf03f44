/*
 * Works out the helix game's numbers from the level and the ring index alone. The functions keep
 * no state, so equal arguments give equal results.
 */
#include "games/helix/helix_rules.h"

#include <algorithm>
#include <cmath>

namespace helix {

int CalculateMaxBlockInTower(int level, int basicCountBlocks) {
    // Single precision and truncation, as the tower sizes players know were computed.
    const float l = static_cast<float>(ClampLevel(level));
    // Each level adds half a ring up to 50, a quarter up to 100 and a tenth up to 200. Level 60
    // gives 25 + 15 + 2.5 = 42.5, so 42 rings.
    const float blocks = 0.5f * std::min(l, 50.0f) + static_cast<float>(basicCountBlocks) +
                         0.25f * std::max(std::min(l - 50.0f, 50.0f), 0.0f) +
                         0.1f * std::max(std::min(l - 100.0f, 100.0f), 0.0f);
    return static_cast<int>(std::trunc(blocks));
}

PositionInfo BlockPosition(int n, int maxBlockInTower) {
    if (n == 0) return PositionInfo::First;
    if (n + 1 == maxBlockInTower) return PositionInfo::Last;
    return PositionInfo::Center;
}

KindChances BlockChances(int n, int maxBlockInTower, int level) {
    if (BlockPosition(n, maxBlockInTower) != PositionInfo::Center) return {0.0f, 1.0f, 0.0f};
    // Level 10, ring 20 gives 1 + 1 = 2, weighed against 0.7 and 10.
    const float death =
        std::clamp(0.1f * static_cast<float>(level) + 0.05f * static_cast<float>(n), 0.0f, 20.0f);
    return {0.7f, 10.0f, death};
}

int ThemeIndexForLevel(int level, int themeCount) {
    const int index = (ClampLevel(level) + 2) % themeCount;
    return index < 0 ? index + themeCount : index;
}

int RewardPerBlock(int level) {
    return ClampLevel(level) / 5 + 6;
}

int PercentCompleted(int blocksWasPassed, int maxBlockInTower) {
    if (maxBlockInTower <= 1) return 100;
    // The bottom ring is landed on, not passed: 10 of 16 rings is 10 / 15, shown as 66.
    const float share =
        static_cast<float>(blocksWasPassed) / static_cast<float>(maxBlockInTower - 1);
    return static_cast<int>(std::trunc(share * 100.0f));
}

bool IsInterstitialAfterWin(int levelPassed) {
    // Wins at levels 3 and 6 qualify, then even levels, then every level from 50.
    if (levelPassed <= 6) return levelPassed % 3 == 0;
    return levelPassed % 2 == 0 || levelPassed >= 50;
}

bool MayOfferSecondChance(bool alreadyOffered, int currentLevel, int blocksWasPassed,
                          bool buttonAvailable) {
    return !alreadyOffered && currentLevel >= 3 && blocksWasPassed >= 6 && buttonAvailable;
}

}  // namespace helix
