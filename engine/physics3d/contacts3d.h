#pragma once
// The touching pairs of the last step and the events waiting for DispatchContacts.
#include <vector>

#include "engine/physics3d/collision.h"
#include "engine/physics3d/touch_tracker.h"

namespace engine {

class Collider;

struct Contacts3D {
    using Tracker = TouchTracker<Collider, ContactPoint, glm::vec3>;
    Tracker tracker;
    std::vector<Tracker::Event> pending;
    // Reused from step to step for its storage.
    std::vector<Tracker::Contact> scratch;
};

}  // namespace engine
