#pragma once
// Rotations in the world frame: x right, y up, z forward (left-handed), so a +90 degree turn about
// +y takes +z to +x. Euler angles are degrees applied z first, then x, then y (R = Ry * Rx * Rz).
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

glm::quat FromEulerDegrees(glm::vec3 degrees);
// Each angle in [0, 360); x is within 90 of 0 (so in [0, 90] or [270, 360)). Straight up or down
// (x at 90 or 270) the z and y turns are the same turn, and it is reported as y with z = 0.
glm::vec3 ToEulerDegrees(glm::quat rotation);

// A zero axis gives the identity with a warning.
glm::quat AngleAxis(float degrees, glm::vec3 axis);

// The rotation that turns +z to forward with +y as near to up as possible. A zero forward gives
// the identity with a warning; an up parallel to forward gives the shortest turn from +z.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = glm::vec3(0.0f, 1.0f, 0.0f));

}  // namespace engine
