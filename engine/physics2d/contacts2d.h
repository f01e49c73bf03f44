#pragma once
// The touching pairs of the last 2-D step and the events waiting for DispatchContacts.
#include <vector>

#include "engine/physics2d/collision2d.h"
#include "engine/physics3d/touch_tracker.h"

namespace engine {

class Collider2D;

struct Contacts2D {
    using Tracker = TouchTracker<Collider2D, ContactPoint2D, glm::vec2>;
    Tracker tracker;
    std::vector<Tracker::Event> pending;
};

}  // namespace engine
