/*
 * Reduces the spout's 3D position and up direction to the x-y plane by dropping z.
 */
#include "games/glass/hg_water_spawn.h"

#include "engine/core/object.h"

namespace glass {

glm::vec2 HG_WaterSpawn::position() const {
    const glm::vec3 p = transform().position();
    return {p.x, p.y};
}

glm::vec2 HG_WaterSpawn::up() const {
    const glm::vec3 u = transform().up();
    return {u.x, u.y};
}

}  // namespace glass
