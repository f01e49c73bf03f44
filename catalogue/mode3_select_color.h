#pragma once
// A colour of the mixing game's palette: its swatch shows the colour, its marker shows while it is
// the chosen one. Up colours go in the palette's top row, Down colours in the bottom row,
// Additional ones in neither.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/sprite_widget.h"

namespace catalogue {

enum class Mode3_SelectColor_Type { Up = 0, Down = 1, Additional = 2 };

class Mode3_SelectColor final : public engine::Component {
public:
    glm::vec4 color{1};
    Mode3_SelectColor_Type type = Mode3_SelectColor_Type::Up;
    engine::Handle<engine::SpriteWidget> sprite;
    engine::Handle<engine::Object> marker;

    // The swatch shows the colour.
    void UpdateColor();
};

}  // namespace catalogue
