/*
 * Turns touches and values set from code into one snapped value_ and passes it to the fill sprite
 * and the thumb through Show().
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/math/scalar.h"

namespace engine {

void Slider::SetValue(float value) {
    if (std::isnan(value)) return;
    value_ = Snap(Clamp01(value));
    Show();
}

void Slider::OnPress(const UITouch& touch) {
    SetFromTouch(touch);
}
void Slider::OnDrag(const UITouch& touch) {
    SetFromTouch(touch);
}

void Slider::SetFromTouch(const UITouch& touch) {
    const glm::vec3 local = transform().InverseTransformPoint({touch.position, 0.0f});
    const UIRect r = localRect();
    const float along = direction == SliderDirection::Horizontal
                            ? InverseLerp(r.min.x, r.max.x, local.x)
                            : InverseLerp(r.min.y, r.max.y, local.y);
    const float next = Snap(along);
    // Compared after snapping, so moving within a step raises nothing: with 3 steps, 0.3 and 0.6
    // both become 0.5.
    if (next == value_) return;
    value_ = next;
    Show();
    // Raised last, so handlers find the value and the visuals already updated.
    onChange.Raise(value_);
}

float Slider::Snap(float value) const {
    // One step would divide by zero below.
    if (numberOfSteps < 2) return value;
    const float last = static_cast<float>(numberOfSteps - 1);
    // With 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5.
    return std::round(value * last) / last;
}

void Slider::Show() {
    if (SpriteWidget* fill = foreground.get()) fill->SetFillAmount(value_);
    if (Object* knob = thumb.get()) {
        const UIRect r = localRect();
        const glm::vec3 at = direction == SliderDirection::Horizontal
                                 ? glm::vec3(Lerp(r.min.x, r.max.x, value_), r.center().y, 0)
                                 : glm::vec3(r.center().x, Lerp(r.min.y, r.max.y, value_), 0);
        knob->transform().SetPosition(transform().TransformPoint(at));
    }
}

}  // namespace engine
