#pragma once
// A tween moves one property of its object from a start value to an end value over a duration.
// Its factor runs from 0 to 1: playing forward moves it toward 1, playing in reverse toward 0,
// and ResetToBeginning puts it at the start of the current direction (0 forward, 1 reverse). The
// curve maps the factor to the amount of the way from "from" to "to".
//
// A tween is enabled while it plays: an enabled tween plays, and one that reaches its end (style
// Once) disables itself and raises onFinished once. A zero duration reaches the end at once. A
// disabled tween (or one on a hidden object) stands still and never notifies. Delay counts from
// the first advance after a start or reset. UI tweens run on real time by default, so they go on
// while the game is paused (time scale 0).
//
// Several tweens on one object are told apart by their group number.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/math/animation_curve.h"

namespace engine {

struct Time;

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    TweenStyle style = TweenStyle::Once;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;

    Event<> onFinished;

    void Awake() override;

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // The factor at the start of the current direction, applied; the delay counts again.
    void ResetToBeginning();
    // From the beginning, forward.
    void Restart();

    float factor() const { return factor_; }
    bool forward() const { return direction_ > 0; }
    // Puts the factor (clamped to [0, 1]) and applies it, without finishing or notifying.
    void Sample(float factor);

    // Advanced by the tween system each frame.
    void Advance(const Time& time);

    // The tweens on an object in a group, of any kind or of one kind.
    static std::vector<Tweener*> InGroup(const Object& object, int group);
    template <class T>
    static T* Find(const Object& object, int group);

protected:
    // Applies the curved amount (usually 0 … 1, beyond for overshooting curves).
    virtual void Apply(float amount) = 0;

private:
    void Finish();

    float factor_ = 0.0f;
    int direction_ = 1;
    bool started_ = false;
    float delayLeft_ = 0.0f;
};

template <class T>
T* Tweener::Find(const Object& object, int group) {
    for (T* t : object.GetComponents<T>()) {
        if (t->tweenGroup == group) return t;
    }
    return nullptr;
}

}  // namespace engine
