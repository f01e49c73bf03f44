#include "engine/physics3d/world_bounds.h"

namespace engine {

Bounds BoundsOfBox(const glm::mat4& localToWorld, const glm::vec3& center,
                   const glm::vec3& halfSize) {
    // The centre maps as a point; each half axis spreads the box by its absolute image.
    const glm::vec3 worldCenter(localToWorld * glm::vec4(center, 1.0f));
    const glm::mat3 linear(localToWorld);
    const glm::vec3 reach = glm::abs(linear[0] * halfSize.x) + glm::abs(linear[1] * halfSize.y) +
                            glm::abs(linear[2] * halfSize.z);
    return {worldCenter, reach};
}

Bounds BoundsOfBall(const glm::vec3& worldCenter, float worldRadius) {
    return {worldCenter, glm::vec3(worldRadius)};
}

}  // namespace engine
