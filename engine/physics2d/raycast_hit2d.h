#pragma once
// Where a 2-D ray met a collider. The pointers stay valid until the end of the frame.
#include <glm/glm.hpp>

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    glm::vec2 point{0.0f};
    // Unit length, facing back toward the ray's origin.
    glm::vec2 normal{0.0f};
    float distance = 0.0f;
    // The collider hit (the composite, for a shape that belongs to one); its object gives the
    // tag.
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
};

}  // namespace engine
