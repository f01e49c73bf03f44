#pragma once
// The maze's own random stream: the level drawn from the pool, the ball's variants, the
// background redraws and the roll timing all come from it, so a fixed world seed plays a fixed
// game.
#include "engine/core/world.h"
#include "engine/math/random.h"

namespace maze {

inline engine::RandomStream& Random(engine::World& world) {
    return world.random().Stream("maze");
}

}  // namespace maze
