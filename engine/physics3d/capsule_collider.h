#pragma once
// A capsule along one local axis: `height` is the full length, caps included, so a height below
// twice the radius gives a ball. Its length scales with that axis, its radius with the larger of
// the other two.
#include "engine/physics3d/collider.h"

namespace engine {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    float radius() const { return radius_; }
    float height() const { return height_; }
    CapsuleAxis direction() const { return direction_; }
    // Refused with a warning unless finite (and, for radius and height, above zero).
    void SetCenter(const glm::vec3& center);
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetDirection(CapsuleAxis direction);

private:
    std::unique_ptr<BakedShape> Bake(const glm::mat3& remainder) const override;
    Bounds WorldBounds(const glm::mat4& localToWorld) const override;

    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    CapsuleAxis direction_ = CapsuleAxis::Y;
};

}  // namespace engine
