/*
 * Keeps a ball's centre and radius valid and turns them into a Bullet shape or a world-space box.
 * The setters store an accepted value before calling GeometryChanged; a refused one leaves the old
 * value and makes no such call. Bake and WorldBounds both multiply the radius by the largest axis
 * scale, so the shape and its box grow alike.
 */
#include "engine/physics3d/sphere_collider.h"

#include <btBulletCollisionCommon.h>

#include <glm/gtc/constants.hpp>

#include "engine/physics3d/baked_shape.h"
#include "engine/physics3d/shape_frame.h"
#include "engine/physics3d/value_checks.h"
#include "engine/physics3d/world_bounds.h"

namespace engine {

namespace {

// Axis scales of 1, 3 and 2 give 3, so a radius of 0.5 becomes 1.5.
float LargestScale(const glm::mat3& linear) {
    const glm::vec3 s = AxisScales(linear);
    return glm::max(s.x, glm::max(s.y, s.z));
}

}  // namespace

void SphereCollider::SetCenter(const glm::vec3& center) {
    if (!IsFinite(center)) {
        Refuse("SphereCollider", "centre " + Describe(center) + " refused: it must be finite");
        return;
    }
    center_ = center;
    GeometryChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (!IsPositive(radius)) {
        Refuse("SphereCollider",
               "radius " + Describe(radius) + " refused: it must be finite and above zero");
        return;
    }
    radius_ = radius;
    GeometryChanged();
}

std::unique_ptr<BakedShape> SphereCollider::Bake(const glm::mat3& remainder) const {
    const float radius = radius_ * LargestScale(remainder);
    auto baked = std::make_unique<BakedShape>();
    baked->shape.reset(new btSphereShape(radius));
    // A btSphereShape is centred on its own origin, so the scaled offset has to travel in the
    // pose.
    baked->pose.position = remainder * center_;
    baked->center = baked->pose.position;
    baked->volume = 4.0f / 3.0f * glm::pi<float>() * radius * radius * radius;
    baked->inscribedRadius = radius;
    return baked;
}

Bounds SphereCollider::WorldBounds(const glm::mat4& localToWorld) const {
    return BoundsOfBall(glm::vec3(localToWorld * glm::vec4(center_, 1.0f)),
                        radius_ * LargestScale(glm::mat3(localToWorld)));
}

}  // namespace engine
