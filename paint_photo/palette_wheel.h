#pragma once
// The colour circle of plain painting: pressing or dragging on it gives the brush the colour of
// the picture under the finger. Its transparent corners pick nothing.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>

#include "engine/core/handle.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/widget.h"

namespace engine {
class Texture2D;
}

namespace paint_photo {

class PaletteWheel : public engine::Component, public engine::TouchReceiver {
public:
    static constexpr float kMinAlpha = 0.8f;

    std::shared_ptr<engine::Texture2D> wheelTexture;
    // Wears the colour picked.
    engine::Handle<engine::Widget> colorIcon;

    void OnPress(const engine::UITouch& touch) override { PickAt(touch.position); }
    bool TakesDrags() const override { return true; }
    void OnDrag(const engine::UITouch& touch) override { PickAt(touch.position); }

    // At a point in UI units; true when the brush took a colour.
    bool PickAt(glm::vec2 uiPoint);
};

}  // namespace paint_photo
