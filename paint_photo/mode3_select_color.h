#pragma once
// A colour button of the mixing game: in the upper or lower row it chooses that row's colour
// (and shows its mark); an additional one adds the third blob.
#include <glm/vec4.hpp>

#include "core/colour_button_api.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteWidget;
class Object;
}  // namespace engine

namespace paint_photo {

using core::Mode3_SelectColor_Type;

// Its colour and row are given by the catalogue's colour loader.
class Mode3_SelectColor : public core::ColourButtonApi {
public:
    engine::Handle<engine::SpriteWidget> sprite;
    engine::Handle<engine::Object> activeColorSprite;

    void OnClick() { SetThisColor(); }
    void SetThisColor();
    void Deselect();
    void Select();
    void UpdateColor() override;
};

// A colour button of plain painting: the brush takes its colour at half alpha.
class ColorValue : public engine::Component {
public:
    static constexpr float kAlpha = 0.5f;
    glm::vec4 color{0, 0, 0, 1};
    void OnPress();
};

}  // namespace paint_photo
