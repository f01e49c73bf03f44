#pragma once
// The 3-D physics of a world, over Bullet. Made on first use (Physics3D::Of), usually by the first
// collider or Rigidbody that is enabled.
//
// Each physics step: the bodies take the poses their transforms have now (kinematic bodies and
// static colliders follow them, parents included; dynamic bodies only when game code moved them),
// Bullet steps once by the fixed step, dynamic bodies write their poses back, and the touching
// pairs are compared with the step before. DispatchContacts then calls OnCollisionEnter/Exit and
// OnTriggerEnter/Exit on every enabled component of both colliders' objects (and of their
// Rigidbodies' objects). A touch ends with an exit also when a collider is disabled or hidden;
// a destroyed collider's touches end silently.
//
// Queries first bring the bodies up to date with the transforms, so a ray cast right after
// something moved meets it where it now is. A ray that starts inside a box, ball or capsule does
// not report it; triangle meshes are hit from both sides.
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/physics3d/layer_mask.h"
#include "engine/physics3d/raycast_hit.h"

namespace engine {

class BulletWorld;
class Collider;
class CollisionBody;
class Rigidbody;
class World;
struct Contacts3D;

enum class QueryTriggers { Collide, Ignore };

class Physics3D final : public WorldSystem {
public:
    static Physics3D& Of(World& world);

    Physics3D();
    ~Physics3D() override;

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // Layers 0-31; pairs on ignored layers pass through each other and never report touches.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // The nearest collider the ray meets within maxDistance, among the layers in the mask. The
    // direction need not be unit length. A ray that is not finite or has no direction is refused
    // with a warning.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      uint32_t layerMask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider the ray meets, each once at its nearest hit, nearest first.
    std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                       float maxDistance = std::numeric_limits<float>::infinity(),
                                       uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide);
    // Colliders touching or inside the ball, in a fixed order. A radius that is not finite and
    // above zero is refused with a warning.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);

    // Brings the bodies up to date with the scene. Steps and queries do this themselves.
    void SyncTransforms();
    // How many times a body has rebuilt its compound shape: only a collider that moves, turns or
    // changes size within its body needs that; the body moving as a whole never does.
    uint64_t compoundRebuilds() const;

    void StepPhysics(const Time& time) override;
    void DispatchContacts() override;

private:
    friend class Collider;
    friend class Rigidbody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);
    void StructureChanged() { structureChanged_ = true; }
    void RefreshStructure();
    void CollectTouches();
    // For a query: is this collider one it may report?
    bool Admits(const Collider& collider, uint32_t layerMask, QueryTriggers triggers) const;
    bool Refused(const glm::vec3& origin, const glm::vec3& direction, float maxDistance) const;

    LayerCollisionMatrix layers_;
    std::unique_ptr<BulletWorld> bullet_;
    std::unique_ptr<Contacts3D> contacts_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> rigidbodies_;
    // Every body that should be in the Bullet world, in a fixed order.
    std::vector<CollisionBody*> bodies_;
    bool structureChanged_ = false;
    bool filtersChanged_ = false;
    uint64_t nextId_ = 1;
    float stepSeconds_ = 0.02f;
};

}  // namespace engine
