#pragma once
// The base of the 3-D colliders. A collider under a Rigidbody (on its own object or a parent)
// moves with that body; one without is static and follows its transform. A trigger reports
// overlaps (OnTriggerEnter/Exit) and never pushes. A collider takes part while it is enabled and
// its object shown; a collider whose Rigidbody is disabled is out with it.
//
// Scale comes from the transforms, parents included, and is baked into the shape; the shape is
// rebuilt when the scale changes. A collider that collapses to zero size meanwhile takes no part.
#include <glm/glm.hpp>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/bounds.h"

namespace engine {

class Rigidbody;
struct BakedShape;
struct ColliderLink;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);

    // The nearest Rigidbody on this object or a parent; null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world-space box round the collider as its transform stands now.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this when their own geometry changes.
    void GeometryChanged();
    // Logs why a value was refused: "<kind> on "<object>": <detail>".
    void Refuse(std::string_view kind, std::string_view detail) const;

private:
    friend class Physics3D;
    friend class CollisionBody;

    // The shape in the frame the remainder maps local space into, or null when the collider has
    // nothing to collide with (a mesh collider without a mesh).
    virtual std::unique_ptr<BakedShape> Bake(const glm::mat3& remainder) const = 0;
    virtual Bounds WorldBounds(const glm::mat4& localToWorld) const = 0;

    bool isTrigger_ = false;
    std::unique_ptr<ColliderLink> link_;
};

}  // namespace engine
