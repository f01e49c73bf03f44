#pragma once
// How a catalogue page lays out its grid: where the grid sits, which way it fills, its cells and
// how many cells make a line.
#include <glm/glm.hpp>

#include "engine/ui/ui_grid.h"

namespace catalogue {

struct UIGridSettings {
    glm::vec2 positionGrid{0};
    engine::GridArrangement arrangement = engine::GridArrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int rowLimit = 2;
};

}  // namespace catalogue
