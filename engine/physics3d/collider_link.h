#pragma once
// What the physics keeps for each collider: its baked shape and the body it is in.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics3d/baked_shape.h"
#include "engine/physics3d/shape_frame.h"

namespace engine {

class CollisionBody;
class Physics3D;

struct ColliderLink {
    ColliderLink();
    ~ColliderLink();

    // Set while the collider is enabled and shown.
    Physics3D* physics = nullptr;
    // Gives contact events a fixed order from run to run.
    uint64_t id = 0;

    std::unique_ptr<BakedShape> shape;
    ShapeFrame frame;
    // What `frame` was split from: the same inputs give the same frame.
    std::optional<FrameInputs> inputs;
    // The geometry changed since the shape was baked.
    bool geometryChanged = true;
    // A collapsed or non-finite frame is reported once, not every step.
    bool reportedBadFrame = false;

    // The body it is part of: its Rigidbody's, or its own.
    CollisionBody* body = nullptr;
    std::unique_ptr<CollisionBody> ownBody;
};

}  // namespace engine
