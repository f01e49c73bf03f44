/*
 * Owns the b2World and sets its starting gravity to 9.81 downward, converting vectors between glm
 * and Box2D at this boundary. When Box2D asks whether two fixtures may touch, LayerFilter2D reads
 * their colliders from the user data and looks up the layers of their objects.
 */
#include "engine/physics2d/box2d_world.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box2d_units.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics3d/layer_mask.h"

namespace engine {

namespace {

using box2d_units::FromBox2D;
using box2d_units::ToBox2D;

// Box2D's own recommendation for games: enough for stable piles at a small step.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

struct LayerFilter2D : b2ContactFilter {
    explicit LayerFilter2D(const LayerCollisionMatrix& matrix) : layers(matrix) {}

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto* ca = reinterpret_cast<const Collider2D*>(a->GetUserData().pointer);
        const auto* cb = reinterpret_cast<const Collider2D*>(b->GetUserData().pointer);
        // A fixture with no collider in its user data collides with nothing.
        return ca && cb && layers.Collides(ca->gameObject().layer(), cb->gameObject().layer());
    }

    // Held by reference, so it must outlive the filter; later edits to the matrix show at the next
    // query.
    const LayerCollisionMatrix& layers;
};

Box2DWorld::Box2DWorld(const LayerCollisionMatrix& layers)
    : world_(std::make_unique<b2World>(ToBox2D<b2Vec2>(glm::vec2(0.0f, -9.81f)))),
      filter_(std::make_unique<LayerFilter2D>(layers)) {
    world_->SetContactFilter(filter_.get());
}

Box2DWorld::~Box2DWorld() {
    // Runs before the members are destroyed, so the b2World still exists while the bodies let go
    // of it.
    for (Body2D* body : bodies_) body->Orphan();
}

void Box2DWorld::Release(Body2D& body) {
    std::erase(bodies_, &body);
}

void Box2DWorld::Step(float seconds, bool sweep) {
    world_->SetContinuousPhysics(sweep);
    world_->Step(seconds, kVelocityIterations, kPositionIterations);
}

glm::vec2 Box2DWorld::gravity() const {
    return FromBox2D(world_->GetGravity());
}

void Box2DWorld::SetGravity(const glm::vec2& gravity) {
    world_->SetGravity(ToBox2D<b2Vec2>(gravity));
}

}  // namespace engine
