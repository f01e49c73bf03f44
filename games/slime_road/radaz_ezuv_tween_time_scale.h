#pragma once
// The game's slow motion, started when a crystal ring is taken in the air.
#include "games/road_core/tween_time_scale.h"

namespace slime_road {

class RadazEzuv_TweenTimeScale : public road_core::TweenTimeScale {
public:
    static RadazEzuv_TweenTimeScale* Instance();
    void Awake() override;
};

}  // namespace slime_road
