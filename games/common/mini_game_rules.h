#pragma once
// The rules every mini-game shares: the range of levels and the cadence of interstitials.
#include <functional>

namespace minigame {

// Levels come from the store, which is untrusted: anything below 1 plays as level 1, and a level
// beyond any reachable one is held where level + 1 and the coin sums cannot overflow.
inline constexpr int kMaxLevel = 1000000;
int ClampLevel(int level);

// When a game asks for an instant interstitial; each game passes its own.
struct InterstitialRules {
    // Whether winning levelPassed is followed by one; empty: never.
    std::function<bool(int levelPassed)> afterWin;
    // Every so many losses one comes (0: never), when the level played is at least fromLevel;
    // the count starts over either way.
    int lossesPerInterstitial = 0;
    int fromLevel = 1;
};

// Adds a loss at currentLevel to countLoses (the losses since the last loss interstitial);
// true when it brings an interstitial.
bool CountLoss(const InterstitialRules& rules, int& countLoses, int currentLevel);

}  // namespace minigame
