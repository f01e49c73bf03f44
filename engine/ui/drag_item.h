#pragma once
// Drag and drop: a drag item follows the finger; released over a drop surface (found by hit
// testing beneath the item), the surface gets onDrop and the item onDropped; released anywhere
// else it goes back to where the drag started.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/touch_receiver.h"

namespace engine {

class DropSurface;

class DragItem : public Component, public TouchReceiver {
public:
    bool returnWhenNotDropped = true;
    Event<DropSurface&> onDropped;

    bool TakesDrags() const override { return true; }
    void OnDragStart(const UITouch&) override;
    void OnDrag(const UITouch& touch) override;
    void OnDragEnd(const UITouch& touch) override;

    bool dragging() const { return dragging_; }

private:
    friend class DropSurface;

    glm::vec3 startPosition_{0.0f};
    bool dragging_ = false;
    bool dropped_ = false;
};

class DropSurface : public Component, public TouchReceiver {
public:
    Event<DragItem&> onDrop;
    void OnDrop(Object& dragged) override;
};

}  // namespace engine
