/*
 * Publishes the component as its type's shared instance in Awake, so Instance() has it only after
 * that.
 */
#include "games/slime_road/radaz_ezuv_tween_time_scale.h"

#include "engine/core/instance.h"

namespace slime_road {

RadazEzuv_TweenTimeScale* RadazEzuv_TweenTimeScale::Instance() {
    return engine::Instance<RadazEzuv_TweenTimeScale>::Get();
}

void RadazEzuv_TweenTimeScale::Awake() {
    engine::Instance<RadazEzuv_TweenTimeScale>::Set(this);
}

}  // namespace slime_road
