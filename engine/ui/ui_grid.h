#pragma once
// Lays out the direct children of its object in cells. Horizontal fills a row left to right and
// starts the next row below after maxPerLine cells; Vertical fills a column top to bottom and
// starts the next column to the right. The first cell is at the object's origin. Hidden children
// take no cell when hideInactive is set. Enabling the grid lays it out again before the frame's
// late steps, after the children made meanwhile exist; Reposition does it at once.
#include "engine/core/component.h"

namespace engine {

enum class GridArrangement { Horizontal, Vertical };

class UIGrid : public Component {
public:
    GridArrangement arrangement = GridArrangement::Horizontal;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    int maxPerLine = 0;  // 0: one line
    bool hideInactive = true;

    void OnEnable() override { repositionPending_ = true; }
    void LateUpdate() override;
    void Reposition();

private:
    bool repositionPending_ = false;
};

}  // namespace engine
