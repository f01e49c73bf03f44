/*
 * Builds rigid poses from transforms, turns them into matrices and checks that they are finite.
 */
#include "engine/physics3d/pose.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

glm::mat4 Pose::Matrix() const {
    // Rotates first, then translates, matching what Apply does to a point.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

bool Pose::IsFinite() const {
    return engine::IsFinite(position) && engine::IsFinite(rotation);
}

Pose WorldPose(const Transform& transform) {
    return {transform.position(), transform.rotation()};
}

}  // namespace engine
