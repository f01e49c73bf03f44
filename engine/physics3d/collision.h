#pragma once
// What a contact callback (OnCollisionEnter/Exit) learns about the other collider. It is built
// for the call and valid during it.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class Collider;
class Object;
class Rigidbody;
class Transform;

struct ContactPoint {
    glm::vec3 point{0.0f};
    // Unit length, from the other collider toward this one: the way this one is pushed out.
    glm::vec3 normal{0.0f};
    // Negative while the two overlap.
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    // The other collider and the body it moves with (null when it is static).
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // Where they touch; empty for an exit.
    std::vector<ContactPoint> contacts;
    // The other's velocity minus this one's, as they met.
    glm::vec3 relativeVelocity{0.0f};

    Object& gameObject() const;
    Transform& transform() const;
};

}  // namespace engine
