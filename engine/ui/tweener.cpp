/*
 * Moves a factor between 0 and 1 over time and passes it through the curve to the derived class's
 * Apply. Awake registers the tween with the world's tween system, whose calls to Advance use up
 * the delay first and then move the factor. Sample is the one place where the factor is stored and
 * applied.
 */
#include "engine/ui/tweener.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/scalar.h"
#include "engine/ui/tween_system.h"

namespace engine {

void Tweener::Awake() {
    TweenSystem::Of(world()).Register(*this);
}

// The factor stays where it is, so a tween turned round midway runs back from there.
void Tweener::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    SetEnabled(true);
    // Nothing to wait for: the end is reached now, not a frame later.
    if (duration <= 0 && delay <= 0 && style == TweenStyle::Once && isActiveAndEnabled()) Finish();
}

void Tweener::ResetToBeginning() {
    // Makes the next Advance load the delay again.
    started_ = false;
    Sample(direction_ > 0 ? 0.0f : 1.0f);
}

void Tweener::Restart() {
    direction_ = 1;
    ResetToBeginning();
    PlayForward();
}

void Tweener::Sample(float factor) {
    if (std::isnan(factor)) return;
    factor_ = Clamp01(factor);
    Apply(curve.Evaluate(factor_));
}

void Tweener::Advance(const Time& time) {
    if (!isActiveAndEnabled()) return;
    float delta = ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
    if (!started_) {
        started_ = true;
        delayLeft_ = std::max(0.0f, delay);
    }
    if (delayLeft_ > 0) {
        // Time beyond the delay still counts: with 0.1 s of delay left and a step of 0.25 s, 0.15
        // s goes into the factor.
        const float waited = std::min(delayLeft_, delta);
        delayLeft_ -= waited;
        delta -= waited;
        if (delayLeft_ > 0) return;
    }
    if (duration <= 0) {
        if (style == TweenStyle::Once)
            Finish();
        else
            Sample(direction_ > 0 ? 1.0f : 0.0f);
        return;
    }
    float f = factor_ + static_cast<float>(direction_) * delta / duration;
    switch (style) {
        case TweenStyle::Once:
            if (direction_ > 0 ? f >= 1.0f : f <= 0.0f) {
                Finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            // Wraps in both directions: 1.25 becomes 0.25, and -0.25 becomes 0.75.
            f -= std::floor(f);
            break;
        case TweenStyle::PingPong:
            // Reflect off each end as often as the step crossed one.
            while (f > 1.0f || f < 0.0f) {
                // For example 2.3 reflects to -0.3 and then to 0.3, turning the direction twice.
                f = f > 1.0f ? 2.0f - f : -f;
                direction_ = -direction_;
            }
            break;
    }
    Sample(f);
}

void Tweener::Finish() {
    Sample(direction_ > 0 ? 1.0f : 0.0f);
    // Disabled before the event, so a handler that plays the tween again is not switched off
    // afterwards.
    SetEnabled(false);
    onFinished.Raise();
}

std::vector<Tweener*> Tweener::InGroup(const Object& object, int group) {
    std::vector<Tweener*> found;
    for (Tweener* t : object.GetComponents<Tweener>()) {
        if (t->tweenGroup == group) found.push_back(t);
    }
    return found;
}

}  // namespace engine
