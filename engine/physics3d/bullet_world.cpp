/*
 * Owns the Bullet world, steps it, and moves bodies in and out of it, with body.world recording
 * whether a body is in. Pairs the broadphase finds go through PairFilter, which gets from the
 * Bullet object to its CollisionBody by the user pointer and asks MayTouch. An accepted pair is
 * not asked about again while it lasts, so a change in what the filter reads needs ReAdd.
 */
#include "engine/physics3d/bullet_world.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics3d/bullet_math.h"
#include "engine/physics3d/collision_body.h"
#include "engine/physics3d/layer_mask.h"

namespace engine {

struct PairFilter : btOverlapFilterCallback {
    explicit PairFilter(const LayerCollisionMatrix& matrix) : layers(matrix) {}

    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
        const auto* bodyA = static_cast<const CollisionBody*>(a->getUserPointer());
        const auto* bodyB = static_cast<const CollisionBody*>(b->getUserPointer());
        return bodyA && bodyB && MayTouch(*bodyA, *bodyB, layers);
    }

    const LayerCollisionMatrix& layers;
};

// The dynamics world holds plain pointers to the four objects before it, so it is declared after
// them and destroyed before them.
BulletWorld::BulletWorld(const LayerCollisionMatrix& layers)
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      dynamics_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                          solver_.get(), configuration_.get())),
      filter_(std::make_unique<PairFilter>(layers)) {
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity(ToBullet(gravity_));
}

BulletWorld::~BulletWorld() = default;

void BulletWorld::Add(CollisionBody& body) {
    // A body already in a world is left alone, so a second Add cannot register it twice.
    if (body.world) return;
    // Our pair filter decides every pair; Bullet's own group bits let everything through.
    constexpr int kEveryGroup = -1;
    if (btRigidBody* rigid = body.rigid()) {
        dynamics_->addRigidBody(rigid, kEveryGroup, kEveryGroup);
        // Bullet derives a kinematic body's velocity from its movement between steps, and skips
        // that for a sleeping one.
        if (rigid->isKinematicObject()) rigid->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        dynamics_->addCollisionObject(body.object(), kEveryGroup, kEveryGroup);
    }
    // A body that arrives has not moved yet: a kinematic one starts at rest.
    body.object()->setInterpolationWorldTransform(body.object()->getWorldTransform());
    body.world = this;
}

void BulletWorld::Remove(CollisionBody& body) {
    if (body.world != this) return;
    if (btRigidBody* rigid = body.rigid()) {
        dynamics_->removeRigidBody(rigid);
    } else {
        dynamics_->removeCollisionObject(body.object());
    }
    body.world = nullptr;
}

void BulletWorld::ReAdd(CollisionBody& body) {
    if (body.world != this) return;
    btCollisionObject* object = body.object();
    // Add resets this transform to the present pose, which would wipe out the movement a kinematic
    // body has made since the last step; it is saved here and put back afterwards.
    const btTransform interpolation = object->getInterpolationWorldTransform();
    Remove(body);
    Add(body);
    object->setInterpolationWorldTransform(interpolation);
}

void BulletWorld::UpdateBounds(CollisionBody& body) {
    if (body.world == this) dynamics_->updateSingleAabb(body.object());
}

void BulletWorld::Step(float seconds) {
    // No sub-steps and no interpolation: the engine's fixed step is the simulation step.
    dynamics_->stepSimulation(seconds, 0, seconds);
}

void BulletWorld::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    dynamics_->setGravity(ToBullet(gravity));
}

}  // namespace engine
