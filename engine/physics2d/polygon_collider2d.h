#pragma once
// A simple polygon (its outline must not cross itself), concave or convex, in local x-y. A convex
// one of up to eight corners stays one shape; anything else is cut into triangles.
#include <span>

#include "engine/physics2d/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    // Fewer than three points, a point that is not finite, or an outline with no area is
    // refused with an error; the collider keeps its points. False when refused.
    bool SetPoints(std::span<const glm::vec2> points);

private:
    void AppendShapes(const glm::mat4& worldToBody, std::vector<Shape2D>& shapes) const override;

    // A unit square until points are given.
    std::vector<glm::vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
