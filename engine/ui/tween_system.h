#pragma once
// Advances every tween of a world in the frame's tween phase (after the routines, before the
// late steps).
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world_system.h"

namespace engine {

class Tweener;
class World;

class TweenSystem : public WorldSystem {
public:
    // The world's tween system, made on first use.
    static TweenSystem& Of(World& world);

    void Register(Tweener& tween);
    void AdvanceTweens(const Time& time) override;

private:
    std::vector<Handle<Tweener>> tweens_;
    // What a frame advances: finished handlers may make or destroy tweens meanwhile.
    std::vector<Handle<Tweener>> snapshot_;
};

}  // namespace engine
