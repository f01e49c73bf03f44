/*
 * Turns a box's centre and full size into a Bullet box shape and into world bounds. The setters
 * turn down bad values before anything is stored, then flag the geometry so that a later sync of
 * the body calls Bake again. Bake works in half sides, as btBoxShape takes them.
 */
#include "engine/physics3d/box_collider.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics3d/baked_shape.h"
#include "engine/physics3d/shape_frame.h"
#include "engine/physics3d/value_checks.h"
#include "engine/physics3d/world_bounds.h"

namespace engine {

void BoxCollider::SetCenter(const glm::vec3& center) {
    if (!IsFinite(center)) {
        Refuse("BoxCollider", "centre " + Describe(center) + " refused: it must be finite");
        return;
    }
    center_ = center;
    GeometryChanged();
}

void BoxCollider::SetSize(const glm::vec3& size) {
    if (!IsPositive(size)) {
        Refuse("BoxCollider",
               "size " + Describe(size) + " refused: every side must be finite and above zero");
        return;
    }
    size_ = size;
    GeometryChanged();
}

std::unique_ptr<BakedShape> BoxCollider::Bake(const glm::mat3& remainder) const {
    // A shear in the remainder is not kept: the box stays a box, stretched along its axes.
    const glm::vec3 half = 0.5f * size_ * AxisScales(remainder);
    auto baked = std::make_unique<BakedShape>();
    baked->shape.reset(new btBoxShape(ToBullet(half)));
    // The centre goes through the whole remainder, shear included, while the sides took its axis
    // scales alone.
    baked->pose.position = remainder * center_;
    baked->center = baked->pose.position;
    // Half sides of 0.5, 1 and 2 give 8 * 1 = 8, the same as 1 * 2 * 4.
    baked->volume = 8.0f * half.x * half.y * half.z;
    baked->inscribedRadius = glm::min(half.x, glm::min(half.y, half.z));
    return baked;
}

Bounds BoxCollider::WorldBounds(const glm::mat4& localToWorld) const {
    return BoundsOfBox(localToWorld, center_, 0.5f * size_);
}

}  // namespace engine
