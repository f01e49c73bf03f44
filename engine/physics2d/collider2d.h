#pragma once
// The base of the 2-D colliders. A collider under a Rigidbody2D (on its own object or a parent)
// moves with that body; one without is static. A collider marked usedByComposite under a
// CompositeCollider2D gives its shape to the composite instead of colliding on its own. A
// trigger (a Box2D sensor) reports overlaps and is never hit by ray casts or point tests.
//
// Shapes take the x-y plane of the transform, with its scale (parents included) baked in.
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics2d/shape2d.h"

namespace engine {

class Rigidbody2D;
struct Collider2DLink;
struct Contacts2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    bool usedByComposite() const { return usedByComposite_; }
    void SetUsedByComposite(bool used);
    // Moves the shape in the object's local x-y plane. Refused unless finite.
    const glm::vec2& offset() const { return offset_; }
    void SetOffset(const glm::vec2& offset);

    // The nearest Rigidbody2D on this object or a parent; null for a static collider.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the world point lies inside the collider's shapes as they stand now (a collider
    // that gives its shape to a composite has none of its own).
    bool OverlapPoint(const glm::vec2& point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Subclasses call this when their geometry changes.
    void GeometryChanged();
    void Refuse(std::string_view kind, std::string_view detail) const;

private:
    friend class Physics2D;
    friend class CompositeCollider2D;
    friend struct Contacts2D;

    // The shapes in the frame of the body they go on, given the map from world space to it.
    virtual void AppendShapes(const glm::mat4& worldToBody, std::vector<Shape2D>& shapes) const = 0;
    // Whether its shapes are rebuilt when its transform moves within its body; asked of every
    // collider at every step, so a virtual call rather than a cast.
    virtual bool FollowsItsTransform() const { return true; }

    bool isTrigger_ = false;
    bool usedByComposite_ = false;
    glm::vec2 offset_{0.0f};
    std::unique_ptr<Collider2DLink> link_;
};

}  // namespace engine
