#pragma once
// World-space boxes round shapes given in a local space and its local-to-world matrix.
#include <glm/glm.hpp>

#include "engine/render/bounds.h"

namespace engine {

// The box through the eight corners of a local box: exact under any affine map.
Bounds BoundsOfBox(const glm::mat4& localToWorld, const glm::vec3& center,
                   const glm::vec3& halfSize);
Bounds BoundsOfBall(const glm::vec3& worldCenter, float worldRadius);

}  // namespace engine
