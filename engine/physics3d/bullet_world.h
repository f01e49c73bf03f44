#pragma once
// The Bullet dynamics world behind Physics3D, with the pair filter that applies the layer matrix
// and the touching rules to every pair the broadphase finds.
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>

class btBroadphaseInterface;
class btCollisionDispatcher;
class btConstraintSolver;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;

namespace engine {

class CollisionBody;
class LayerCollisionMatrix;
struct PairFilter;

class BulletWorld {
public:
    explicit BulletWorld(const LayerCollisionMatrix& layers);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& dynamics() const { return *dynamics_; }
    btCollisionDispatcher& dispatcher() const { return *dispatcher_; }

    void Add(CollisionBody& body);
    void Remove(CollisionBody& body);
    // A body whose filter inputs (layer, motion type) changed meets its pairs afresh.
    void ReAdd(CollisionBody& body);
    // After a pose or shape change outside a step, so queries see it.
    void UpdateBounds(CollisionBody& body);

    // Exactly one step of this length.
    void Step(float seconds);

    glm::vec3 gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);

    // Rebuilding a body's compound shape is the costly part of a sync: counted, so tests can
    // tell a body that moves as a whole from one whose colliders move in it.
    void CountCompoundRebuild() { ++compoundRebuilds_; }
    uint64_t compoundRebuilds() const { return compoundRebuilds_; }

private:
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<PairFilter> filter_;
    glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
    uint64_t compoundRebuilds_ = 0;
};

}  // namespace engine
