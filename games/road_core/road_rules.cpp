/*
 * Turns level, score and streak into pay, advert and progress answers; the functions keep no
 * state, so the result rests on the arguments alone.
 */
#include "games/road_core/road_rules.h"

#include <algorithm>
#include <cmath>

namespace road_core {

const Streak* StreakFor(std::span<const Streak> streaks, int currentStreak) {
    const Streak* found = streaks.empty() ? nullptr : &streaks.front();
    for (const Streak& row : streaks) {
        // The last match wins, so rows must ascend by minValue: with rows at 0, 3 and 6, a streak
        // of 4 gives the row at 3.
        if (row.minValue <= currentStreak) found = &row;
    }
    return found;
}

float RingBase(int level) {
    // Level 100 reaches the upper bound of 15.
    return std::clamp(static_cast<float>(level) / 10.0f + 5.0f, 5.0f, 15.0f);
}

int RingCoins(int level, float multiplier) {
    return static_cast<int>(std::trunc(RingBase(level) * multiplier));
}

bool IsInterstitialAfterWin(int levelPassed) {
    return levelPassed % 2 == 0 || levelPassed >= 100;
}

bool MayOfferSecondChance(bool alreadyOffered, bool buttonAvailable, float progressTarget,
                          float threshold) {
    return !alreadyOffered && buttonAvailable && progressTarget >= threshold;
}

float ProgressFor(int score, int scoreToEndLevel, float factor) {
    // A level without a positive score goal shows an empty bar instead of dividing by zero.
    if (scoreToEndLevel <= 0) return 0.0f;
    return static_cast<float>(score) / static_cast<float>(scoreToEndLevel) * factor;
}

int PercentCompleted(float progress) {
    return static_cast<int>(std::trunc(progress * 100.0f));
}

}  // namespace road_core
