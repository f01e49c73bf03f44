/*
 * Formats floats and vectors as short text, the vector forms built from the float one; %g keeps
 * six significant digits.
 */
#include "engine/physics3d/value_checks.h"

#include <cstdio>

namespace engine {

std::string Describe(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

std::string Describe(const glm::vec2& v) {
    return "(" + Describe(v.x) + ", " + Describe(v.y) + ")";
}

std::string Describe(const glm::vec3& v) {
    return "(" + Describe(v.x) + ", " + Describe(v.y) + ", " + Describe(v.z) + ")";
}

}  // namespace engine
