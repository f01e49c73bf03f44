#include "engine/math/euler.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/log.h"
#include "engine/math/rounding.h"
#include "engine/math/vector.h"

namespace engine {
namespace {

const glm::vec3 kRight(1.0f, 0.0f, 0.0f);
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
const glm::vec3 kForward(0.0f, 0.0f, 1.0f);

// Beyond this sine of the x angle the z and y turns can no longer be told apart reliably.
constexpr double kGimbalSine = 1.0 - 1e-6;

float WrapDegrees(double radians) {
    return Repeat(static_cast<float>(glm::degrees(radians)), 360.0f);
}

glm::quat ShortestTurnFromForward(glm::vec3 direction) {
    const float cosine = glm::dot(kForward, direction);
    if (cosine < -1.0f + 1e-6f) return glm::angleAxis(glm::pi<float>(), kUp);
    // The quaternion of half the angle between the two: (1 + cos, sin * axis), normalised.
    return glm::normalize(glm::quat(1.0f + cosine, glm::cross(kForward, direction)));
}

}  // namespace

glm::quat FromEulerDegrees(glm::vec3 degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

glm::vec3 ToEulerDegrees(glm::quat rotation) {
    // Double precision keeps round trips tight near the straight-up and straight-down poses.
    const glm::dquat q = glm::normalize(glm::dquat(rotation.w, rotation.x, rotation.y, rotation.z));
    const glm::dmat3 m = glm::mat3_cast(q);
    // glm is column-major: m[column][row]. For R = Ry Rx Rz, row 1 column 2 is -sin(x), row 2 of
    // column 2 is cos(x)cos(y), and so on.
    const double sineX = -m[2][1];
    if (std::fabs(sineX) < kGimbalSine) {
        return glm::vec3(WrapDegrees(std::asin(sineX)), WrapDegrees(std::atan2(m[2][0], m[2][2])),
                         WrapDegrees(std::atan2(m[0][1], m[1][1])));
    }
    const double x = std::copysign(glm::half_pi<double>(), sineX);
    return glm::vec3(WrapDegrees(x), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0.0f);
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    const glm::vec3 unitAxis = SafeNormalize(axis);
    if (unitAxis == glm::vec3(0.0f)) {
        log::Warning("AngleAxis: the axis is zero; using no rotation");
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    return glm::angleAxis(glm::radians(degrees), unitAxis);
}

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up) {
    const glm::vec3 unitForward = SafeNormalize(forward);
    if (unitForward == glm::vec3(0.0f)) {
        log::Warning("LookRotation: the forward vector is zero; using no rotation");
        return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    const glm::vec3 right = SafeNormalize(glm::cross(up, unitForward));
    if (right == glm::vec3(0.0f)) return ShortestTurnFromForward(unitForward);
    const glm::vec3 trueUp = glm::cross(unitForward, right);
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, unitForward)));
}

}  // namespace engine
