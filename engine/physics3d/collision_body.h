#pragma once
// One object in the Bullet world: a Rigidbody with all its solid colliders gathered in one
// compound shape, or a collider that stands alone (a static solid, or any trigger: a trigger
// under a Rigidbody is its own object that follows its transform, since Bullet cannot make one
// child of a compound sense while the others push).
//
// Before every step and query the body takes the poses and scales its transforms now have;
// after a step a dynamic body writes its pose back.
#include <memory>
#include <vector>

#include "engine/physics3d/bullet_math.h"
#include "engine/physics3d/pose.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class BulletWorld;
class Collider;
struct BakedShape;
class LayerCollisionMatrix;
class Object;
class Rigidbody;

class CollisionBody {
public:
    enum class Kind { Rigid, Static, Trigger };

    // For a Trigger, rigidbody is the one it moves with (or null).
    CollisionBody(Kind kind, Object& frameObject, Rigidbody* rigidbody);
    ~CollisionBody();
    CollisionBody(const CollisionBody&) = delete;
    CollisionBody& operator=(const CollisionBody&) = delete;

    Kind kind() const { return kind_; }
    Object& frameObject() const { return frame_; }
    Rigidbody* rigidbody() const { return rigidbody_; }
    bool isDynamic() const;
    int layer() const { return layer_; }
    btCollisionObject* object() const { return object_.get(); }
    // Null unless Rigid.
    btRigidBody* rigid() const;

    // The colliders it carries. Shapes of colliders no longer listed leave at once, so the body
    // never holds a shape its collider has dropped; the rest is rebuilt at the next sync.
    void SetColliders(std::vector<Collider*> colliders);
    const std::vector<Collider*>& colliders() const { return colliders_; }
    void Forget(const Collider& collider);
    // Which collider a contact or hit at worldPoint came from. Bullet names the compound child
    // for convex children (partId -1); otherwise the carried collider nearest the point.
    Collider* ColliderAt(int partId, int index, const glm::vec3& worldPoint) const;

    // Takes the scene's current poses and scales; stepSeconds sets the per-step drag.
    void Sync(BulletWorld& world, float stepSeconds);
    // Applies the Rigidbody's settings (motion type, mass, gravity, freezes, sweeping) now.
    void ApplySettings();
    // After a step.
    void WriteBack();
    void RememberVelocity();
    const glm::vec3& velocityBeforeStep() const { return velocityBeforeStep_; }

    // The centre of mass in the frame object's rigid frame.
    const glm::vec3& centerOfMass() const { return centerOfMass_; }

    // Set by BulletWorld.
    BulletWorld* world = nullptr;

private:
    // Rebakes what changed; the old shapes go to `retired` until the body has let go of them.
    // `own` is the frame object's pose as its transform has it: a requested move carries the
    // whole body, never its colliders within it.
    bool SyncShapes(const Pose& own, std::vector<std::unique_ptr<BakedShape>>& retired);
    void RebuildCompound();
    void RebuildLone();
    void RemoveChild(size_t index);
    void Place(const Pose& frame, bool moveRequested);
    glm::vec3 InertiaFor(float mass) const;

    Kind kind_;
    Object& frame_;
    Rigidbody* rigidbody_;
    int layer_ = 0;
    BulletPtr<btCollisionShape> compound_;  // Rigid only; outlives the object that holds it
    BulletPtr<btCollisionObject> object_;
    std::vector<Collider*> colliders_;
    // The compound's children in order (colliders with a shape).
    std::vector<Collider*> children_;
    bool collidersChanged_ = true;
    glm::vec3 centerOfMass_{0.0f};
    // What the body's own pose was last set to, and the frame pose the transform showed right
    // after a write-back (a different pose later means game code moved the object).
    Pose placed_;
    bool hasPlaced_ = false;
    Pose written_;
    bool hasWritten_ = false;
    bool reportedBadPose_ = false;
    glm::vec3 velocityBeforeStep_{0.0f};
};

// The pair rule: layers allowed by the matrix; a trigger senses anything when one side moves
// with a Rigidbody; two solids touch when one side is dynamic; a body never touches its own
// trigger.
bool MayTouch(const CollisionBody& a, const CollisionBody& b, const LayerCollisionMatrix& layers);

}  // namespace engine
