#pragma once
// The numbers the road games share: what a ring pays by the streak, when an advert comes, when
// the second chance is offered and how full the progress bar is. Each game gives its own
// threshold and factor.
#include <span>
#include <string>

namespace road_core {

// A row of the streak table: from minValue rings in a row on, a ring pays multiplier times the
// base and its label shows textStreak.
struct Streak {
    int minValue = 0;
    std::string textStreak;
    float multiplier = 1;
};

// The last row whose minValue is at most currentStreak (the first row when none is). Null only
// for an empty table. The streak counts the rings before this one, so the ring that reaches a
// row's minValue is still paid at the row below.
const Streak* StreakFor(std::span<const Streak> streaks, int currentStreak);

// The coins of one ring: a base of level / 10 + 5, held between 5 and 15, times the multiplier,
// truncated (level 1 pays 5.1 · multiplier).
float RingBase(int level);
int RingCoins(int level, float multiplier);

// After winning levelPassed: an interstitial when it is even or at least 100.
bool IsInterstitialAfterWin(int levelPassed);
// Every tenth retry brings an interstitial.
inline constexpr int kRetriesPerInterstitial = 10;

// Offered once an attempt, with the button's video ready, when the progress bar is heading for
// at least threshold (0.4 in one game, 0.1 in the other).
bool MayOfferSecondChance(bool alreadyOffered, bool buttonAvailable, float progressTarget,
                          float threshold);

// The bar's value for a score: score / scoreToEndLevel times the game's factor (0.95 leaves the
// last bit for the win).
float ProgressFor(int score, int scoreToEndLevel, float factor);

// The share of the level the lose window shows: the bar's value as a whole percentage,
// truncated.
int PercentCompleted(float progress);

}  // namespace road_core
