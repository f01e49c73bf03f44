#pragma once
// A disc round the offset; under non-uniform scale it grows with the larger axis.
#include "engine/physics2d/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    // Refused with a warning unless finite and above zero.
    void SetRadius(float radius);

private:
    void AppendShapes(const glm::mat4& worldToBody, std::vector<Shape2D>& shapes) const override;

    float radius_ = 0.5f;
};

}  // namespace engine
