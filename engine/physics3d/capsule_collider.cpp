/*
 * Turns a capsule's radius, full height and axis into a Bullet capsule and into world bounds. Bake
 * and WorldBounds both go through Scaled, so the shape and its box follow the same scaling rule.
 * The setters store a value and flag the geometry, and a later sync of the body bakes it again.
 */
#include "engine/physics3d/capsule_collider.h"

#include <btBulletCollisionCommon.h>

#include <glm/gtc/constants.hpp>

#include "engine/physics3d/baked_shape.h"
#include "engine/physics3d/shape_frame.h"
#include "engine/physics3d/value_checks.h"
#include "engine/physics3d/world_bounds.h"

namespace engine {

namespace {

struct CapsuleSize {
    float radius;
    float halfSegment;  // from the centre to each cap's centre, along the axis
};

// Its length follows the scale of its own axis; its round section follows the larger other one.
CapsuleSize Scaled(const glm::mat3& linear, int axis, float radius, float height) {
    const glm::vec3 s = AxisScales(linear);
    // The other two axes, wrapping round: for Y (1) these are 2 and 0, so z and x.
    const float across = glm::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float scaledRadius = radius * across;
    const float scaledHeight = height * s[axis];
    // Radius 0.5 and height 2 along Y under a scale of (2, 1, 1) give radius 1 and height 2, so 1
    // - 1 = 0 and the capsule is a ball. The clamp keeps a shorter one from going negative.
    return {scaledRadius, glm::max(0.0f, 0.5f * scaledHeight - scaledRadius)};
}

}  // namespace

void CapsuleCollider::SetCenter(const glm::vec3& center) {
    if (!IsFinite(center)) {
        Refuse("CapsuleCollider", "centre " + Describe(center) + " refused: it must be finite");
        return;
    }
    center_ = center;
    GeometryChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (!IsPositive(radius)) {
        Refuse("CapsuleCollider",
               "radius " + Describe(radius) + " refused: it must be finite and above zero");
        return;
    }
    radius_ = radius;
    GeometryChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!IsPositive(height)) {
        Refuse("CapsuleCollider",
               "height " + Describe(height) + " refused: it must be finite and above zero");
        return;
    }
    height_ = height;
    GeometryChanged();
}

void CapsuleCollider::SetDirection(CapsuleAxis direction) {
    direction_ = direction;
    GeometryChanged();
}

std::unique_ptr<BakedShape> CapsuleCollider::Bake(const glm::mat3& remainder) const {
    const int axis = static_cast<int>(direction_);
    const CapsuleSize size = Scaled(remainder, axis, radius_, height_);
    auto baked = std::make_unique<BakedShape>();
    // Bullet measures a capsule's height between the cap centres, not from end to end.
    const float segment = 2.0f * size.halfSegment;
    switch (direction_) {
        case CapsuleAxis::X:
            baked->shape.reset(new btCapsuleShapeX(size.radius, segment));
            break;
        case CapsuleAxis::Y:
            baked->shape.reset(new btCapsuleShape(size.radius, segment));
            break;
        case CapsuleAxis::Z:
            baked->shape.reset(new btCapsuleShapeZ(size.radius, segment));
            break;
    }
    baked->pose.position = remainder * center_;
    baked->center = baked->pose.position;
    const float r = size.radius;
    // A cylinder plus the two caps as one ball: radius 0.5 and segment 1 give pi * 0.25 * (1 +
    // 0.667), about 1.31.
    baked->volume = glm::pi<float>() * r * r * (segment + 4.0f / 3.0f * r);
    baked->inscribedRadius = r;
    return baked;
}

Bounds CapsuleCollider::WorldBounds(const glm::mat4& localToWorld) const {
    const int axis = static_cast<int>(direction_);
    const CapsuleSize size = Scaled(glm::mat3(localToWorld), axis, radius_, height_);
    glm::vec3 along(0.0f);
    along[axis] = 1.0f;
    const glm::vec3 worldCenter(localToWorld * glm::vec4(center_, 1.0f));
    // The box must hold both cap centres, so the world axis is taken by absolute value. A half
    // segment of 0.5 at 45 degrees in x-y reaches 0.354 on x and y; the radius is then added on
    // each side.
    const glm::vec3 reach =
        glm::abs(glm::normalize(glm::mat3(localToWorld) * along)) * size.halfSegment;
    return {worldCenter, reach + glm::vec3(size.radius)};
}

}  // namespace engine
