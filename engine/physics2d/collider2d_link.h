#pragma once
// What the 2-D physics keeps for each collider: the body its fixtures are on, the fixtures, and
// for a composite its members.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics2d/shape2d.h"

class b2Fixture;

namespace engine {

class Body2D;
class Collider2D;
class CompositeCollider2D;
class Physics2D;

struct Collider2DLink {
    Collider2DLink();
    ~Collider2DLink();

    // Set while the collider is enabled and shown.
    Physics2D* physics = nullptr;
    // Gives contact events a fixed order from run to run.
    uint64_t id = 0;

    // The body its fixtures go on: its Rigidbody2D's or its own; null while it gives its shape
    // to a composite or its body is out.
    Body2D* body = nullptr;
    std::unique_ptr<Body2D> ownBody;
    std::vector<b2Fixture*> fixtures;
    // The map its fixtures were built with, and whether its geometry changed since.
    Affine2 affine;
    bool built = false;
    bool geometryChanged = true;
    // The object layer the fixtures were filtered with.
    int layer = 0;
    // A transform that is not finite is reported once, not every step.
    bool reportedBadFrame = false;

    // A member's composite, and a composite's members.
    CompositeCollider2D* composite = nullptr;
    std::vector<Collider2D*> members;
};

}  // namespace engine
