#include <btBulletCollisionCommon.h>

#include "engine/core/object.h"
#include "engine/physics3d/bullet_world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collider_link.h"
#include "engine/physics3d/collision_body.h"
#include "engine/physics3d/contacts3d.h"
#include "engine/physics3d/physics3d.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/touch_dispatch.h"

namespace engine {

namespace {

using Tracker = Contacts3D::Tracker;

// Bullet keeps contact points up to 2 cm apart, measured before the step. A pair begins
// touching once the gap closes within the step (Bullet's solver lets bodies close a gap exactly,
// so a fast body meets the other in the step it arrives), and ends when Bullet drops its last
// point, so a resting body does not flicker in and out.
constexpr float kBeginsAt = 0.002f;

}  // namespace

Object& Collision::gameObject() const {
    return collider->gameObject();
}
Transform& Collision::transform() const {
    return collider->transform();
}

void Physics3D::CollectTouches() {
    btCollisionDispatcher& dispatcher = bullet_->dispatcher();
    std::vector<Tracker::Contact>& now = contacts_->scratch;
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
            Tracker::Contact touch;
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
                                        p.getDistance(), touch.first, touch.second});
                const glm::vec3 ofA = bodyA->velocityBeforeStep();
                const glm::vec3 ofB = bodyB->velocityBeforeStep();
                touch.relativeVelocity = aFirst ? ofB - ofA : ofA - ofB;
            }
            now.push_back(std::move(touch));
        }
    }
    const float seconds = stepSeconds_;
    contacts_->tracker.Update(
        now,
        [seconds](const Tracker::Contact& c) {
            for (const ContactPoint& p : c.points) {
                const float closing = glm::dot(c.relativeVelocity, p.normal);
                if (p.separation - closing * seconds <= kBeginsAt) return true;
            }
            return false;
        },
        contacts_->pending);
}

void Physics3D::DispatchContacts() {
    const std::vector<Tracker::Event> events = std::move(contacts_->pending);
    contacts_->pending.clear();
    DispatchTouches<Collision>(
        events,
        [](Component& c, Collider& other, bool enter) {
            enter ? c.OnTriggerEnter(other) : c.OnTriggerExit(other);
        },
        [](Component& c, const Collision& collision, bool enter) {
            enter ? c.OnCollisionEnter(collision) : c.OnCollisionExit(collision);
        });
}

}  // namespace engine
