#pragma once
// Delivers the enter and exit events of a TouchTracker to components, for 3-D and 2-D alike:
// every enabled component of each collider's object, and of its body's object when the body sits
// on another object, hears about the other collider. A side destroyed meanwhile (or by an
// earlier callback) hears nothing.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

template <class ColliderT, class Call>
void DeliverTouch(ColliderT& collider, Call&& call) {
    std::vector<Handle<Component>> receivers;
    Object& object = collider.gameObject();
    for (const auto& c : object.components()) receivers.emplace_back(c.get());
    if (auto* body = collider.attachedRigidbody(); body && &body->gameObject() != &object) {
        for (const auto& c : body->gameObject().components()) receivers.emplace_back(c.get());
    }
    for (const auto& receiver : receivers) {
        if (Component* c = receiver.get(); c && c->isActiveAndEnabled()) call(*c);
    }
}

// The touch as one side sees it: the other collider and its body, and for an enter the contact
// points with normals pointing toward this side.
template <class CollisionT, class Touch>
CollisionT TouchSeenBy(const Touch& touch, bool byFirst, bool withContacts) {
    auto& other = byFirst ? touch.second : touch.first;
    CollisionT collision{other.get(),
                         other->attachedRigidbody(),
                         {},
                         byFirst ? touch.relativeVelocity : -touch.relativeVelocity};
    if (!withContacts) return collision;
    for (auto point : touch.points) {
        if (!byFirst) {
            point.normal = -point.normal;
            std::swap(point.thisCollider, point.otherCollider);
        }
        collision.contacts.push_back(point);
    }
    return collision;
}

// onTrigger(component, otherCollider, enter) and onCollision(component, collision, enter).
template <class CollisionT, class Event, class OnTrigger, class OnCollision>
void DispatchTouches(const std::vector<Event>& events, OnTrigger onTrigger,
                     OnCollision onCollision) {
    for (const Event& e : events) {
        const auto& touch = e.touch;
        const bool enter = e.change == decltype(e.change)::Enter;
        for (const bool byFirst : {true, false}) {
            if (!touch.first || !touch.second) break;
            auto& self = byFirst ? *touch.first : *touch.second;
            auto& other = byFirst ? *touch.second : *touch.first;
            if (touch.trigger) {
                DeliverTouch(self, [&](Component& c) { onTrigger(c, other, enter); });
            } else {
                const CollisionT seen = TouchSeenBy<CollisionT>(touch, byFirst, enter);
                DeliverTouch(self, [&](Component& c) { onCollision(c, seen, enter); });
            }
        }
    }
}

}  // namespace engine
