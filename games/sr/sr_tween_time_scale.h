#pragma once
// The game's slow motion, the road core's: nothing in SR starts it, but a restart or leaving the
// game always puts time back to normal speed through it.
#include "games/road_core/tween_time_scale.h"

namespace sr {

class SR_TweenTimeScale : public road_core::TweenTimeScale {
public:
    static SR_TweenTimeScale* Instance();
    void Awake() override;
};

}  // namespace sr
