#include "engine/physics2d/box_collider2d.h"

#include "engine/core/transform.h"
#include "engine/physics3d/value_checks.h"

namespace engine {

void BoxCollider2D::SetSize(const glm::vec2& size) {
    if (!IsPositive(size)) {
        Refuse("BoxCollider2D",
               "size " + Describe(size) + " refused: both sides must be finite and above zero");
        return;
    }
    size_ = size;
    GeometryChanged();
}

void BoxCollider2D::AppendShapes(const glm::mat4& worldToBody, std::vector<Shape2D>& shapes) const {
    const Affine2 toBody = Affine2::FromMatrix(worldToBody * transform().localToWorldMatrix());
    if (!toBody.IsFinite()) return;  // a transform that is not finite gives no shape
    const glm::vec2 half = 0.5f * size_;
    std::vector<glm::vec2> corners;
    for (const glm::vec2 corner :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
        corners.push_back(toBody.Apply(offset() + corner * half));
    }
    // A box scaled to nothing has no hull and takes no part.
    std::vector<glm::vec2> hull = ConvexHull(std::move(corners));
    if (!hull.empty()) shapes.push_back({Shape2D::Kind::Polygon, std::move(hull), {}, 0.0f});
}

}  // namespace engine
