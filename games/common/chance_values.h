#pragma once
// The table a weighted draw reads: the weights laid end to end from 0, so a number drawn between
// 0 and the total falls into exactly one entry. Each game keeps its own rule for a number that
// falls into none (it lands on the total itself, or every weight is 0).
#include <span>

namespace minigame {

struct ChanceValuesForRandomize {
    float minValue = 0;
    float maxValue = 0;
};

// Entry i covers [minValue, maxValue), starting where entry i - 1 ends; a negative weight counts
// as 0. table must be as long as weights. Returns the total.
float LayOutChances(std::span<const float> weights, std::span<ChanceValuesForRandomize> table);

// The first entry with minValue <= r < maxValue; -1 when there is none.
int FindChance(std::span<const ChanceValuesForRandomize> table, float r);

}  // namespace minigame
