#pragma once
// Components that react to UI touches derive from TouchReceiver as well as Component. The router
// calls every enabled receiver on the object that was hit: press and release always come in
// pairs, click follows a release over the same object that did not travel far, and drags go to
// the pressed object's receivers that take drags, or else to the nearest parent's (so dragging a
// button in a scroll view scrolls the view).
#include <glm/glm.hpp>

namespace engine {

class Object;

struct UITouch {
    int fingerId = 0;
    glm::vec2 screenPosition{0.0f};  // pixels
    glm::vec2 position{0.0f};        // UI units
    glm::vec2 delta{0.0f};           // UI units since the last frame
};

class TouchReceiver {
public:
    virtual ~TouchReceiver() = default;
    virtual void OnPress(const UITouch&) {}
    virtual void OnRelease(const UITouch&) {}
    virtual void OnClick(const UITouch&) {}
    virtual bool TakesDrags() const { return false; }
    virtual void OnDragStart(const UITouch&) {}
    virtual void OnDrag(const UITouch&) {}
    virtual void OnDragEnd(const UITouch&) {}
    // The dragged object was released over this one.
    virtual void OnDrop(Object& /*dragged*/) {}
    // The mouse pointer entered or left the object with no button held.
    virtual void OnHover(bool) {}
    // The object became (or stopped being) the one last pressed, which receives typed text.
    virtual void OnSelect(bool) {}
};

}  // namespace engine
