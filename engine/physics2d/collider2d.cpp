/*
 * Ties a collider to the Physics2D of its world. Enabling registers it; disabling or destroying it
 * takes it out. While link_->physics is set, edits to the trigger flag, offset or shape are passed
 * on; otherwise they are just stored, and registering marks the geometry as changed anyway.
 * Changing usedByComposite goes through StructureChanged, since it decides what carries the shape.
 */
#include "engine/physics2d/collider2d.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d_link.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

// Defined where Body2D is complete, which destroying the ownBody pointer needs.
Collider2DLink::Collider2DLink() = default;
Collider2DLink::~Collider2DLink() = default;

Collider2D::Collider2D() : link_(std::make_unique<Collider2DLink>()) {}

Collider2D::~Collider2D() {
    // Covers a collider destroyed while still registered; after OnDisable the pointer is already
    // null.
    if (link_->physics) link_->physics->Remove(*this);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ == isTrigger) return;
    isTrigger_ = isTrigger;
    GeometryChanged();
}

void Collider2D::SetUsedByComposite(bool used) {
    if (usedByComposite_ == used) return;
    usedByComposite_ = used;
    if (link_->physics) link_->physics->StructureChanged();
}

void Collider2D::SetOffset(const glm::vec2& offset) {
    if (!IsFinite(offset)) {
        Refuse("Collider2D", "offset " + Describe(offset) + " refused: it must be finite");
        return;
    }
    offset_ = offset;
    GeometryChanged();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

void Collider2D::OnEnable() {
    Physics2D::Of(world()).Add(*this);
}

void Collider2D::OnDisable() {
    if (link_->physics) link_->physics->Remove(*this);
}

void Collider2D::GeometryChanged() {
    if (link_->physics) link_->physics->GeometryChanged(*this);
}

void Collider2D::Refuse(std::string_view kind, std::string_view detail) const {
    log::Warning(std::string(kind) + " on \"" + gameObject().name() + "\": " + std::string(detail));
}

}  // namespace engine
