/*
 * Keeps handles to a world's tweens and advances the live ones once per call.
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
    // Tweens are never unregistered; the handles of destroyed ones are dropped here.
    std::erase_if(tweens_, [](const Handle<Tweener>& h) { return !h; });
    // A snapshot: finished handlers may make or destroy tweens.
    const std::vector<Handle<Tweener>> snapshot = tweens_;
    for (const Handle<Tweener>& h : snapshot) {
        // Null when an earlier tween's handler destroyed this one.
        if (Tweener* t = h.get()) t->Advance(time);
    }
}

}  // namespace engine
