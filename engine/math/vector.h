#pragma once
// Vector helpers that stay finite on degenerate input.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// Steps current toward target by at most maxDistance along the straight line; never overshoots.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);

// Unit vector in the direction of v; a zero, tiny (length up to 1e-5) or non-finite vector gives
// the zero vector, never NaN.
glm::vec3 SafeNormalize(glm::vec3 v);

// True when the squared length of the difference is below 1e-10 (a distance below 1e-5).
bool ApproxEqual(glm::vec3 a, glm::vec3 b);
bool ApproxEqual(glm::vec2 a, glm::vec2 b);

}  // namespace engine
