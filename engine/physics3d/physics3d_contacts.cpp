#include <btBulletCollisionCommon.h>

#include "engine/core/object.h"
#include "engine/physics3d/bullet_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collider_link.h"
#include "engine/physics3d/collision_body.h"
#include "engine/physics3d/contacts3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"

namespace engine {

namespace {

using Tracker = Contacts3D::Tracker;

// Bullet keeps contact points up to 2 cm apart, measured before the step. A pair begins
// touching once the gap closes within the step (Bullet's solver lets bodies close a gap exactly,
// so a fast body meets the other in the step it arrives), and ends when Bullet drops its last
// point, so a resting body does not flicker in and out.
constexpr float kBeginsAt = 0.002f;

template <class Call>
void Deliver(Collider& collider, Call&& call) {
    std::vector<Handle<Component>> receivers;
    Object& object = collider.gameObject();
    for (const auto& c : object.components()) receivers.emplace_back(c.get());
    if (Rigidbody* rigidbody = collider.attachedRigidbody();
        rigidbody && &rigidbody->gameObject() != &object) {
        for (const auto& c : rigidbody->gameObject().components()) receivers.emplace_back(c.get());
    }
    for (const auto& receiver : receivers) {
        if (Component* c = receiver.get(); c && c->isActiveAndEnabled()) call(*c);
    }
}

Collision SeenFromSecond(const Tracker::Touch& touch, bool withContacts) {
    Collision collision{
        touch.first.get(), touch.first->attachedRigidbody(), {}, -touch.relativeVelocity};
    if (withContacts) {
        for (ContactPoint p : touch.points) {
            p.normal = -p.normal;
            std::swap(p.thisCollider, p.otherCollider);
            collision.contacts.push_back(p);
        }
    }
    return collision;
}

}  // namespace

Object& Collision::gameObject() const {
    return collider->gameObject();
}
Transform& Collision::transform() const {
    return collider->transform();
}

void Physics3D::CollectTouches() {
    btCollisionDispatcher& dispatcher = bullet_->dispatcher();
    std::vector<Tracker::Touch> now;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const auto* bodyA =
            static_cast<const CollisionBody*>(manifold->getBody0()->getUserPointer());
        const auto* bodyB =
            static_cast<const CollisionBody*>(manifold->getBody1()->getUserPointer());
        if (!bodyA || !bodyB) continue;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& p = manifold->getContactPoint(j);
            const glm::vec3 onA = ToGlm(p.getPositionWorldOnA());
            const glm::vec3 onB = ToGlm(p.getPositionWorldOnB());
            Collider* a = bodyA->ColliderAt(p.m_partId0, p.m_index0, onA);
            Collider* b = bodyB->ColliderAt(p.m_partId1, p.m_index1, onB);
            if (!a || !b || a == b) continue;
            const bool aFirst = a->link_->id < b->link_->id;
            Tracker::Touch touch;
            touch.key = aFirst ? Tracker::Key{a->link_->id, b->link_->id}
                               : Tracker::Key{b->link_->id, a->link_->id};
            touch.first = aFirst ? a : b;
            touch.second = aFirst ? b : a;
            touch.trigger = a->isTrigger() || b->isTrigger();
            // Only a pair that may begin needs its points and velocities.
            if (!contacts_->tracker.Touching(touch.key)) {
                // Bullet's normal lies on B and points toward A.
                const glm::vec3 towardA = ToGlm(p.m_normalWorldOnB);
                touch.points.push_back({0.5f * (onA + onB), aFirst ? towardA : -towardA,
                                        p.getDistance(), touch.first.get(), touch.second.get()});
                const glm::vec3 ofA = bodyA->velocityBeforeStep();
                const glm::vec3 ofB = bodyB->velocityBeforeStep();
                touch.relativeVelocity = aFirst ? ofB - ofA : ofA - ofB;
            }
            now.push_back(std::move(touch));
        }
    }
    const float seconds = stepSeconds_;
    auto events = contacts_->tracker.Update(std::move(now), [seconds](const Tracker::Touch& t) {
        for (const ContactPoint& p : t.points) {
            const float closing = glm::dot(t.relativeVelocity, p.normal);
            if (p.separation - closing * seconds <= kBeginsAt) return true;
        }
        return false;
    });
    for (auto& e : events) contacts_->pending.push_back(std::move(e));
}

void Physics3D::DispatchContacts() {
    std::vector<Tracker::Event> events = std::move(contacts_->pending);
    contacts_->pending.clear();
    for (const Tracker::Event& e : events) {
        const Tracker::Touch& touch = e.touch;
        const bool enter = e.change == Tracker::Change::Enter;
        // Each side's callbacks may disable things; a side destroyed meanwhile hears nothing.
        if (!touch.first || !touch.second) continue;
        if (touch.trigger) {
            Collider& second = *touch.second;
            Deliver(*touch.first, [&](Component& c) {
                enter ? c.OnTriggerEnter(second) : c.OnTriggerExit(second);
            });
            if (!touch.first || !touch.second) continue;
            Collider& first = *touch.first;
            Deliver(*touch.second, [&](Component& c) {
                enter ? c.OnTriggerEnter(first) : c.OnTriggerExit(first);
            });
            continue;
        }
        const Collision forFirst{touch.second.get(), touch.second->attachedRigidbody(),
                                 enter ? touch.points : std::vector<ContactPoint>{},
                                 touch.relativeVelocity};
        const Collision forSecond = SeenFromSecond(touch, enter);
        Deliver(*touch.first, [&](Component& c) {
            enter ? c.OnCollisionEnter(forFirst) : c.OnCollisionExit(forFirst);
        });
        if (!touch.first || !touch.second) continue;
        Deliver(*touch.second, [&](Component& c) {
            enter ? c.OnCollisionEnter(forSecond) : c.OnCollisionExit(forSecond);
        });
    }
}

}  // namespace engine
