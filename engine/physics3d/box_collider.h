#pragma once
// A box in the object's local space: centre and full size, both scaled by the transform.
#include "engine/physics3d/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    const glm::vec3& size() const { return size_; }
    // A centre that is not finite, or a side that is not finite and above zero, is refused with a
    // warning; the collider keeps what it had.
    void SetCenter(const glm::vec3& center);
    void SetSize(const glm::vec3& size);

private:
    std::unique_ptr<BakedShape> Bake(const glm::mat3& remainder) const override;
    Bounds WorldBounds(const glm::mat4& localToWorld) const override;

    glm::vec3 center_{0.0f};
    glm::vec3 size_{1.0f};
};

}  // namespace engine
