#pragma once
// A picture on the UI. Simple stretches it over the rectangle; Sliced keeps the sprite's slice
// borders unscaled (a pixel of border is a UI unit) and stretches the middle; Filled shows only the
// fill amount of it, growing horizontally, vertically or around the centre. A gradient multiplies a
// top and a bottom colour into the tint. With a mask the picture shows only where the mask is
// white: the mask is stretched over the widget's rectangle and its red channel times its alpha
// is how much of the picture shows.
#include <glm/glm.hpp>
#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/widget.h"

namespace engine {

enum class SpriteDrawType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical, Radial360 };

class SpriteWidget : public Widget {
public:
    // None draws nothing.
    std::shared_ptr<Sprite> sprite;
    SpriteDrawType type = SpriteDrawType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    // Horizontal fills grow from the left, vertical from the bottom, radial clockwise from the top;
    // inverted they grow from the other side (counter-clockwise).
    bool invertFill = false;
    bool gradient = false;
    glm::vec4 gradientTop{1.0f};
    glm::vec4 gradientBottom{1.0f};
    // None shows the whole picture.
    std::shared_ptr<Texture2D> mask;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a NaN leaves the amount as it was.
    void SetFillAmount(float amount);

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
