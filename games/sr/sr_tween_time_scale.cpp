/*
 * Keeps the latest SR_TweenTimeScale to wake reachable through Instance, replacing any earlier one
 * there.
 */
#include "games/sr/sr_tween_time_scale.h"

#include "engine/core/instance.h"

namespace sr {

SR_TweenTimeScale* SR_TweenTimeScale::Instance() {
    return engine::Instance<SR_TweenTimeScale>::Get();
}

void SR_TweenTimeScale::Awake() {
    engine::Instance<SR_TweenTimeScale>::Set(this);
}

}  // namespace sr
