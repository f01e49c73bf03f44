/*
 * Turns the amount given by the base tween into a property value by mixing "from" and "to", and
 * writes it to the transform or to a widget. Transform tweens write directly. Widget tweens look
 * up their target through a cached handle on each apply and skip the write when there is none.
 */
#include "engine/ui/tweens.h"

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace engine {
namespace {

// The amount is not clamped, so an overshooting curve passes the end: from 10 to 20 at 1.2 gives
// 22.
template <class T>
T Mix(const T& a, const T& b, float amount) {
    return a + (b - a) * amount;
}

template <class W>
W* FindTarget(const Component& tween, Handle<W>& cached, bool& warned, const char* kind) {
    // An empty handle is looked up again on each call, so a widget added later is still found; the
    // warned flag, kept per tween, limits the log to one message.
    if (!cached) cached = tween.gameObject().GetComponent<W>();
    if (!cached && !warned) {
        warned = true;
        log::Warning(std::string(kind) + " on \"" + tween.gameObject().name() +
                     "\" has no widget to drive");
    }
    return cached.get();
}

}  // namespace

glm::vec3 TweenPosition::value() const {
    return transform().localPosition();
}
void TweenPosition::Apply(float amount) {
    transform().SetLocalPosition(Mix(from, to, amount));
}

glm::vec3 TweenScale::value() const {
    return transform().localScale();
}
void TweenScale::Apply(float amount) {
    transform().SetLocalScale(Mix(from, to, amount));
}

glm::vec3 TweenRotation::value() const {
    return transform().localEulerAngles();
}
void TweenRotation::Apply(float amount) {
    // The angles are mixed as numbers: 0 to 720 at 0.25 sets 180, half a turn.
    transform().SetLocalEulerAngles(Mix(from, to, amount));
}

Widget* TweenAlpha::target() {
    return FindTarget(*this, widget_, warned_, "TweenAlpha");
}
float TweenAlpha::value() const {
    return widget_ ? widget_->alpha() : from;
}
void TweenAlpha::Apply(float amount) {
    if (Widget* w = target()) w->SetAlpha(Mix(from, to, amount));
}

Widget* TweenColor::target() {
    return FindTarget(*this, widget_, warned_, "TweenColor");
}
glm::vec4 TweenColor::value() const {
    return widget_ ? widget_->color : from;
}
void TweenColor::Apply(float amount) {
    if (Widget* w = target()) w->color = Mix(from, to, amount);
}

SpriteWidget* TweenFill::target() {
    return FindTarget(*this, sprite_, warned_, "TweenFill");
}
float TweenFill::value() const {
    return sprite_ ? sprite_->fillAmount() : from;
}
void TweenFill::Apply(float amount) {
    if (SpriteWidget* s = target()) s->SetFillAmount(Mix(from, to, amount));
}

}  // namespace engine
