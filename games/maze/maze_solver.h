#pragma once
// Finds the fewest rolls that paint a whole level, by a breadth-first search over the board's
// states (the ball's cell and the cells painted so far) with the game's own roll rule. The
// level generator keeps only levels it solves, and the tests prove every shipped level with it.
#include <cstddef>
#include <vector>

#include "games/maze/maze_rules.h"

namespace maze {

struct Solution {
    bool solved = false;
    // The search stopped at its state cap; the level is neither proven nor disproven.
    bool capped = false;
    std::vector<Vec2> rolls;  // the directions, in order
    size_t states = 0;        // board states seen
};

inline constexpr size_t kDefaultStateCap = 2'000'000;

// The start cell counts as painted, as it is when a level begins.
Solution SolveByRolls(const Grid& grid, Vec2 start, size_t stateCap = kDefaultStateCap);

}  // namespace maze
