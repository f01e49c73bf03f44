#pragma once
// Box2D reports each fixture pair that begins or ends touching, also outside a step (a fixture
// rebuilt, a body disabled). Contacts2D counts those per pair of colliders and kind (trigger or
// solid), and at the end of each step turns the pairs whose count crossed zero into enter and
// exit events. A pair that ends and begins again before the step is over (its fixtures were
// rebuilt) raises nothing; the work is only on pairs that changed.
#include <cstdint>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/physics2d/collision2d.h"
#include "engine/physics3d/touch_tracker.h"

class b2Contact;

namespace engine {

class Box2DWorld;
class Collider2D;

struct Contacts2D {
    Contacts2D();
    ~Contacts2D();
    // Box2D tells this world's contacts to these counts from now on.
    void Listen(Box2DWorld& world);

    using Tracker = TouchTracker<Collider2D, ContactPoint2D, glm::vec2>;
    // Lower id, higher id, trigger.
    using Key = std::tuple<uint64_t, uint64_t, bool>;
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>{}(std::get<0>(k) * 0x9E3779B97F4A7C15ull ^ std::get<1>(k)) ^
                   static_cast<size_t>(std::get<2>(k));
        }
    };
    struct Pair {
        int touching = 0;       // fixture pairs touching now
        bool reported = false;  // an enter went out and no exit since
        bool changed = false;   // listed in `changed`
        Tracker::Touch touch;   // the colliders, and where and how fast they met
    };

    void Begin(b2Contact& contact);
    void End(b2Contact& contact);
    // After a step: the events of the pairs that changed, in a fixed order.
    void Settle();

    std::unordered_map<Key, Pair, KeyHash> pairs;
    std::vector<Key> changed;
    std::vector<Tracker::Event> pending;

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace engine
