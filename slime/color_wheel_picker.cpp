/*
 * Turns a touch into a colour. PickAt measures the touch from the wheel's centre, PixelAt maps
 * that offset to a texel, and a pixel that is opaque enough becomes _colorValue, tints the icon
 * and goes to the game. Presses and drags take the same path, so the colour follows the finger.
 */
#include "slime/color_wheel_picker.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/texture2d.h"
#include "slime/zod_game.h"

namespace slime {

void ColorWheelPicker::OnPress(const engine::UITouch& touch) {
    PickAt(touch.position);
}

void ColorWheelPicker::OnDrag(const engine::UITouch& touch) {
    PickAt(touch.position);
}

glm::vec4 ColorWheelPicker::PixelAt(glm::vec2 offset) const {
    const auto* wheel = gameObject().GetComponent<engine::Widget>();
    if (!ColorTexture || !wheel || wheel->size.x <= 0 || wheel->size.y <= 0) return glm::vec4(0);
    // UI units per texel: the wheel may be drawn at any size.
    const glm::vec2 scale = wheel->size / glm::vec2(ColorTexture->width(), ColorTexture->height());
    // For a wheel 200 units wide showing a 100-texel picture, scale is 2, so an offset of 30 gives
    // 30 / 2 + 50 = texel 65.
    const int x = static_cast<int>(std::floor(offset.x) / scale.x) + ColorTexture->width() / 2;
    const int y = static_cast<int>(std::floor(offset.y) / scale.y) + ColorTexture->height() / 2;
    // Reads past the edge would wrap or clamp onto the rim's colour.
    if (x < 0 || y < 0 || x >= ColorTexture->width() || y >= ColorTexture->height()) {
        engine::log::Debug("ColorWheelPicker: a touch beyond the wheel's picture picks nothing");
        return glm::vec4(0);
    }
    return ColorTexture->GetPixel(x, y);
}

bool ColorWheelPicker::PickAt(glm::vec2 uiPoint) {
    const auto* wheel = gameObject().GetComponent<engine::Widget>();
    if (!wheel) return false;
    const engine::UIRect rect = wheel->uiRect();
    const glm::vec2 centre = (rect.min + rect.max) * 0.5f;
    const glm::vec4 pixel = PixelAt(uiPoint - centre);
    // Copied before the alpha test, so a touch that picks nothing also sets lastColorValue to the
    // current colour.
    lastColorValue = _colorValue;
    // PixelAt reports a missing picture, an empty wheel or a point outside as alpha 0, so those
    // cases end here too.
    if (pixel.a < kMinAlpha) return false;
    _colorValue = pixel;
    // Only the colour is taken over; the icon keeps its own alpha.
    if (colorIcon) colorIcon->color = glm::vec4(glm::vec3(_colorValue), colorIcon->color.a);
    if (ZodGame* game = ZodGame::Instance()) game->ChangeColorRirud(_colorValue);
    return true;
}

}  // namespace slime
