/*
 * Turns touch and hover callbacks into a button state, the matching picture on the target widget,
 * and events. The handlers update the pressed and hovered flags, then SetState applies the
 * picture, and events are raised last, so listeners see the new state.
 */
#include "engine/ui/button.h"

#include "engine/core/object.h"

namespace engine {

void Button::Awake() {
    // The target is found first because the normal picture is taken from it.
    if (!target) target = gameObject().GetComponent<SpriteWidget>();
    if (!normalSprite && target) normalSprite = target->sprite;
}

void Button::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    SetState(isEnabled_ ? ButtonState::Normal : ButtonState::Disabled);
}

void Button::SetIsEnabled(bool enabled) {
    isEnabled_ = enabled;
    // Drops a press in progress, so its later release raises nothing.
    if (!enabled) pressed_ = false;
    SetState(!enabled   ? ButtonState::Disabled
             : hovered_ ? ButtonState::Hover
                        : ButtonState::Normal);
}

void Button::SetNormalSprite(std::shared_ptr<Sprite> picture) {
    normalSprite = std::move(picture);
    SetState(state_);
}

void Button::OnPress(const UITouch&) {
    if (!isEnabled_) return;
    pressed_ = true;
    SetState(ButtonState::Pressed);
    onPress.Raise();
}

void Button::OnRelease(const UITouch&) {
    if (!isEnabled_ || !pressed_) return;
    pressed_ = false;
    SetState(hovered_ ? ButtonState::Hover : ButtonState::Normal);
    onRelease.Raise();
}

void Button::OnClick(const UITouch&) {
    if (isEnabled_) onClick.Raise();
}

void Button::OnHover(bool over) {
    // Recorded even while pressed or disabled, so that OnRelease and SetIsEnabled can choose
    // between Hover and Normal.
    hovered_ = over;
    if (isEnabled_ && !pressed_) SetState(over ? ButtonState::Hover : ButtonState::Normal);
}

void Button::SetState(ButtonState state) {
    state_ = state;
    SpriteWidget* sprite = target.get();
    if (!sprite) return;
    // States without their own picture fall back to the normal one.
    const std::shared_ptr<Sprite>* picture = &normalSprite;
    if (state == ButtonState::Hover && hoverSprite) picture = &hoverSprite;
    if (state == ButtonState::Pressed && pressedSprite) picture = &pressedSprite;
    if (state == ButtonState::Disabled && disabledSprite) picture = &disabledSprite;
    if (*picture) sprite->sprite = *picture;
}

}  // namespace engine
