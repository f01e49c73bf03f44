#pragma once
// Turns the pairs of colliders touching after each physics step into enter and exit events. The
// physics world is asked afresh after every step, so a pair that is rebuilt inside a step (a
// shape rebaked, a body re-added) stays one touch, and a collider that leaves the simulation
// ends its touches with an exit. Pairs are keyed by collider ids given at registration, so the
// events of a step come in the same order on every run.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

template <class ColliderT, class PointT, class VectorT>
class TouchTracker {
public:
    using Key = std::pair<uint64_t, uint64_t>;  // lower id first

    // Seen from `first`: normals point from second toward first, and the relative velocity is
    // second's minus first's.
    struct Touch {
        Key key;
        Handle<ColliderT> first, second;
        bool trigger = false;
        std::vector<PointT> points;
        VectorT relativeVelocity{};
    };
    enum class Change { Enter, Exit };
    struct Event {
        Change change;
        Touch touch;
    };

    bool Touching(const Key& key) const {
        auto it = std::lower_bound(touching_.begin(), touching_.end(), key, KeyLess{});
        return it != touching_.end() && it->key == key;
    }

    // `now` holds one entry per contact the world reports, in any order and with repeats (a
    // pair of colliders may touch in several places). mayBegin decides whether a pair that was
    // not touching before now counts as touching. Exits come before enters.
    template <class MayBegin>
    std::vector<Event> Update(std::vector<Touch> now, MayBegin mayBegin) {
        std::stable_sort(now.begin(), now.end(),
                         [](const Touch& a, const Touch& b) { return a.key < b.key; });
        std::vector<Touch> merged;
        merged.reserve(now.size());
        for (Touch& t : now) {
            if (!merged.empty() && merged.back().key == t.key) {
                auto& points = merged.back().points;
                points.insert(points.end(), t.points.begin(), t.points.end());
            } else {
                merged.push_back(std::move(t));
            }
        }
        std::erase_if(merged, [&](const Touch& t) { return !Touching(t.key) && !mayBegin(t); });

        std::vector<Event> events;
        auto before = touching_.begin();
        for (const Touch& t : merged) {
            for (; before != touching_.end() && before->key < t.key; ++before) {
                events.push_back({Change::Exit, std::move(*before)});
            }
            const bool continues = before != touching_.end() && before->key == t.key;
            // A collider that turns into a trigger (or back) while touching ends one kind of
            // touch and begins the other.
            const bool kindChanged = continues && before->trigger != t.trigger;
            if (kindChanged) events.push_back({Change::Exit, std::move(*before)});
            if (!continues || kindChanged) events.push_back({Change::Enter, t});
            if (continues) ++before;
        }
        for (; before != touching_.end(); ++before) {
            events.push_back({Change::Exit, std::move(*before)});
        }
        std::stable_partition(events.begin(), events.end(),
                              [](const Event& e) { return e.change == Change::Exit; });
        touching_ = std::move(merged);
        return events;
    }

private:
    struct KeyLess {
        bool operator()(const Touch& t, const Key& key) const { return t.key < key; }
    };
    std::vector<Touch> touching_;  // sorted by key
};

}  // namespace engine
