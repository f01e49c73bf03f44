#pragma once
// Makes the shipped levels. A level is carved out of solid wall by simulated rolls: the ball
// rolls from its cell some way in a direction, the cells it passes become floor and the cell
// after the last is kept a wall, so the same roll in the finished level stops there. The carving
// is thus a solution by construction; the solver then finds the fewest rolls, and a level is
// kept only when the solver proves it within its state cap and its roll count fits the level's
// place in the game. The same numbers give the same levels on every machine.
#include <cstdint>
#include <optional>

#include "games/maze/maze_level_table.h"

namespace maze {

// What a level should be like: its size and how many rolls it takes at best.
struct LevelRecipe {
    int sizeX = 5;
    int sizeY = 5;
    int minRolls = 3;
    int maxRolls = 4;
    int carvingRolls = 5;  // rolls that carve it
};

inline constexpr int kShippedLevels = 99;

// Level 1 is a 5 x 5 board of 3 or 4 rolls; boards and rolls grow with the level, and the
// random pool from minLevelRandom on is the hardest.
LevelRecipe RecipeForLevel(int number, int minLevelRandom = 50);

// One try at a level from a seed; nothing when the carving or the proof did not work out.
std::optional<LevelTemplate> TryLevel(int number, const LevelRecipe& recipe, uint64_t seed);

// Every shipped level, each from the first seed of its own sequence that gives a kept level.
LevelTable GenerateLevelTable();

}  // namespace maze
