#pragma once
// The colour wheel of the colour panel: pressing or dragging on it picks the colour of the
// picture under the finger, tints the icon beside it and recolours the slime. Touches on the
// transparent corners, or beyond the picture's edge, leave the colour as it was.
#include <glm/glm.hpp>
#include <memory>

#include "engine/core/handle.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/widget.h"

namespace engine {
class Texture2D;
}

namespace slime {

class ColorWheelPicker : public engine::Component, public engine::TouchReceiver {
public:
    // Below this alpha a pixel is the wheel's soft edge or its background, not a colour.
    static constexpr float kMinAlpha = 0.8f;

    // The wheel's picture; the widget on this object shows it, any size.
    std::shared_ptr<engine::Texture2D> ColorTexture;
    engine::Handle<engine::Widget> colorIcon;
    glm::vec4 _colorValue{1};
    glm::vec4 lastColorValue{1};

    void OnPress(const engine::UITouch& touch) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const engine::UITouch& touch) override;

    // Picks at a point in UI units; true when the colour changed.
    bool PickAt(glm::vec2 uiPoint);
    // The pixel of ColorTexture at an offset in UI units from the wheel's centre; transparent
    // outside the picture.
    glm::vec4 PixelAt(glm::vec2 offset) const;
};

}  // namespace slime
