#pragma once
// How a collider's own axes land in the frame of the body that carries it. The linear part of
// that map splits into a rotation, which the body holds as the shape's child pose, and a
// remainder (scale, and the shear that a rotated child of a non-uniformly scaled parent gets),
// which is baked into the shape. Only a change of the remainder costs a rebuild, so a part that
// turns under its parent never rebuilds its triangle mesh.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct ShapeFrame {
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::mat3 remainder{1.0f};  // upper triangular: column i is axis i after the rotation
    // False when an axis collapses (a zero scale) or a value is not finite.
    bool valid = true;
};

ShapeFrame SplitFrame(const glm::mat4& colliderToBody);

// Within rounding, so a remainder recomputed from the same transforms never rebuilds a shape.
bool SameRemainder(const glm::mat3& a, const glm::mat3& b);

// How much each collider axis is stretched.
glm::vec3 AxisScales(const glm::mat3& linear);

}  // namespace engine
