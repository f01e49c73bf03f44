#pragma once
// The 2-D physics of a world, over Box2D, in the x-y plane. Made on first use (Physics2D::Of).
//
// Each physics step: static bodies follow their transforms, moving and kinematic ones only when
// game code moved them; Box2D steps once by the fixed step; dynamic and kinematic bodies write
// their poses back; the touching pairs are compared with the step before. DispatchContacts then
// calls OnCollisionEnter2D/Exit2D and OnTriggerEnter2D/Exit2D on every enabled component of both
// colliders' objects (and of their Rigidbody2Ds' objects). A touch ends with an exit also when a
// collider is disabled or hidden or its body stops being simulated; a destroyed collider's
// touches end silently.
//
// As Box2D has it, a touch needs a dynamic body on one side, for triggers too: a static or
// kinematic trigger senses only dynamic bodies. Ray casts and point tests never report triggers,
// and a ray that starts inside a collider does not report that collider (use OverlapPoint for
// containment).
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/physics2d/raycast_hit2d.h"
#include "engine/physics3d/layer_mask.h"

namespace engine {

class Body2D;
class Box2DWorld;
class Collider2D;
class CompositeCollider2D;
class Rigidbody2D;
class World;
struct Contacts2D;

class Physics2D final : public WorldSystem {
public:
    static Physics2D& Of(World& world);

    Physics2D();
    ~Physics2D() override;

    glm::vec2 gravity() const;
    void SetGravity(const glm::vec2& gravity);

    // Layers 0-31; pairs on ignored layers pass through each other.
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;

    // The nearest collider the ray meets within distance, among the layers in the mask. The
    // direction need not be unit length. A ray that is not finite or has no direction is refused
    // with a warning.
    std::optional<RaycastHit2D> Raycast(const glm::vec2& origin, const glm::vec2& direction,
                                        float distance = std::numeric_limits<float>::infinity(),
                                        uint32_t layerMask = kAllLayers);
    // Every collider the ray meets, each once at its nearest hit, nearest first.
    std::vector<RaycastHit2D> RaycastAll(const glm::vec2& origin, const glm::vec2& direction,
                                         float distance = std::numeric_limits<float>::infinity(),
                                         uint32_t layerMask = kAllLayers);
    // A collider (not a trigger) whose shapes hold the point; null for none.
    Collider2D* OverlapPoint(const glm::vec2& point, uint32_t layerMask = kAllLayers);

    // Brings the bodies up to date with the scene. Steps and queries do this themselves.
    void SyncTransforms();

    void StepPhysics(const Time& time) override;
    void DispatchContacts() override;

private:
    friend class Collider2D;
    friend class CompositeCollider2D;
    friend class Rigidbody2D;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    void Add(Rigidbody2D& rigidbody);
    void Remove(Rigidbody2D& rigidbody);
    void StructureChanged() { structureChanged_ = shapesPending_ = true; }
    void GeometryChanged(Collider2D& collider);
    void RefreshStructure();
    void GatherMembers(CompositeCollider2D& composite);
    CompositeCollider2D* CompositeOf(const Collider2D& collider) const;
    void Regenerate(CompositeCollider2D& composite);
    // Puts the collider's fixtures on its body afresh, or takes them off.
    void BuildFixtures(Collider2D& collider);
    void DropFixtures(Collider2D& collider);
    void SyncFixtures();
    // An impulse changes a velocity at once, by the body's mass and inertia as they stand, which
    // the shapes of a collider made or changed since the last step are not yet part of.
    void SyncPendingShapes() {
        if (shapesPending_) SyncTransforms();
    }
    bool Refused(const glm::vec2& origin, const glm::vec2& direction, float distance) const;

    LayerCollisionMatrix layers_;
    // Before the world, so the world (and its pointer to the listener) goes first.
    std::unique_ptr<Contacts2D> contacts_;
    std::unique_ptr<Box2DWorld> box2d_;
    std::vector<Collider2D*> colliders_;
    std::vector<Rigidbody2D*> rigidbodies_;
    // Every body in the world, in a fixed order.
    std::vector<Body2D*> bodies_;
    bool structureChanged_ = false;
    bool filtersChanged_ = false;
    // A collider or body came, went or changed shape since the fixtures were last synced.
    bool shapesPending_ = false;
    uint64_t nextId_ = 1;
    float stepSeconds_ = 0.02f;
};

}  // namespace engine
