/*
 * Turns a frame's touches and mouse position into calls on the TouchReceiver components of UI
 * objects. Route walks the registered roots into entries_, sorted in draw order, then hands each
 * sampled touch to Began, Moved or Ended and finishes with Hover. touches_ remembers by finger id
 * what a touch pressed, so later phases go to that object whatever lies under the finger by then.
 * Hit tests read entries_ from the back, so Collect has to run before them. Handlers may destroy
 * objects, hence the handles looked up again between steps.
 */
#include "engine/ui/ui_router.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"

namespace engine {
namespace {

// Every enabled receiver on the object, taken before any is called: a handler may add or remove
// components.
std::vector<Handle<Component>> Receivers(Object* object) {
    std::vector<Handle<Component>> found;
    if (!object) return found;
    for (const auto& c : object->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<TouchReceiver*>(c.get())) {
            found.emplace_back(c.get());
        }
    }
    return found;
}

// A null object gets no call. Each handle is checked again just before its turn, because an
// earlier handler may have destroyed or disabled a later receiver.
template <class Fn>
void Dispatch(Object* object, Fn&& fn) {
    for (const Handle<Component>& h : Receivers(object)) {
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) {
            fn(*dynamic_cast<TouchReceiver*>(c));
        }
    }
}

bool TakesDrags(Object* object) {
    for (const Handle<Component>& h : Receivers(object)) {
        if (dynamic_cast<TouchReceiver*>(h.get())->TakesDrags()) return true;
    }
    return false;
}

float Line(const AnchorEdge& e, const UIRect& screen, const UIRect& safe, int axis) {
    const UIRect& t = e.target == AnchorTarget::Screen ? screen : safe;
    return t.min[axis] + (t.max[axis] - t.min[axis]) * e.relative + e.offset;
}

// Moves (and with two edges, sizes) the widget so its anchored edges sit on their lines. The
// widget's origin is its pivot point, so placing the pivot places the rectangle.
void ApplyAnchors(Widget& w, const UIRoot& root) {
    if (!w.anchors.any()) return;
    const UIRect screen = root.screenRect();
    const UIRect safe = root.safeAreaRect();
    const glm::vec3 scale = w.transform().lossyScale();
    glm::vec3 position = w.transform().position();
    const AnchorEdge* low[2] = {&w.anchors.left, &w.anchors.bottom};
    const AnchorEdge* high[2] = {&w.anchors.right, &w.anchors.top};
    for (int axis = 0; axis < 2; ++axis) {
        const float unit = scale[axis] != 0 ? scale[axis] : 1.0f;
        const float extent = w.size[axis] * unit;
        if (low[axis]->enabled && high[axis]->enabled) {
            const float a = Line(*low[axis], screen, safe, axis);
            const float b = Line(*high[axis], screen, safe, axis);
            // Size is stored before scaling, position after it. With lines at 10 and 990, scale 2
            // and pivot 0.5, the size becomes 490 and the pivot sits at 500. Lines that cross give
            // size 0 at the low line.
            w.size[axis] = std::max(0.0f, b - a) / unit;
            position[axis] = a + w.pivot[axis] * std::max(0.0f, b - a);
        } else if (low[axis]->enabled) {
            position[axis] = Line(*low[axis], screen, safe, axis) + w.pivot[axis] * extent;
        } else if (high[axis]->enabled) {
            position[axis] = Line(*high[axis], screen, safe, axis) - (1 - w.pivot[axis]) * extent;
        }
    }
    w.transform().SetPosition(position);
}

}  // namespace

UIRouter& UIRouter::Of(World& world) {
    if (UIRouter* router = world.GetSystem<UIRouter>()) return *router;
    return *world.AddSystem<UIRouter>(world);
}

bool IsTouchTakenByUI(World& world, int fingerId) {
    UIRouter* router = world.GetSystem<UIRouter>();
    return router && router->IsTouchTaken(fingerId);
}

void UIRouter::Register(UIRoot& root) {
    // Keeps a root from being listed twice, which would collect its widgets twice; handles of
    // destroyed roots go at the same time.
    Unregister(root);
    roots_.emplace_back(&root);
}

void UIRouter::Unregister(UIRoot& root) {
    std::erase_if(roots_, [&](const Handle<UIRoot>& h) { return !h || h.get() == &root; });
}

UIRect UIRouter::safeAreaPixels() const {
    const UIRect screen{glm::vec2(0.0f), glm::vec2(world_.screenSize())};
    const glm::vec2 size = safeArea_.size();
    return size.x > 0 && size.y > 0 ? safeArea_ : screen;
}

// Rebuilds entries_ from the shown widgets of the enabled roots. An entry's order first holds its
// place in the walk, which the sort uses for ties, and then its index in the sorted list.
void UIRouter::Collect() {
    entries_.clear();
    uint64_t sequence = 0;
    struct Walker {
        UIRouter& router;
        UIRoot* root;
        uint64_t& sequence;
        void Walk(Object& object) {
            if (!object.activeInHierarchy()) return;
            // Straight over the components: a list made per object would cost an allocation
            // for every object of the UI every frame.
            for (const auto& component : object.components()) {
                auto* w = dynamic_cast<Widget*>(component.get());
                if (!w || !component->alive() || !w->isActiveAndEnabled()) continue;
                // Done before the walk goes down to the children, so a moved parent is in place
                // before its anchored children are positioned.
                ApplyAnchors(*w, *root);
                const UIPanel* panel = w->panel();
                router.entries_.push_back({w, root, object.GetComponent<HitArea>(),
                                           panel ? panel->panelDepth : 0, sequence++});
            }
            for (size_t i = 0; i < object.childCount(); ++i) Walk(*object.child(i));
        }
    };
    for (const Handle<UIRoot>& h : roots_) {
        if (UIRoot* root = h.get(); root && root->isActiveAndEnabled()) {
            Walker{*this, root, sequence}.Walk(root->gameObject());
        }
    }
    // The order of collection breaks every tie, so a plain sort gives the stable order without
    // the buffer a stable sort allocates.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        // Panel depth outranks widget depth: a widget of depth 50 in a panel of depth 0 still
        // comes before one of depth 1 in a panel of depth 2. Widgets without a panel count as
        // panel depth 0.
        if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
        const int da = a.widget->depth;
        const int db = b.widget->depth;
        return da != db ? da < db : a.order < b.order;
    });
    for (size_t i = 0; i < entries_.size(); ++i) entries_[i].order = i;
}

UIPanel* UIRouter::modalPanel() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        auto* panel = dynamic_cast<UIPanel*>(it->widget.get());
        if (panel && panel->modal && panel->isActiveAndEnabled()) return panel;
    }
    return nullptr;
}

// Returns the first object, from the last drawn entry down, that passes the tests. ignore leaves
// out an object and its descendants, which lets a drop look beneath the dragged one. rootOut is
// written only on a hit, so the caller sets its default.
Object* UIRouter::HitTestUI(glm::vec2 screenPixel, const Object* ignore, UIRoot** rootOut) {
    UIPanel* modal = modalPanel();
    uint64_t modalOrder = 0;
    for (const Entry& e : entries_) {
        if (e.widget.get() == modal) modalOrder = e.order;
    }
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const Entry& e = *it;
        Widget* widget = e.widget.get();
        HitArea* hitArea = e.hitArea.get();
        UIRoot* root = e.root.get();
        if (!widget || !hitArea || !root || !hitArea->isActiveAndEnabled()) continue;
        Object& object = widget->gameObject();
        if (ignore && (&object == ignore || object.IsChildOf(ignore))) continue;
        // Only entries drawn before the modal panel are shut out; its own object, its descendants
        // and anything drawn above it can still be hit.
        if (modal && e.order < modalOrder && &object != &modal->gameObject() &&
            !object.IsChildOf(&modal->gameObject())) {
            continue;
        }
        const glm::vec2 ui = root->camera().ScreenToUI(screenPixel);
        if (UIPanel* clip = widget->clipPanel(); clip && !clip->ContainsUIPoint(ui)) continue;
        if (!hitArea->ContainsUIPoint(ui)) continue;
        if (rootOut) *rootOut = root;
        return &object;
    }
    return nullptr;
}

Object* UIRouter::HitTest(glm::vec2 screenPixel) {
    Route();
    return HitTestUI(screenPixel, nullptr, nullptr);
}

std::vector<Widget*> UIRouter::DrawOrder() {
    // Collects afresh instead of relying on Route, so the list reflects widgets that handlers
    // made, hid or destroyed this frame.
    Collect();
    std::vector<Widget*> widgets;
    widgets.reserve(entries_.size());
    for (const Entry& e : entries_) widgets.push_back(e.widget.get());
    return widgets;
}

bool UIRouter::IsTouchTaken(int fingerId) {
    Route();
    auto it = touches_.find(fingerId);
    return it != touches_.end() && it->second.taken;
}

void UIRouter::Select(Object* object) {
    if (selected_.get() == object) return;
    Object* previous = selected_.get();
    selected_ = object;
    Dispatch(previous, [](TouchReceiver& r) { r.OnSelect(false); });
    Dispatch(object, [](TouchReceiver& r) { r.OnSelect(true); });
}

UITouch UIRouter::MakeTouch(const Touch& touch, UIRoot* root) const {
    // With no root under the touch, UI units equal pixels. At scale 2 a move of 30 pixels becomes
    // 15 UI units.
    const UICamera camera = root ? root->camera() : UICamera{glm::vec2(world_.screenSize()), 1};
    return {touch.fingerId, touch.position, camera.ScreenToUI(touch.position),
            touch.deltaPosition / camera.scale};
}

void UIRouter::Route() {
    if (routedFrame_ == world_.time().frameCount) return;
    // Marked before any handler runs: a handler that asks IsTouchTaken or HitTest comes back here,
    // and must return at once instead of routing the same touches again.
    routedFrame_ = world_.time().frameCount;
    Collect();
    const std::vector<Touch>& touches = world_.input().touches();
    // An ended touch stays known until its finger id has left the input, so IsTouchTaken still
    // holds in the frame of its release.
    std::erase_if(touches_, [&](const auto& pair) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == pair.first; });
    });
    // A copy: handlers may do anything, but this frame's touches stay as they were sampled.
    frameTouches_.assign(touches.begin(), touches.end());
    for (const Touch& touch : frameTouches_) {
        if (touch.phase == TouchPhase::Began) {
            Began(touch);
            continue;
        }
        auto it = touches_.find(touch.fingerId);
        if (it == touches_.end()) continue;  // began before the UI was there
        if (touch.phase == TouchPhase::Moved) Moved(touch, it->second);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
            Ended(touch, it->second);
        }
    }
    Hover();
}

void UIRouter::Began(const Touch& touch) {
    lastTouchPosition_ = touch.position;
    UIRoot* root = nullptr;
    Object* hit = HitTestUI(touch.position, nullptr, &root);
    TouchState state;
    state.pressed = hit;
    state.root = root;
    state.start = touch.position;
    state.taken = hit != nullptr || modalPanel() != nullptr;
    // The nearest object from the hit one upward that takes drags gets them, so a button inside a
    // scrolled list can be pressed while the list moves.
    for (Object* o = hit; o; o = o->parent()) {
        if (TakesDrags(o)) {
            state.dragTarget = o;
            break;
        }
    }
    // Recorded before the handlers below, so IsTouchTaken already answers for this finger inside
    // OnSelect and OnPress.
    touches_[touch.fingerId] = state;
    Select(hit);
    const UITouch t = MakeTouch(touch, root);
    Dispatch(hit, [&](TouchReceiver& r) { r.OnPress(t); });
}

void UIRouter::Moved(const Touch& touch, TouchState& state) {
    if (!state.pressed) return;
    lastTouchPosition_ = touch.position;
    const UITouch t = MakeTouch(touch, state.root.get());
    // Sums the path, not the distance from the start: 12 units right and 12 back make 24, over
    // kClickTravel, and no click follows.
    state.travel += glm::length(t.delta);
    Object* target = state.dragTarget.get();
    if (!target) return;
    // The first Moved starts the drag, however short, so a drag that stays within kClickTravel can
    // still end in a click as well.
    const bool starting = !state.dragging;
    state.dragging = true;
    Dispatch(target, [&](TouchReceiver& r) {
        if (!r.TakesDrags()) return;
        if (starting) r.OnDragStart(t);
        r.OnDrag(t);
    });
}

// The calls come in the order OnDrop, OnDragEnd, OnRelease, OnClick. The handles in state are read
// again between them, as an earlier handler may have destroyed the object. A cancelled touch is
// released but does not click.
void UIRouter::Ended(const Touch& touch, TouchState& state) {
    Object* pressed = state.pressed.get();
    if (!pressed) return;
    lastTouchPosition_ = touch.position;
    const UITouch t = MakeTouch(touch, state.root.get());
    if (state.dragging) {
        Object* target = state.dragTarget.get();
        // Only a dragged object that was itself pressed is dropped (not a scrolled list); the
        // drop comes first, so the drag's end knows whether it landed.
        if (target && target == pressed) {
            Object* below = HitTestUI(touch.position, target, nullptr);
            Dispatch(below, [&](TouchReceiver& r) { r.OnDrop(*target); });
        }
        Dispatch(state.dragTarget.get(), [&](TouchReceiver& r) {
            if (r.TakesDrags()) r.OnDragEnd(t);
        });
    }
    Dispatch(state.pressed.get(), [&](TouchReceiver& r) { r.OnRelease(t); });
    if (touch.phase != TouchPhase::Ended || state.travel > kClickTravel) return;
    Object* over = HitTestUI(touch.position, nullptr, nullptr);
    if (over && state.pressed && (over == state.pressed.get() || over->IsChildOf(pressed))) {
        Dispatch(state.pressed.get(), [&](TouchReceiver& r) { r.OnClick(t); });
    }
}

void UIRouter::Hover() {
    const Input& input = world_.input();
    if (!input.mousePresent()) return;
    // While a touch is down the hovered object stays as it was, so no hover calls come in the
    // middle of a press.
    Object* over = input.touchCount() == 0 ? HitTestUI(input.mousePosition(), nullptr, nullptr)
                                           : hovered_.get();
    if (over == hovered_.get()) return;
    Object* previous = hovered_.get();
    hovered_ = over;
    Dispatch(previous, [](TouchReceiver& r) { r.OnHover(false); });
    Dispatch(over, [](TouchReceiver& r) { r.OnHover(true); });
}

}  // namespace engine
