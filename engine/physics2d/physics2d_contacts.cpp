/*
 * Turns Box2D's contact callbacks, which come per pair of fixtures, into one enter and one exit
 * per pair of colliders. Begin and End only count touching fixture pairs and note which collider
 * pairs changed; Settle compares the counts with what was already reported and queues events;
 * DispatchContacts then hands the queue to the components. The counting matters because one
 * collider can own many fixtures.
 */
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/physics2d/box2d_units.h"
#include "engine/physics2d/box2d_world.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/collider2d_link.h"
#include "engine/physics2d/contacts2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/touch_dispatch.h"

namespace engine {

namespace {

using box2d_units::FromBox2D;
using Tracker = Contacts2D::Tracker;

Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

glm::vec2 VelocityOf(b2Fixture* fixture) {
    return FromBox2D(fixture->GetBody()->GetLinearVelocity());
}

}  // namespace

struct Contacts2D::Listener : b2ContactListener {
    explicit Listener(Contacts2D& owner) : contacts(owner) {}
    void BeginContact(b2Contact* contact) override { contacts.Begin(*contact); }
    void EndContact(b2Contact* contact) override { contacts.End(*contact); }
    Contacts2D& contacts;
};

Contacts2D::Contacts2D() : listener_(std::make_unique<Listener>(*this)) {}
Contacts2D::~Contacts2D() = default;

// Box2D keeps this bare pointer, so the Contacts2D must stay alive for as long as the world steps.
void Contacts2D::Listen(Box2DWorld& world) {
    world.world().SetContactListener(listener_.get());
}

Object& Collision2D::gameObject() const {
    return collider->gameObject();
}

void Contacts2D::Begin(b2Contact& contact) {
    Collider2D* a = ColliderOf(contact.GetFixtureA());
    Collider2D* b = ColliderOf(contact.GetFixtureB());
    if (!a || !b || a == b) return;
    const uint64_t idA = a->link_->id, idB = b->link_->id;
    const bool aFirst = idA < idB;
    const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    // Ordering the ids gives both fixture orders the same key: 7 against 3 and 3 against 7 both
    // become {3, 7}. The trigger flag belongs to the key, so solid and trigger contacts of the
    // same colliders are counted apart.
    const Key key{aFirst ? idA : idB, aFirst ? idB : idA, trigger};
    Pair& pair = pairs[key];
    // Each key may stand in the list once: Settle can erase the pair, and looks each key up
    // without testing for a miss.
    if (!pair.changed) {
        pair.changed = true;
        changed.push_back(key);
    }
    // The count rises even on an early return. A reported pair that parts and meets again before
    // Settle ends with a count above zero and raises no event.
    if (pair.touching++ > 0 || pair.reported) return;
    // The pair begins: Box2D calls this from the step's collision pass, before it solves, so the
    // velocities are those the two met with.
    Tracker::Touch& touch = pair.touch;
    touch.first = aFirst ? a : b;
    touch.second = aFirst ? b : a;
    touch.trigger = trigger;
    touch.points.clear();
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from A to B.
    const glm::vec2 towardB(manifold.normal.x, manifold.normal.y);
    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        // The normal is turned to point from second toward first, whichever fixture Box2D called
        // A.
        touch.points.push_back({FromBox2D(manifold.points[i]), aFirst ? -towardB : towardB,
                                box2d_units::FromUnits(manifold.separations[i]), touch.first.get(),
                                touch.second.get()});
    }
    const glm::vec2 ofA = VelocityOf(contact.GetFixtureA());
    const glm::vec2 ofB = VelocityOf(contact.GetFixtureB());
    // Both branches give the velocity of second minus that of first.
    touch.relativeVelocity = aFirst ? ofB - ofA : ofA - ofB;
}

void Contacts2D::End(b2Contact& contact) {
    Collider2D* a = ColliderOf(contact.GetFixtureA());
    Collider2D* b = ColliderOf(contact.GetFixtureB());
    if (!a || !b || a == b) return;
    const uint64_t idA = a->link_->id, idB = b->link_->id;
    const bool trigger = contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
    auto it = pairs.find(Key{std::min(idA, idB), std::max(idA, idB), trigger});
    // An end that was never counted is ignored, so the count cannot drop below zero.
    if (it == pairs.end() || it->second.touching == 0) return;
    --it->second.touching;
    if (!it->second.changed) {
        it->second.changed = true;
        changed.push_back(it->first);
    }
}

void Contacts2D::Settle() {
    std::sort(changed.begin(), changed.end());
    const size_t firstEvent = pending.size();
    for (const Key& key : changed) {
        auto it = pairs.find(key);
        Pair& pair = it->second;
        pair.changed = false;
        // A pair that began and ended since the last Settle has a count of zero and was never
        // reported; it is erased without an event.
        if (pair.touching > 0 && !pair.reported) {
            pair.reported = true;
            pending.push_back({Tracker::Change::Enter, pair.touch});
            pair.touch.points.clear();
        } else if (pair.touching == 0) {
            if (pair.reported) pending.push_back({Tracker::Change::Exit, std::move(pair.touch)});
            pairs.erase(it);
        }
    }
    changed.clear();
    // New exits go before new enters, each group keeping its order: Enter 1, Exit 2, Enter 3
    // becomes Exit 2, Enter 1, Enter 3. Events already waiting stay in front.
    std::stable_partition(
        pending.begin() + static_cast<std::ptrdiff_t>(firstEvent), pending.end(),
        [](const Tracker::Event& e) { return e.change == Tracker::Change::Exit; });
}

void Physics2D::DispatchContacts() {
    // The queue is taken out first, so events added while handlers run join a fresh list, not the
    // one being walked.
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
