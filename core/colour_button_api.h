#pragma once
// A colour button of the mixing game as its loader fills it: the loader gives it a colour and a
// row, the button wears the colour. paint_photo::Mode3_SelectColor implements it (its press
// belongs to the painter); the catalogue's colour loader (catalogue::Optim_Mode3) fills it and
// hands its Up and Down buttons to the painter's rows through core::PainterApi.
#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace core {

// Up buttons choose the upper blob's colour, Down ones the lower's; Additional ones add a third
// blob and sit on neither row.
enum class Mode3_SelectColor_Type { Up = 0, Down = 1, Additional = 2 };

class ColourButtonApi : public engine::Component {
public:
    glm::vec4 color{1};
    Mode3_SelectColor_Type type = Mode3_SelectColor_Type::Up;

    // The button wears its colour.
    virtual void UpdateColor() = 0;
};

}  // namespace core
