/*
 * Lays weights out as ranges and finds the range a number falls into.
 */
#include "games/common/chance_values.h"

#include <algorithm>
#include <cassert>

namespace minigame {

float LayOutChances(std::span<const float> weights, std::span<ChanceValuesForRandomize> table) {
    assert(table.size() == weights.size());
    float end = 0;
    // Weights 2, 0, 3 give [0, 2), [2, 2), [2, 5) and the total 5; r = 2 passes the empty range
    // and finds index 2.
    for (size_t i = 0; i < weights.size() && i < table.size(); ++i) {
        table[i].minValue = end;
        table[i].maxValue = end + std::max(weights[i], 0.0f);
        end = table[i].maxValue;
    }
    return end;
}

int FindChance(std::span<const ChanceValuesForRandomize> table, float r) {
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i].minValue <= r && r < table[i].maxValue) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace minigame
