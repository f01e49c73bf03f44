#include "engine/physics3d/shape_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

namespace {

// Below this an axis counts as collapsed: no physics shape can be that thin.
constexpr float kCollapsed = 1e-6f;

}  // namespace

ShapeFrame SplitFrame(const glm::mat4& colliderToBody) {
    ShapeFrame frame;
    frame.translation = glm::vec3(colliderToBody[3]);
    const glm::mat3 linear(colliderToBody);
    const glm::vec3 c0 = linear[0], c1 = linear[1];
    const float l0 = glm::length(c0);
    if (!std::isfinite(l0) || l0 < kCollapsed || !IsFinite(frame.translation)) {
        frame.valid = false;
        return frame;
    }
    // Gram-Schmidt keeps the first axis's direction and gives a proper rotation even when the
    // map mirrors; the mirror then shows as a negative entry of the remainder.
    const glm::vec3 r0 = c0 / l0;
    const glm::vec3 u1 = c1 - glm::dot(c1, r0) * r0;
    const float l1 = glm::length(u1);
    if (!std::isfinite(l1) || l1 < kCollapsed) {
        frame.valid = false;
        return frame;
    }
    const glm::vec3 r1 = u1 / l1;
    const glm::vec3 r2 = glm::cross(r0, r1);
    const glm::mat3 rotation(r0, r1, r2);
    frame.remainder = glm::transpose(rotation) * linear;
    if (!std::isfinite(frame.remainder[2][2]) || std::abs(frame.remainder[2][2]) < kCollapsed) {
        frame.valid = false;
        return frame;
    }
    frame.rotation = glm::normalize(glm::quat_cast(rotation));
    return frame;
}

FrameInputs InputsFor(const Transform& collider, const Transform& body,
                      const glm::mat4& bodyStretch, const glm::mat4& worldToBody) {
    FrameInputs inputs;
    const Transform* at = &collider;
    while (at && at != &body) {
        inputs.below = at->localMatrix() * inputs.below;
        at = at->parent();
    }
    inputs.above = at ? bodyStretch : worldToBody;
    return inputs;
}

bool SameInputs(const FrameInputs& a, const FrameInputs& b) {
    // `above` has no translation under the body's object; out from under it, its translation is
    // where the body is, and any change of that is a real move.
    return a.below == b.below && glm::vec3(a.above[3]) == glm::vec3(b.above[3]) &&
           SameRemainder(glm::mat3(a.above), glm::mat3(b.above));
}

bool SameRemainder(const glm::mat3& a, const glm::mat3& b) {
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            const float scale = std::max({1.0f, std::abs(a[c][r]), std::abs(b[c][r])});
            // Written so that a value that is not a number is never the same as anything.
            if (!(std::abs(a[c][r] - b[c][r]) <= 1e-5f * scale)) return false;
        }
    }
    return true;
}

glm::vec3 AxisScales(const glm::mat3& linear) {
    return {glm::length(linear[0]), glm::length(linear[1]), glm::length(linear[2])};
}

}  // namespace engine
