#pragma once
// What a held touch pays by the play screen's rule: one coin at once, then one a countdown tick at
// a rate rising from 3 to 6 a second, for frames of 1/60 s.
#include <algorithm>

namespace touch_coins {

inline constexpr float kFrame = 1.0f / 60.0f;

inline int ScheduledTouchCoins(int heldFrames) {
    float countdown = 0, touch = 0;
    int coins = 0;
    for (int f = 0; f < heldFrames; ++f) {
        touch += kFrame;
        if (countdown <= 0) {
            countdown = 1;
            ++coins;
        } else {
            countdown -= kFrame * (std::min(touch, 6.0f) * 0.5f + 3);
        }
    }
    return coins;
}

}  // namespace touch_coins
