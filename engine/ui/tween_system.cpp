/*
 * Holds handles to a world's registered tweens and advances the live ones on each AdvanceTweens
 * call, creating the system the first time Of is asked for it.
 */
#include "engine/ui/tween_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/tweener.h"

namespace engine {

TweenSystem& TweenSystem::Of(World& world) {
    if (TweenSystem* system = world.GetSystem<TweenSystem>()) return *system;
    return *world.AddSystem<TweenSystem>();
}

void TweenSystem::Register(Tweener& tween) {
    tweens_.emplace_back(&tween);
}

void TweenSystem::AdvanceTweens(const Time& time) {
    std::erase_if(tweens_, [](const Handle<Tweener>& h) { return !h; });
    // A snapshot: finished handlers may make or destroy tweens.
    snapshot_.assign(tweens_.begin(), tweens_.end());
    for (const Handle<Tweener>& h : snapshot_) {
        // Looked up again because an earlier tween's Advance may have destroyed this one; tweens
        // registered during the loop wait for the next call.
        if (Tweener* t = h.get()) t->Advance(time);
    }
}

}  // namespace engine
