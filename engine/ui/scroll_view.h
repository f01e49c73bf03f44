#pragma once
// A scroll view: a clipping panel whose content (a child object) the player drags. Drags on the
// view's own hit area and drags bubbling up from the buttons inside it move the content along the
// allowed axes; on release it coasts with momentum, and content dragged past its bounds springs
// back. ResetPosition puts the content back at its start, aligned by the content pivot.
#include "engine/core/handle.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/ui_panel.h"

namespace engine {

enum class ScrollMovement { Horizontal, Vertical, Both };

class ScrollView : public UIPanel, public TouchReceiver {
public:
    ScrollMovement movement = ScrollMovement::Vertical;
    Handle<Object> content;
    // Which corner or edge of the content meets the same one of the view at rest: (0, 1) top
    // left, (0, 0.5) left, (0.5, 0.5) centre.
    glm::vec2 contentPivot{0.0f, 1.0f};
    // Share of the speed kept after one second of coasting.
    float momentumKeptPerSecond = 0.05f;
    // Seconds to come most of the way back when dragged out of bounds.
    float springTime = 0.15f;

    ScrollView() { clipping = true; }

    void Update() override;

    // Content back at its start, at rest.
    void ResetPosition();
    // Moves the content so the child's centre is at the view's centre (within bounds).
    void CenterOn(Object& child);
    glm::vec2 velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    bool TakesDrags() const override { return true; }
    void OnDragStart(const UITouch&) override;
    void OnDrag(const UITouch& touch) override;
    void OnDragEnd(const UITouch&) override;

private:
    // The content's widgets' bounds and the view's rectangle, in the view's space.
    bool ContentBounds(UIRect& out) const;
    // How far the content must move to be back within the view.
    glm::vec2 OutOfBounds() const;
    glm::vec2 Allowed(glm::vec2 move) const;
    void MoveContent(glm::vec2 byLocal);

    glm::vec2 velocity_{0.0f};  // view-space units per second
    bool dragging_ = false;
};

}  // namespace engine
