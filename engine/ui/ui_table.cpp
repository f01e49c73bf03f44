/*
 * Measures each kept child by the bounds of its widgets, takes the largest width per column and
 * height per row, then shifts the children into their cells. Enabling only sets a flag, which the
 * next LateUpdate clears before laying out; a direct call to Reposition leaves the flag alone. All
 * measuring is in the table's space, where rows run down into negative y.
 */
#include "engine/ui/ui_table.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

// The child's widgets' bounds in the table's space; a child without widgets is a point.
UIRect Bounds(const Transform& table, Object& child) {
    const glm::vec2 origin(table.InverseTransformPoint(child.transform().position()));
    UIRect r{origin, origin};
    bool any = false;
    for (const Widget* w : child.GetComponentsInChildren<Widget>()) {
        for (const glm::vec3& corner : w->corners()) {
            const glm::vec2 p(table.InverseTransformPoint(corner));
            // The first corner replaces the starting point, so a child's origin does not widen the
            // bounds when its widgets lie away from it.
            r.min = any ? glm::min(r.min, p) : p;
            r.max = any ? glm::max(r.max, p) : p;
            any = true;
        }
    }
    return r;
}

}  // namespace

void UITable::LateUpdate() {
    if (!repositionPending_) return;
    repositionPending_ = false;
    Reposition();
}

void UITable::Reposition() {
    std::vector<Object*> cells;
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        Object* child = gameObject().child(i);
        if (!hideInactive || child->activeSelf()) cells.push_back(child);
    }
    if (cells.empty()) return;
    const size_t perRow = columns > 0 ? static_cast<size_t>(columns) : cells.size();
    // Rounds up so a part-filled last row counts: 7 cells at 3 per row give (7 + 2) / 3 = 3. The
    // return on no cells keeps perRow above zero.
    const size_t rows = (cells.size() + perRow - 1) / perRow;
    std::vector<UIRect> bounds;
    std::vector<float> widths(perRow, 0.0f), heights(rows, 0.0f);
    for (size_t i = 0; i < cells.size(); ++i) {
        bounds.push_back(Bounds(transform(), *cells[i]));
        widths[i % perRow] = std::max(widths[i % perRow], bounds.back().size().x);
        heights[i / perRow] = std::max(heights[i / perRow], bounds.back().size().y);
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        const size_t column = i % perRow;
        const size_t row = i / perRow;
        float left = padding.x;
        // With widths 100 and 50 and padding.x 5, column 2 starts at 5 + 110 + 60 = 175.
        for (size_t c = 0; c < column; ++c) left += widths[c] + 2 * padding.x;
        float top = -padding.y;
        for (size_t r = 0; r < row; ++r) top -= heights[r] + 2 * padding.y;
        // Move the cell so its bounds' top left lands on the cell's top left.
        Transform& t = cells[i]->transform();
        const glm::vec3 local = t.localPosition();
        const glm::vec2 shift(left - bounds[i].min.x, top - bounds[i].max.y);
        t.SetLocalPosition(local + glm::vec3(shift, 0.0f));
    }
}

}  // namespace engine
