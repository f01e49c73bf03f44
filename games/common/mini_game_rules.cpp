/*
 * Keeps levels in range and decides which losses bring an interstitial.
 */
#include "games/common/mini_game_rules.h"

#include <algorithm>

namespace minigame {

int ClampLevel(int level) {
    return std::clamp(level, 1, kMaxLevel);
}

bool CountLoss(const InterstitialRules& rules, int& countLoses, int currentLevel) {
    if (rules.lossesPerInterstitial <= 0) return false;
    if (++countLoses < rules.lossesPerInterstitial) return false;
    // Reset before the level is looked at: with 3 losses and fromLevel 5, the third loss at level
    // 2 shows nothing, yet counting restarts.
    countLoses = 0;
    return currentLevel >= rules.fromLevel;
}

}  // namespace minigame
