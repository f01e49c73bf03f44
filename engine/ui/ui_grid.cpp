/*
 * Places the direct children in cells by counting the ones that take part, either on request or in
 * the next late update after enabling.
 */
#include "engine/ui/ui_grid.h"

#include <climits>

#include "engine/core/object.h"

namespace engine {

void UIGrid::LateUpdate() {
    if (!repositionPending_) return;
    repositionPending_ = false;
    Reposition();
}

void UIGrid::Reposition() {
    // With no limit, the division below gives 0 for every index, which keeps all on one line.
    const int perLine = maxPerLine > 0 ? maxPerLine : INT_MAX;
    int index = 0;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        Object* child = gameObject().child(i);
        if (hideInactive && !child->activeSelf()) continue;
        // With 3 per line, index 4 is the second cell of the second line.
        const int along = index % perLine;
        const int across = index / perLine;
        const int column = arrangement == GridArrangement::Horizontal ? along : across;
        const int row = arrangement == GridArrangement::Horizontal ? across : along;
        const float z = child->transform().localPosition().z;
        child->transform().SetLocalPosition(
            {static_cast<float>(column) * cellWidth, -static_cast<float>(row) * cellHeight, z});
        ++index;
    }
}

}  // namespace engine
