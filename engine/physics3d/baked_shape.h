#pragma once
// A collider's shape as Bullet holds it, with the collider's scale baked in. It is built in the
// collider's remainder frame (see shape_frame.h) and rebuilt only when that remainder changes.
#include <memory>
#include <vector>

#include "engine/physics3d/bullet_math.h"

namespace engine {

struct BakedShape {
    BulletPtr<btCollisionShape> shape;
    // A triangle mesh is read by Bullet in place: its baked vertices and the indices live here.
    std::vector<float> vertices;
    std::shared_ptr<const std::vector<uint32_t>> indices;
    BulletPtr<btStridingMeshInterface> meshInterface;

    // Where the shape sits in the remainder frame.
    Pose pose;
    // For the body's centre of mass: the middle of the shape's volume, and the volume.
    glm::vec3 center{0.0f};
    float volume = 0.0f;
    // The largest ball that fits inside: continuous collision sweeps a ball this big.
    float inscribedRadius = 0.0f;
    // Bullet gives convex shapes their exact inertia; a triangle mesh has none of its own.
    bool convex = true;
};

}  // namespace engine
