#pragma once
// A colour button of the mixing game: in the upper or lower row it chooses that row's colour
// (and shows its mark); an additional one adds the third blob.
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class SpriteWidget;
class Object;
}  // namespace engine

namespace paint_photo {

enum class Mode3_SelectColor_Type { Up = 0, Down = 1, Additional = 2 };

class Mode3_SelectColor : public engine::Component {
public:
    glm::vec4 color{1};
    Mode3_SelectColor_Type type = Mode3_SelectColor_Type::Up;
    engine::Handle<engine::SpriteWidget> sprite;
    engine::Handle<engine::Object> activeColorSprite;

    void OnClick() { SetThisColor(); }
    void SetThisColor();
    void Deselect();
    void Select();
    // The button wears its colour.
    void UpdateColor();
};

// A colour button of plain painting: the brush takes its colour at half alpha.
class ColorValue : public engine::Component {
public:
    static constexpr float kAlpha = 0.5f;
    glm::vec4 color{0, 0, 0, 1};
    void OnPress();
};

}  // namespace paint_photo
