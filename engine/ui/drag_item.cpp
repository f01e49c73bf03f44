/*
 * Moves a dragged object with the touch and returns it at the end, unless OnDrop() has marked it
 * as dropped by then.
 */
#include "engine/ui/drag_item.h"

#include "engine/core/object.h"

namespace engine {

void DragItem::OnDragStart(const UITouch&) {
    startPosition_ = transform().position();
    dragging_ = true;
    // Cleared for the new drag, or an earlier drop would keep the item from returning.
    dropped_ = false;
}

void DragItem::OnDrag(const UITouch& touch) {
    transform().SetPosition(transform().position() + glm::vec3(touch.delta, 0.0f));
}

void DragItem::OnDragEnd(const UITouch&) {
    dragging_ = false;
    if (!dropped_ && returnWhenNotDropped) transform().SetPosition(startPosition_);
}

void DropSurface::OnDrop(Object& dragged) {
    DragItem* item = dragged.GetComponent<DragItem>();
    if (!item) return;
    item->dropped_ = true;
    onDrop.Raise(*item);
    item->onDropped.Raise(*this);
}

}  // namespace engine
