#pragma once
// The level designer of the glass game: from a level number and an attempt it places the spout,
// the glasses on their platforms, the obstacles and the hint line that should win the level.
// Deterministic; the level maker keeps a design only once its hint has won it in play.
//
// Two designs: a ramp that rests on two pegs and runs the water from under the spout into one
// glass; and a tent over a block under the spout that parts the water between two glasses.
// Later levels add blocks that move and obstacles the line must keep clear of.
#include "games/glass/glass_levels.h"

namespace glass {

LevelData GenerateLevel(int number, int attempt);

}  // namespace glass
