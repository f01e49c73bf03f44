#pragma once
// Lays out the direct children of its object in a table whose cells are as large as the children's
// widgets: each column as wide as its widest cell, each row as high as its highest, with padding
// around every cell. columns 0 puts every child in one row. The table's top left is at the
// object's origin. Like the grid it lays out again when enabled; Reposition does it at once.
#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace engine {

class UITable : public Component {
public:
    int columns = 0;
    glm::vec2 padding{0.0f};
    bool hideInactive = true;

    void OnEnable() override { repositionPending_ = true; }
    void LateUpdate() override;
    void Reposition();

private:
    bool repositionPending_ = false;
};

}  // namespace engine
