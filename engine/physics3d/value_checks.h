/*
 * Tests values component by component: the quaternion and matrix forms lean on the vector
 * template, so one NaN or infinity anywhere fails the whole value.
 */
#pragma once
// Checks for values handed to the physics, and how refusals print them.
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

namespace engine {

template <glm::length_t L>
bool IsFinite(const glm::vec<L, float, glm::defaultp>& v) {
    for (glm::length_t i = 0; i < L; ++i) {
        if (!std::isfinite(v[i])) return false;
    }
    return true;
}
inline bool IsFinite(const glm::quat& q) {
    return IsFinite(glm::vec4(q.x, q.y, q.z, q.w));
}
inline bool IsFinite(const glm::mat4& m) {
    return IsFinite(m[0]) && IsFinite(m[1]) && IsFinite(m[2]) && IsFinite(m[3]);
}

inline bool IsPositive(float value) {
    // Infinity would pass the comparison alone, hence the finite test.
    return std::isfinite(value) && value > 0.0f;
}
// Each component must pass: (1, 0, 2) is refused for its zero.
template <glm::length_t L>
bool IsPositive(const glm::vec<L, float, glm::defaultp>& v) {
    for (glm::length_t i = 0; i < L; ++i) {
        if (!IsPositive(v[i])) return false;
    }
    return true;
}

std::string Describe(float value);
std::string Describe(const glm::vec2& v);
std::string Describe(const glm::vec3& v);

}  // namespace engine
