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

    // One contact the world reports after a step. Seen from `first`: normals point from second
    // toward first, and the relative velocity is second's minus first's. Points and velocity are
    // only needed while the pair is not yet touching.
    struct Contact {
        Key key;
        ColliderT* first = nullptr;
        ColliderT* second = nullptr;
        bool trigger = false;
        std::vector<PointT> points;
        VectorT relativeVelocity{};
    };
    // A touch, held until it ends.
    struct Touch {
        Key key;
        Handle<ColliderT> first, second;
        bool trigger = false;
        std::vector<PointT> points;  // where it began (for enter events only)
        VectorT relativeVelocity{};
    };
    enum class Change { Enter, Exit };
    struct Event {
        Change change;
        Touch touch;
    };

    bool Touching(const Key& key) const {
        auto it = std::lower_bound(touching_.begin(), touching_.end(), key,
                                   [](const Touch& t, const Key& k) { return t.key < k; });
        return it != touching_.end() && it->key == key;
    }

    // `now` holds every contact of the step, in any order and with repeats (a pair of colliders
    // may touch in several places); it is used up. mayBegin(contact) decides whether a pair that
    // was not touching counts as touching now. The events are appended, exits before enters.
    template <class MayBegin>
    void Update(std::vector<Contact>& now, MayBegin mayBegin, std::vector<Event>& events) {
        std::sort(now.begin(), now.end(),
                  [](const Contact& a, const Contact& b) { return a.key < b.key; });
        const size_t firstEvent = events.size();
        next_.clear();
        auto before = touching_.begin();
        const auto endAllBefore = [&](const Key* upTo) {
            for (; before != touching_.end() && (!upTo || before->key < *upTo); ++before) {
                events.push_back({Change::Exit, std::move(*before)});
            }
        };
        for (size_t i = 0; i < now.size();) {
            size_t end = i + 1;
            while (end < now.size() && now[end].key == now[i].key) ++end;
            Contact& c = now[i];
            endAllBefore(&c.key);
            const bool continues = before != touching_.end() && before->key == c.key;
            // A collider that turns into a trigger (or back) while touching ends one kind of
            // touch and begins the other.
            if (continues && before->trigger == c.trigger) {
                next_.push_back(std::move(*before++));
                i = end;
                continue;
            }
            if (continues) events.push_back({Change::Exit, std::move(*before++)});
            for (size_t k = i + 1; k < end; ++k) {
                c.points.insert(c.points.end(), now[k].points.begin(), now[k].points.end());
            }
            if (mayBegin(c)) {
                next_.push_back({c.key, c.first, c.second, c.trigger, {}, c.relativeVelocity});
                Touch begun = next_.back();
                begun.points = std::move(c.points);
                events.push_back({Change::Enter, std::move(begun)});
            }
            i = end;
        }
        endAllBefore(nullptr);
        std::swap(touching_, next_);
        now.clear();
        std::stable_partition(events.begin() + static_cast<std::ptrdiff_t>(firstEvent),
                              events.end(),
                              [](const Event& e) { return e.change == Change::Exit; });
    }

private:
    std::vector<Touch> touching_;  // sorted by key
    std::vector<Touch> next_;      // kept for its storage
};

}  // namespace engine
