#pragma once
// A rectangle centred on the offset, scaled (and turned or sheared) by the transform exactly.
#include "engine/physics2d/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    const glm::vec2& size() const { return size_; }
    // Refused with a warning unless both sides are finite and above zero.
    void SetSize(const glm::vec2& size);

private:
    void AppendShapes(const glm::mat4& worldToBody, std::vector<Shape2D>& shapes) const override;

    glm::vec2 size_{1.0f};
};

}  // namespace engine
