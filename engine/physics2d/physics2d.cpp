/*
 * Keeps a Box2D world in line with the scene's colliders and rigidbodies. Adding, removing or
 * editing them sets flags, and SyncTransforms later does the deferred work in order: choose the
 * body that carries each collider, sync the bodies, then sync the fixtures. StepPhysics does that
 * first, steps Box2D, writes poses back and settles the contacts. The state for a collider sits in
 * its Collider2DLink, shared by the methods here.
 */
#include "engine/physics2d/physics2d.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box2d_world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collider2d_link.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/contacts2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace engine {

Physics2D& Physics2D::Of(World& world) {
    if (Physics2D* physics = world.GetSystem<Physics2D>()) return *physics;
    return *world.AddSystem<Physics2D>();
}

Physics2D::Physics2D()
    : contacts_(std::make_unique<Contacts2D>()), box2d_(std::make_unique<Box2DWorld>(layers_)) {
    contacts_->Listen(*box2d_);
}

Physics2D::~Physics2D() {
    // Components normally leave first; any still here let go of this world before it goes.
    for (Collider2D* collider : colliders_) {
        // box2d_ is destroyed after this destructor's body has run, so the owned bodies go while
        // their world still exists.
        Collider2DLink& link = *collider->link_;
        link.fixtures.clear();
        link.body = nullptr;
        link.ownBody.reset();
        // With this null, a collider destroyed later does not call back into a Physics2D that is
        // gone.
        link.physics = nullptr;
    }
    for (Rigidbody2D* rigidbody : rigidbodies_) rigidbody->physics_ = nullptr;
}

glm::vec2 Physics2D::gravity() const {
    return box2d_->gravity();
}
void Physics2D::SetGravity(const glm::vec2& gravity) {
    box2d_->SetGravity(gravity);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (layers_.SetIgnore(a, b, ignore)) filtersChanged_ = true;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) const {
    return !layers_.Collides(a, b);
}

void Physics2D::Add(Collider2D& collider) {
    Collider2DLink& link = *collider.link_;
    if (link.physics) return;
    link.physics = this;
    // Ids start at 1, so 0 means none given yet. A collider keeps its id when it is disabled and
    // enabled again.
    if (link.id == 0) link.id = nextId_++;
    link.geometryChanged = true;
    colliders_.push_back(&collider);
    structureChanged_ = shapesPending_ = true;
}

void Physics2D::Remove(Collider2D& collider) {
    Collider2DLink& link = *collider.link_;
    if (link.physics != this) return;
    std::erase(colliders_, &collider);
    // Must come before the body is cleared and ownBody destroyed below, as the fixtures sit on
    // that body.
    DropFixtures(collider);
    if (CompositeCollider2D* composite = link.composite) {
        std::erase(composite->link_->members, &collider);
        composite->link_->geometryChanged = true;
    }
    // When a composite leaves, its members lose their carrier; the structure flag set below has
    // the next refresh find them another.
    for (Collider2D* member : link.members) member->link_->composite = nullptr;
    link.members.clear();
    link.composite = nullptr;
    link.body = nullptr;
    link.ownBody.reset();
    link.physics = nullptr;
    structureChanged_ = shapesPending_ = true;
}

void Physics2D::Add(Rigidbody2D& rigidbody) {
    if (rigidbody.physics_) return;
    rigidbody.physics_ = this;
    rigidbodies_.push_back(&rigidbody);
    rigidbody.Body().ApplySettings(true);
    structureChanged_ = shapesPending_ = true;
}

void Physics2D::Remove(Rigidbody2D& rigidbody) {
    if (rigidbody.physics_ != this) return;
    std::erase(rigidbodies_, &rigidbody);
    Body2D& body = rigidbody.Body();
    for (Collider2D* collider : colliders_) {
        // These colliders stay registered without a body. RefreshStructure gives them no owner
        // while attachedRigidbody still finds this Rigidbody2D and it is not registered.
        if (collider->link_->body == &body) {
            DropFixtures(*collider);
            collider->link_->body = nullptr;
        }
    }
    body.ApplySettings(false);
    rigidbody.physics_ = nullptr;
    structureChanged_ = shapesPending_ = true;
}

void Physics2D::GeometryChanged(Collider2D& collider) {
    Collider2DLink& link = *collider.link_;
    link.geometryChanged = true;
    // A member's shape is on the composite's fixtures, so the composite has to be rebuilt too.
    if (link.composite) link.composite->link_->geometryChanged = true;
    shapesPending_ = true;
}

// Walks up from the collider's own object and takes the first registered composite, so the nearest
// one wins. The comparison with the collider keeps a composite that is itself marked
// usedByComposite from becoming its own member.
CompositeCollider2D* Physics2D::CompositeOf(const Collider2D& collider) const {
    if (!collider.usedByComposite()) return nullptr;
    for (const Object* o = &collider.gameObject(); o; o = o->parent()) {
        for (auto* composite : o->GetComponents<CompositeCollider2D>()) {
            if (composite != &collider && composite->link_->physics == this) return composite;
        }
    }
    return nullptr;
}

void Physics2D::GatherMembers(CompositeCollider2D& composite) {
    std::vector<Collider2D*> members;
    for (Collider2D* c : composite.gameObject().GetComponentsInChildren<Collider2D>()) {
        if (c->link_->physics == this && CompositeOf(*c) == &composite) members.push_back(c);
    }
    Collider2DLink& link = *composite.link_;
    // The order is compared too; an identical list leaves the composite's geometry unmarked.
    if (members == link.members) return;
    for (Collider2D* former : link.members) {
        if (std::find(members.begin(), members.end(), former) == members.end()) {
            // It stands on its own again (or joins another composite) at the next refresh.
            former->link_->composite = nullptr;
            structureChanged_ = shapesPending_ = true;
        }
    }
    for (Collider2D* member : members) {
        Collider2DLink& joined = *member->link_;
        if (joined.composite == &composite) continue;
        // The member gives up its own fixtures and static body, or its shape would collide twice:
        // once alone and once in the composite.
        DropFixtures(*member);
        joined.body = nullptr;
        joined.ownBody.reset();
        joined.composite = &composite;
    }
    link.members = std::move(members);
    link.geometryChanged = true;
}

// Which body each collider's fixtures go on: none for a composite's member (the composite
// carries its shape), its Rigidbody2D's, or a static body of its own. A collider whose
// Rigidbody2D is out of the simulation is out with it.
void Physics2D::RefreshStructure() {
    if (!structureChanged_) return;
    // Cleared before the work, because GatherMembers can set it again to ask for another refresh
    // at the next call.
    structureChanged_ = false;
    for (Collider2D* collider : colliders_) {
        if (auto* composite = dynamic_cast<CompositeCollider2D*>(collider)) {
            GatherMembers(*composite);
        }
    }
    for (Collider2D* collider : colliders_) {
        Collider2DLink& link = *collider->link_;
        // Worked out again from the scene: when a member moves between composites, gathering the
        // old one can clear the link that the new one has just set.
        link.composite = CompositeOf(*collider);
        Body2D* owner = nullptr;
        Rigidbody2D* rigidbody = collider->attachedRigidbody();
        if (!link.composite && rigidbody && rigidbody->physics_ == this) {
            owner = &rigidbody->Body();
        } else if (!link.composite && !rigidbody) {
            if (!link.ownBody) {
                DropFixtures(*collider);
                link.ownBody = std::make_unique<Body2D>(Body2D::Kind::Static,
                                                        collider->gameObject(), nullptr, *box2d_);
                link.ownBody->ApplySettings(true);
            }
            owner = link.ownBody.get();
        }
        // On a change of owner the fixtures come off the old body, and geometryChanged marks them
        // to be built on the new one.
        if (owner != link.body) {
            DropFixtures(*collider);
            link.body = owner;
            link.geometryChanged = true;
        }
        // Done last, once no fixtures are left on it: a collider that has come under a Rigidbody2D
        // or a composite drops its static body here.
        if (owner != link.ownBody.get()) link.ownBody.reset();
    }
    // Rebuilt in full because static bodies may have come or gone above. Rigidbodies come first,
    // then static bodies, both in order of registration.
    bodies_.clear();
    for (Rigidbody2D* rigidbody : rigidbodies_) bodies_.push_back(&rigidbody->Body());
    for (Collider2D* collider : colliders_) {
        if (collider->link_->ownBody) bodies_.push_back(collider->link_->ownBody.get());
    }
}

void Physics2D::SyncTransforms() {
    // Has to come first: bodies_ may still hold a static body that Remove destroyed, and the flag
    // Remove set gets the list rebuilt before the loop below reads it.
    RefreshStructure();
    for (Body2D* body : bodies_) body->Sync();
    SyncFixtures();
    // Cleared at the end, since the refresh above can set it again.
    shapesPending_ = false;
}

void Physics2D::StepPhysics(const Time& time) {
    // With a zero or negative step nothing is synced or settled, and stepSeconds_ keeps its last
    // value.
    if (time.fixedDeltaTime <= 0.0f) return;
    stepSeconds_ = time.fixedDeltaTime;
    SyncTransforms();
    // Box2D's sweeps cost a time-of-impact search per moving contact every step: they run only
    // while some body asks for them.
    const bool sweep =
        std::any_of(rigidbodies_.begin(), rigidbodies_.end(), [](const Rigidbody2D* r) {
            return r->collisionDetection() == CollisionDetection2D::Continuous;
        });
    box2d_->Step(stepSeconds_, sweep);
    for (Body2D* body : bodies_) body->WriteBack();
    // Settling here takes in touches changed by the fixture sync above as well as those changed by
    // the step.
    contacts_->Settle();
}

}  // namespace engine
