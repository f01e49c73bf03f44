#include "engine/physics2d/circle_collider2d.h"

#include "engine/core/transform.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    if (!IsPositive(radius)) {
        Refuse("CircleCollider2D",
               "radius " + Describe(radius) + " refused: it must be finite and above zero");
        return;
    }
    radius_ = radius;
    GeometryChanged();
}

void CircleCollider2D::AppendShapes(const glm::mat4& worldToBody,
                                    std::vector<Shape2D>& shapes) const {
    const Affine2 toBody = Affine2::FromMatrix(worldToBody * transform().localToWorldMatrix());
    if (!toBody.IsFinite()) return;  // a transform that is not finite gives no shape
    const float scale = glm::max(glm::length(toBody.linear[0]), glm::length(toBody.linear[1]));
    const float radius = radius_ * scale;
    if (!(radius > 1e-6f)) return;  // scaled to nothing (or not finite): no part
    shapes.push_back({Shape2D::Kind::Circle, {}, toBody.Apply(offset()), radius});
}

}  // namespace engine
