/*
 * Plain arithmetic that keeps no state; callers pass in the random draws and the previous end
 * angle.
 */
#include "economy/prize_wheel/roulette_rules.h"

#include <cmath>

namespace economy {

int ChooseSector(std::span<const int> chances, int r) {
    int sum = 0;
    for (size_t i = 0; i < chances.size(); ++i) {
        sum += chances[i];
        // Strictly greater, so a chance of 0 is passed over: 10, 0, 90 with r = 10 gives sector 2.
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

float SectorAngle(int i, int n, bool halfOffset) {
    const float sector = 360.0f / static_cast<float>(n);
    return static_cast<float>(i) / static_cast<float>(n) * 360.0f +
           (halfOffset ? sector * 0.5f : 0.0f);
}

int EqualChance(int n) {
    return n > 0 ? static_cast<int>(std::trunc(100.0 / n)) : 0;
}

int RandomQuantity(int multiplier, float draw) {
    return multiplier * static_cast<int>(std::trunc(draw));
}

SpinAngles NextSpin(float previousEnd, float sectorAngle) {
    // After an end of 1530 the next spin starts at 90, the same position.
    return {previousEnd - kSpinTurnsDegrees, sectorAngle + kSpinTurnsDegrees};
}

}  // namespace economy
