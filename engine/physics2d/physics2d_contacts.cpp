#include <box2d/box2d.h>

#include "engine/core/object.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/box2d_world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collider2d_link.h"
#include "engine/physics2d/contacts2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/touch_dispatch.h"

namespace engine {

namespace {

using Tracker = Contacts2D::Tracker;

const Body2D* BodyOf(b2Fixture* fixture) {
    return reinterpret_cast<const Body2D*>(fixture->GetBody()->GetUserData().pointer);
}

}  // namespace

Object& Collision2D::gameObject() const {
    return collider->gameObject();
}

void Physics2D::CollectTouches() {
    std::vector<Tracker::Touch> now;
    for (b2Contact* contact = box2d_->world().GetContactList(); contact;
         contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
        if (!a || !b || a == b) continue;
        const bool aFirst = a->link_->id < b->link_->id;
        Tracker::Touch touch;
        touch.key = aFirst ? Tracker::Key{a->link_->id, b->link_->id}
                           : Tracker::Key{b->link_->id, a->link_->id};
        touch.first = aFirst ? a : b;
        touch.second = aFirst ? b : a;
        touch.trigger = fa->IsSensor() || fb->IsSensor();
        // Only a pair that begins needs its points and velocities.
        if (!contacts_->tracker.Touching(touch.key)) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // Box2D's normal points from A to B.
            const glm::vec2 towardB(manifold.normal.x, manifold.normal.y);
            const glm::vec2 towardFirst = aFirst ? -towardB : towardB;
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
                touch.points.push_back({{manifold.points[i].x, manifold.points[i].y},
                                        towardFirst,
                                        manifold.separations[i],
                                        touch.first.get(),
                                        touch.second.get()});
            }
            const glm::vec2 ofA = BodyOf(fa)->velocityBeforeStep();
            const glm::vec2 ofB = BodyOf(fb)->velocityBeforeStep();
            touch.relativeVelocity = aFirst ? ofB - ofA : ofA - ofB;
        }
        now.push_back(std::move(touch));
    }
    // Box2D says exactly which pairs touch, sensors included.
    auto events =
        contacts_->tracker.Update(std::move(now), [](const Tracker::Touch&) { return true; });
    for (auto& e : events) contacts_->pending.push_back(std::move(e));
}

void Physics2D::DispatchContacts() {
    const std::vector<Tracker::Event> events = std::move(contacts_->pending);
    contacts_->pending.clear();
    DispatchTouches<Collision2D>(
        events,
        [](Component& c, Collider2D& other, bool enter) {
            enter ? c.OnTriggerEnter2D(other) : c.OnTriggerExit2D(other);
        },
        [](Component& c, const Collision2D& collision, bool enter) {
            enter ? c.OnCollisionEnter2D(collision) : c.OnCollisionExit2D(collision);
        });
}

}  // namespace engine
