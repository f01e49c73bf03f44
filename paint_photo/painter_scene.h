#pragma once
// Builds the painter into a scene: its canvas on a quad under the slime, the blobs' places, the
// mode-3 material, and its screens under the UI root (plain painting's palette with its tools,
// the colour circle and the width slider; the mixing game's rows, start button and third-colour
// picker). Everything stays hidden until OpenPainter.
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "core/colour_button_api.h"
#include "core/page_loader_api.h"

namespace engine {
class Object;
class UIGrid;
class World;
}  // namespace engine

namespace paint_photo {

class PainterGame;

// A row of the mixing game's colours as the painter lays it out: its colours and their kind, the
// swatch template its buttons are made from, buttons per line, the cell's width and where in
// the row's object the first cell lies.
struct ColourRow {
    std::vector<glm::vec4> colours;
    core::Mode3_SelectColor_Type type = core::Mode3_SelectColor_Type::Up;
    std::string buttonTemplate;
    int perLine = 8;
    float cell = 84;
    glm::vec2 firstCell{0};
};

// Adds the loader that fills the row's grid with its colours (the catalogue's colour loader).
using ColourLoaderMaker =
    std::function<core::PageLoaderApi*(engine::UIGrid& grid, const ColourRow& row)>;

struct PainterPlacement {
    // The canvas lies on this object's local x-y plane, centred, `quadSize` across: the slime's
    // sheet, whose UVs cover the same rectangle.
    engine::Object* surfaceParent = nullptr;
    glm::vec2 quadSize{1, 1};
    // Without it the mixing game's rows stay empty (logged).
    ColourLoaderMaker addColourLoader;
};

PainterGame* BuildPainter(engine::World& world, engine::Object& uiRoot,
                          const PainterPlacement& placement);

}  // namespace paint_photo
