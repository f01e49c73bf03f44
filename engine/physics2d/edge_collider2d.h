#pragma once
// A line through points in local x-y, solid from both sides, with no inside: ray casts and point
// tests never find a point inside it.
#include <span>

#include "engine/physics2d/collider2d.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    // Fewer than two distinct points or a point that is not finite is refused with an error; the
    // collider keeps its points. Points that repeat the one before are dropped. False when
    // refused.
    bool SetPoints(std::span<const glm::vec2> points);

private:
    void AppendShapes(const glm::mat4& worldToBody, std::vector<Shape2D>& shapes) const override;

    std::vector<glm::vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace engine
