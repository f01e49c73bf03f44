#pragma once
// A button: press, release and click events, and the picture of its state on a sprite widget
// (the one on its object unless another is set). Needs a hit area to take touches; a button that
// is not enabled still takes them (nothing beneath it gets them) but raises nothing.
#include <memory>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/touch_receiver.h"

namespace engine {

enum class ButtonState { Normal, Hover, Pressed, Disabled };

class Button : public Component, public TouchReceiver {
public:
    Handle<SpriteWidget> target;
    // Missing pictures fall back to the normal one.
    std::shared_ptr<Sprite> normalSprite, hoverSprite, pressedSprite, disabledSprite;

    Event<> onPress;
    Event<> onRelease;
    Event<> onClick;

    void Awake() override;
    void OnDisable() override;

    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool enabled);
    // Sets the normal picture and shows it when the button is in its normal state.
    void SetNormalSprite(std::shared_ptr<Sprite> picture);
    ButtonState state() const { return state_; }

    void OnPress(const UITouch&) override;
    void OnRelease(const UITouch&) override;
    void OnClick(const UITouch&) override;
    void OnHover(bool over) override;

private:
    void SetState(ButtonState state);

    bool isEnabled_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    ButtonState state_ = ButtonState::Normal;
};

}  // namespace engine
