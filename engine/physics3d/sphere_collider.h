#pragma once
// A ball in the object's local space. Under non-uniform scale it grows with the largest axis,
// as a ball cannot stretch.
#include "engine/physics3d/collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    float radius() const { return radius_; }
    // Refused with a warning unless finite (and, for the radius, above zero).
    void SetCenter(const glm::vec3& center);
    void SetRadius(float radius);

private:
    std::unique_ptr<BakedShape> Bake(const glm::mat3& remainder) const override;
    Bounds WorldBounds(const glm::mat4& localToWorld) const override;

    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
