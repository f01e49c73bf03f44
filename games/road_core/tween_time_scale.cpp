/*
 * Moves the world's time scale steadily from one value to another, a step a frame. PlayTween sets
 * the start, Update advances it until the target is reached, and Stop restores normal speed if a
 * tween is still running.
 */
#include "games/road_core/tween_time_scale.h"

#include "engine/core/world.h"

namespace road_core {

float TimeScaleStep(float value, float valueTo, float speed, float deltaTime, bool& done) {
    const bool up = value < valueTo;
    value += (up ? speed : -speed) * deltaTime;
    // From 0.2 toward 1 at speed 0.5, a frame of 0.1 gives 0.25. Equal values count as downward
    // and finish at once.
    done = up ? value >= valueTo : value <= valueTo;
    return done ? valueTo : value;
}

void TweenTimeScale::PlayTween(float from, float to, float tweenSpeed) {
    valueFrom = from;
    valueTo = to;
    speed = tweenSpeed;
    isUp = from < to;
    curTimeScale = from;
    isActive = true;
    world().time().timeScale = from;
}

void TweenTimeScale::Stop() {
    // A finished tween must not reset a time scale that something else has set since.
    if (!isActive) return;
    isActive = false;
    curTimeScale = 1;
    world().time().timeScale = 1;
}

void TweenTimeScale::Update() {
    if (!isActive) return;
    bool done = false;
    curTimeScale = TimeScaleStep(curTimeScale, valueTo, speed, world().time().deltaTime, done);
    if (done) isActive = false;
    world().time().timeScale = curTimeScale;
}

void TweenTimeScale::OnDisable() {
    Stop();
}

void TweenTimeScale::OnDestroy() {
    Stop();
}

}  // namespace road_core
