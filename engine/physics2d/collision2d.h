#pragma once
// What a 2-D contact callback (OnCollisionEnter2D/Exit2D) learns about the other collider. It is
// built for the call and valid during it.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider2D;
class Object;
class Rigidbody2D;

struct ContactPoint2D {
    glm::vec2 point{0.0f};
    // Unit length, from the other collider toward this one: the way this one is pushed out.
    glm::vec2 normal{0.0f};
    // Negative while the two overlap.
    float separation = 0.0f;
    Collider2D* thisCollider = nullptr;
    Collider2D* otherCollider = nullptr;
};

struct Collision2D {
    // The other collider (a composite when its shapes belong to one) and its body, if any.
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    // Where they touch; empty for an exit.
    std::vector<ContactPoint2D> contacts;
    // The other's velocity minus this one's, as they met.
    glm::vec2 relativeVelocity{0.0f};

    Object& gameObject() const;
};

}  // namespace engine
