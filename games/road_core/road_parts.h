#pragma once
// The parts of the road the ball has not reached yet (parts, in road order, the ball's own part
// first) and those it has left that still wait to go (forDelete). The lists hold handles, so a
// part destroyed by anything else simply drops out.
#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world.h"
#include "engine/math/random.h"

namespace road_core {

// How long each way of removing a part waits before the part goes, in scaled seconds.
struct DestroyDelays {
    float destroyPart = 0.01f;  // DestroyPart
    float immediately = 0.01f;  // DestroyAllParts (true)
    float later = 2.0f;         // DestroyAllParts (false): later ± laterSpread
    float laterSpread = 0.3f;
};

template <class Part>
class PartLists {
public:
    using Hook = std::function<void(Part&)>;

    std::vector<engine::Handle<Part>> parts;
    std::vector<engine::Handle<Part>> forDelete;
    DestroyDelays delays;

    // Out of parts, and gone after the delay.
    void DestroyPart(Part& part) {
        Remove(parts, part);
        part.world().Destroy(&part.gameObject(), delays.destroyPart);
    }

    void AddPartInDestroyList(Part& part) { forDelete.emplace_back(&part); }

    // Every part of both lists goes; each part of parts first gets beforeGoing (breaking its
    // ring, for instance). The later delays come from random, one draw a part.
    void DestroyAllParts(bool isImmediately, engine::RandomStream& random,
                         const Hook& beforeGoing = {}) {
        for (auto& list : {&parts, &forDelete}) {
            const std::vector<engine::Handle<Part>> going = *list;
            list->clear();
            for (const engine::Handle<Part>& handle : going) {
                Part* part = handle.get();
                if (!part) continue;
                if (list == &parts && beforeGoing) beforeGoing(*part);
                const float delay = isImmediately ? delays.immediately
                                                  : delays.later + random.Range(-delays.laterSpread,
                                                                                delays.laterSpread);
                part->world().Destroy(&part->gameObject(), delay);
            }
        }
    }

    // The ball leaves oldPart (if any): it is taken out of parts, and the part now first is the
    // ball's next one (none at the end of the road).
    Part* BallNeedNextPart(Part* oldPart) {
        if (oldPart) Remove(parts, *oldPart);
        std::erase_if(parts, [](const engine::Handle<Part>& p) { return !p; });
        return parts.empty() ? nullptr : parts.front().get();
    }

private:
    static void Remove(std::vector<engine::Handle<Part>>& list, Part& part) {
        const auto it = std::find(list.begin(), list.end(), &part);
        if (it != list.end()) list.erase(it);
    }
};

}  // namespace road_core
