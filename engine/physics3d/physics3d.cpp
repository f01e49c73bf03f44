/*
 * Runs the fixed step and tracks which Bullet body carries each collider. Adding or removing a
 * collider or Rigidbody edits the lists and links and raises a flag; RefreshStructure later
 * regroups colliders into bodies and refills bodies_. SyncTransforms does that first, then re-adds
 * the bodies after a layer change, then syncs them. After a removal bodies_ can hold pointers to
 * destroyed bodies, so it must not be read before RefreshStructure has run.
 */
#include "engine/physics3d/physics3d.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/bullet_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collider_link.h"
#include "engine/physics3d/collision_body.h"
#include "engine/physics3d/contacts3d.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

Physics3D& Physics3D::Of(World& world) {
    if (Physics3D* physics = world.GetSystem<Physics3D>()) return *physics;
    return *world.AddSystem<Physics3D>();
}

Physics3D::Physics3D()
    : bullet_(std::make_unique<BulletWorld>(layers_)), contacts_(std::make_unique<Contacts3D>()) {}

Physics3D::~Physics3D() {
    // Components normally leave first; any still here let go of this world before it goes.
    for (Collider* collider : colliders_) {
        ColliderLink& link = *collider->link_;
        link.body = nullptr;
        link.ownBody.reset();
        link.physics = nullptr;
    }
    for (Rigidbody* rigidbody : rigidbodies_) {
        bullet_->Remove(*rigidbody->body_);
        rigidbody->physics_ = nullptr;
    }
}

glm::vec3 Physics3D::gravity() const {
    return bullet_->gravity();
}
void Physics3D::SetGravity(const glm::vec3& gravity) {
    bullet_->SetGravity(gravity);
}

void Physics3D::IgnoreLayerCollision(int a, int b, bool ignore) {
    // A refused pair leaves the matrix as it was, so no body needs re-adding.
    if (layers_.SetIgnore(a, b, ignore)) filtersChanged_ = true;
}

bool Physics3D::GetIgnoreLayerCollision(int a, int b) const {
    // Layers outside 0-31 read as 0 here: asking for 40 and 3 answers for 0 and 3.
    return !layers_.Collides(a, b);
}

void Physics3D::Add(Collider& collider) {
    ColliderLink& link = *collider.link_;
    if (link.physics) return;
    link.physics = this;
    // The id is given once: a collider that got 1 keeps it when removed and added again, though
    // nextId_ has moved on. 0 means none yet.
    if (link.id == 0) link.id = nextId_++;
    colliders_.push_back(&collider);
    structureChanged_ = true;
}

void Physics3D::Remove(Collider& collider) {
    ColliderLink& link = *collider.link_;
    if (link.physics != this) return;
    std::erase(colliders_, &collider);
    // A Rigid body may carry other colliders too, so it only drops this one; an own body is
    // destroyed whole below.
    if (link.body && link.body->kind() == CollisionBody::Kind::Rigid) link.body->Forget(collider);
    link.body = nullptr;
    link.ownBody.reset();
    link.physics = nullptr;
    structureChanged_ = true;
}

void Physics3D::Add(Rigidbody& rigidbody) {
    if (rigidbody.physics_) return;
    rigidbody.physics_ = this;
    rigidbodies_.push_back(&rigidbody);
    structureChanged_ = true;
}

void Physics3D::Remove(Rigidbody& rigidbody) {
    if (rigidbody.physics_ != this) return;
    std::erase(rigidbodies_, &rigidbody);
    CollisionBody& body = rigidbody.Body();
    body.SetColliders({});
    bullet_->Remove(body);
    // The body is out of the world now; these links would otherwise point at it until the next
    // RefreshStructure.
    for (Collider* collider : colliders_) {
        if (collider->link_->body == &body) collider->link_->body = nullptr;
    }
    rigidbody.physics_ = nullptr;
    structureChanged_ = true;
}

// Which body each collider belongs to: its Rigidbody's when it is solid; its own when it is a
// trigger or has no Rigidbody; none while its Rigidbody is out of the simulation.
void Physics3D::RefreshStructure() {
    if (!structureChanged_) return;
    structureChanged_ = false;
    std::unordered_map<const Rigidbody*, std::vector<Collider*>> carried;
    for (Collider* collider : colliders_) {
        ColliderLink& link = *collider->link_;
        Rigidbody* rigidbody = collider->attachedRigidbody();
        if (rigidbody && rigidbody->physics_ != this) {
            link.body = nullptr;
            link.ownBody.reset();
            continue;
        }
        if (rigidbody && !collider->isTrigger()) {
            carried[rigidbody].push_back(collider);
            link.ownBody.reset();
            link.body = &rigidbody->Body();
            continue;
        }
        const auto kind =
            collider->isTrigger() ? CollisionBody::Kind::Trigger : CollisionBody::Kind::Static;
        if (!link.ownBody || link.ownBody->kind() != kind ||
            link.ownBody->rigidbody() != rigidbody) {
            // Without this reset the new body would be built while the old one still exists, since
            // make_unique runs before the assignment.
            link.ownBody.reset();
            link.ownBody = std::make_unique<CollisionBody>(kind, collider->gameObject(), rigidbody);
            link.ownBody->SetColliders({collider});
        }
        link.body = link.ownBody.get();
    }
    // Filled from the two lists, not by walking the hash map, so bodies follow the order of
    // adding: Rigidbodies first, then own bodies.
    bodies_.clear();
    for (Rigidbody* rigidbody : rigidbodies_) {
        CollisionBody& body = rigidbody->Body();
        auto it = carried.find(rigidbody);
        body.SetColliders(it == carried.end() ? std::vector<Collider*>{} : std::move(it->second));
        bodies_.push_back(&body);
    }
    for (Collider* collider : colliders_) {
        if (collider->link_->ownBody) bodies_.push_back(collider->link_->ownBody.get());
    }
}

void Physics3D::SyncTransforms() {
    RefreshStructure();
    if (filtersChanged_) {
        filtersChanged_ = false;
        // Bullet filters a pair when it forms, so pairs already overlapping would otherwise keep
        // the old rule.
        for (CollisionBody* body : bodies_) bullet_->ReAdd(*body);
    }
    for (CollisionBody* body : bodies_) body->Sync(*bullet_, stepSeconds_);
}

uint64_t Physics3D::compoundRebuilds() const {
    return bullet_->compoundRebuilds();
}

void Physics3D::StepPhysics(const Time& time) {
    // A zero or negative step returns before stepSeconds_ changes, so a later sync outside a step
    // still uses the last positive length.
    if (time.fixedDeltaTime <= 0.0f) return;
    stepSeconds_ = time.fixedDeltaTime;
    SyncTransforms();
    // Taken after the sync and before Bullet's solver changes the velocities; touches are
    // collected last, once the poses are written back.
    for (CollisionBody* body : bodies_) body->RememberVelocity();
    bullet_->Step(stepSeconds_);
    for (CollisionBody* body : bodies_) body->WriteBack();
    CollectTouches();
}

}  // namespace engine
