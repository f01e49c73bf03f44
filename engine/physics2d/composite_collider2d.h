#pragma once
// One collider made of the shapes of the colliders under it that are marked usedByComposite
// (boxes, circles, polygons, edges): ray casts, point tests and contacts report the composite,
// and its isTrigger holds for all of them. Its geometry is gathered again when a member is
// added, enabled, disabled, removed or edited, and whenever GenerateGeometry is called; members
// that move or are re-parented are taken up by GenerateGeometry.
#include "engine/physics2d/collider2d.h"

namespace engine {

class CompositeCollider2D : public Collider2D {
public:
    // Gathers the members' shapes now, so the body's centre of mass and the queries see them.
    void GenerateGeometry();
    // Members and shapes as the scene stands now.
    size_t memberCount() const;
    size_t shapeCount() const;

private:
    void AppendShapes(const glm::mat4& worldToBody, std::vector<Shape2D>& shapes) const override;
    // Its members are taken up when it regenerates.
    bool FollowsItsTransform() const override { return false; }
};

}  // namespace engine
