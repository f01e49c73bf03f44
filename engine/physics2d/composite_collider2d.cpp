/*
 * Presents the shapes of its members as one collider. The counts sync the physics first, so edits
 * still pending are included; an unregistered composite reports what its link holds.
 */
#include "engine/physics2d/composite_collider2d.h"

#include "engine/physics2d/collider2d_link.h"
#include "engine/physics2d/physics2d.h"

namespace engine {

void CompositeCollider2D::GenerateGeometry() {
    if (link_->physics) link_->physics->Regenerate(*this);
}

size_t CompositeCollider2D::memberCount() const {
    if (link_->physics) link_->physics->SyncTransforms();
    return link_->members.size();
}

size_t CompositeCollider2D::shapeCount() const {
    if (link_->physics) link_->physics->SyncTransforms();
    return link_->fixtures.size();
}

void CompositeCollider2D::AppendShapes(const glm::mat4& worldToBody,
                                       std::vector<Shape2D>& shapes) const {
    // The composite's own transform and offset play no part: the map goes unchanged to the
    // members.
    for (const Collider2D* member : link_->members) member->AppendShapes(worldToBody, shapes);
}

}  // namespace engine
