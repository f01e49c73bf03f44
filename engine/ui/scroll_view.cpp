/*
 * Moves a content object relative to the view, computing moves in the view's space and converting
 * them to world space in MoveContent(). A drag moves the content directly and builds up velocity_.
 * Once dragging_ is cleared, Update() spends that velocity and then pulls the content back into
 * bounds. The bounds are measured afresh from the content's widgets on each query, so added or
 * hidden widgets count at once.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float kRestingSpeed = 1.0f;  // UI units per second

}  // namespace

glm::vec2 ScrollView::Allowed(glm::vec2 move) const {
    if (movement == ScrollMovement::Horizontal) move.y = 0;
    if (movement == ScrollMovement::Vertical) move.x = 0;
    return move;
}

void ScrollView::MoveContent(glm::vec2 byLocal) {
    Object* c = content.get();
    if (!c || (byLocal.x == 0 && byLocal.y == 0)) return;
    const glm::vec3 worldMove = transform().TransformVector({byLocal, 0.0f});
    c->transform().SetPosition(c->transform().position() + worldMove);
}

bool ScrollView::ContentBounds(UIRect& out) const {
    Object* c = content.get();
    if (!c) return false;
    bool any = false;
    for (const Widget* w : c->GetComponentsInChildren<Widget>()) {
        if (!w->isActiveAndEnabled()) continue;
        // Corners are converted one by one, so a widget rotated against the view still gets an
        // enclosing box.
        for (const glm::vec3& corner : w->corners()) {
            const glm::vec2 p(transform().InverseTransformPoint(corner));
            // The first corner replaces whatever out held, so the caller's rectangle does not
            // widen the bounds.
            out.min = any ? glm::min(out.min, p) : p;
            out.max = any ? glm::max(out.max, p) : p;
            any = true;
        }
    }
    return any;
}

glm::vec2 ScrollView::OutOfBounds() const {
    UIRect b;
    if (!ContentBounds(b)) return glm::vec2(0.0f);
    const UIRect view = localRect();
    glm::vec2 move(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float spare = view.size()[axis] - b.size()[axis];
        // With a view from 0 to 100, content from 10 to 70 and a pivot of 1, the move is 0 + 40 *
        // 1 - 10 = 30, which brings the tops together.
        if (spare >= 0) {
            // Content smaller than the view rests where the pivot says.
            move[axis] = view.min[axis] + spare * contentPivot[axis] - b.min[axis];
        } else if (b.min[axis] > view.min[axis]) {
            // Larger content only has to leave no gap: from 20 to 220 in a view from 0 to 100 it
            // moves by -20.
            move[axis] = view.min[axis] - b.min[axis];
        } else if (b.max[axis] < view.max[axis]) {
            move[axis] = view.max[axis] - b.max[axis];
        }
    }
    return Allowed(move);
}

void ScrollView::Update() {
    if (dragging_) return;
    const float dt = world().time().unscaledDeltaTime;
    if (dt <= 0) return;
    MoveContent(Allowed(velocity_) * dt);
    // The power makes the decay independent of the frame rate: at 0.05 per second, half a second
    // keeps about 0.22 of the speed.
    velocity_ *= std::pow(momentumKeptPerSecond, dt);
    if (glm::length(velocity_) < kRestingSpeed) velocity_ = glm::vec2(0.0f);
    const glm::vec2 out = OutOfBounds();
    if (out.x != 0 || out.y != 0) {
        // Momentum stops only on the axis that is out of bounds, or it would work against the
        // spring.
        if (out.x != 0) velocity_.x = 0;
        if (out.y != 0) velocity_.y = 0;
        // After springTime seconds about 63% of the way back is covered; a zero time returns the
        // content in one step.
        const float share = springTime > 0 ? 1.0f - std::exp(-dt / springTime) : 1.0f;
        const glm::vec2 step = out * share;
        // The last fraction of a unit snaps, so the content comes to rest exactly in bounds.
        MoveContent(glm::length(out) < 0.5f ? out : step);
    }
}

void ScrollView::ResetPosition() {
    velocity_ = glm::vec2(0.0f);
    UIRect b;
    if (!ContentBounds(b)) return;
    const UIRect view = localRect();
    const glm::vec2 want = view.min + view.size() * contentPivot;
    const glm::vec2 have = b.min + b.size() * contentPivot;
    MoveContent(Allowed(want - have));
}

void ScrollView::CenterOn(Object& child) {
    velocity_ = glm::vec2(0.0f);
    const Widget* w = child.GetComponent<Widget>();
    const glm::vec3 center = w ? glm::vec3(w->uiRect().center(), 0) : child.transform().position();
    const glm::vec2 at(transform().InverseTransformPoint(center));
    MoveContent(Allowed(localRect().center() - at));
    // Measured after the first move, so a child near the end of the content stops short of the
    // centre instead of leaving a gap.
    MoveContent(OutOfBounds());
}

void ScrollView::OnDragStart(const UITouch&) {
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
}

void ScrollView::OnDrag(const UITouch& touch) {
    const glm::vec2 move = Allowed(glm::vec2(transform().InverseTransformVector({touch.delta, 0})));
    MoveContent(move);
    const float dt = world().time().unscaledDeltaTime;
    // Averages the old speed with the new one to smooth uneven touches: from rest, two moves at
    // 100 give 50 and then 75.
    if (dt > 0) velocity_ = glm::mix(velocity_, move / dt, 0.5f);
}

void ScrollView::OnDragEnd(const UITouch&) {
    // velocity_ is left as it is for Update() to coast on.
    dragging_ = false;
}

}  // namespace engine
