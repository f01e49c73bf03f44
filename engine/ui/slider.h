#pragma once
// A slider: a value from 0 to 1 that the player sets by pressing or dragging along the slider's
// rectangle. A value set from code does not notify; only the player's press or drag raises
// onChange. With two or more steps the value snaps to them (steps 3: 0, 0.5, 1). The foreground
// sprite's fill amount and the thumb's position follow the value.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/touch_receiver.h"

namespace engine {

enum class SliderDirection { Horizontal, Vertical };

class Slider : public Widget, public TouchReceiver {
public:
    SliderDirection direction = SliderDirection::Horizontal;
    int numberOfSteps = 0;
    Handle<SpriteWidget> foreground;
    Handle<Object> thumb;

    Event<float> onChange;

    void Start() override { Show(); }

    float value() const { return value_; }
    void SetValue(float value);

    void OnPress(const UITouch& touch) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const UITouch& touch) override;

private:
    void SetFromTouch(const UITouch& touch);
    float Snap(float value) const;
    void Show();

    float value_ = 0.0f;
};

}  // namespace engine
