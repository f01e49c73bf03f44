#pragma once
// Where a 3-D ray met a collider. The pointers stay valid until the end of the frame (destroys
// are deferred to then).
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;

struct RaycastHit {
    glm::vec3 point{0.0f};
    // Unit length, facing back toward the ray's origin.
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    // The body the collider moves with; null for a static collider.
    Rigidbody* rigidbody = nullptr;
};

}  // namespace engine
