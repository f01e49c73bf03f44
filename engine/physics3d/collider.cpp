/*
 * Joins a collider to the physics while it is enabled, and passes on changes to its shape or
 * trigger state. Geometry changes just set a flag in the link, which the body reads when it next
 * syncs, while a new trigger state is reported at once as a change of structure.
 */
#include "engine/physics3d/collider.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/collider_link.h"
#include "engine/physics3d/collision_body.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

// Defined here because the link owns a CollisionBody, whose full class its destructor needs.
ColliderLink::ColliderLink() = default;
ColliderLink::~ColliderLink() = default;

Collider::Collider() : link_(std::make_unique<ColliderLink>()) {}

Collider::~Collider() {
    if (link_->physics) link_->physics->Remove(*this);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    if (link_->physics) link_->physics->StructureChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody>();
}

Bounds Collider::bounds() const {
    return WorldBounds(transform().localToWorldMatrix());
}

void Collider::OnEnable() {
    Physics3D::Of(world()).Add(*this);
}

void Collider::OnDisable() {
    if (link_->physics) link_->physics->Remove(*this);
}

void Collider::GeometryChanged() {
    link_->geometryChanged = true;
    // New geometry earns a fresh report if the frame is still bad.
    link_->reportedBadFrame = false;
}

void Collider::Refuse(std::string_view kind, std::string_view detail) const {
    log::Warning(std::string(kind) + " on \"" + gameObject().name() + "\": " + std::string(detail));
}

}  // namespace engine
