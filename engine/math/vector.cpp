/*
 * Steps, normalises and compares vectors. The first two deal with zero lengths before they divide,
 * and the comparisons work on squared distances, so they need no square root.
 */
#include "engine/math/vector.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kNormalizeMinLength = 1e-5f;
constexpr float kApproxEqualSquaredDistance = 1e-10f;

}  // namespace

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
    const glm::vec3 toTarget = target - current;
    const float squaredDistance = glm::dot(toTarget, toTarget);
    // A negative maxDistance must skip the second test, as its square is positive: at distance 1,
    // a step of -2 would jump to target instead of backing away. Zero distance is tested
    // separately because the division below would give NaN.
    if (squaredDistance == 0.0f ||
        (maxDistance >= 0.0f && squaredDistance <= maxDistance * maxDistance)) {
        return target;
    }
    return current + toTarget / std::sqrt(squaredDistance) * maxDistance;
}

glm::vec3 SafeNormalize(glm::vec3 v) {
    // Scaling by the largest component first keeps the squared length from overflowing for huge
    // vectors and from underflowing to zero for small ones.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return glm::vec3(0.0f);
    const float largest = std::fmax(std::fabs(v.x), std::fmax(std::fabs(v.y), std::fabs(v.z)));
    if (largest == 0.0f) return glm::vec3(0.0f);
    const glm::vec3 scaled = v / largest;
    const float scaledLength = glm::length(scaled);
    // Multiplying by largest restores the original length for the test: (3, 4, 0) scales to (0.75,
    // 1, 0) with length 1.25, and 4 * 1.25 = 5.
    if (largest * scaledLength <= kNormalizeMinLength) return glm::vec3(0.0f);
    return scaled / scaledLength;
}

bool ApproxEqual(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return glm::dot(d, d) < kApproxEqualSquaredDistance;
}

bool ApproxEqual(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return glm::dot(d, d) < kApproxEqualSquaredDistance;
}

}  // namespace engine
