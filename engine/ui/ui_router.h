#pragma once
// Routes the frame's touches to the widgets: the top widget with an enabled hit area under a new
// touch gets it (depth order, from the top down, through each root's UI camera), and keeps it
// until it ends. A shown modal panel takes every touch: widgets beneath it get none, and neither
// does the world. Game code that reads touches for itself (the slime) asks IsTouchTakenByUI.
//
// The router runs once a frame, when the first UI root updates or the first question is asked,
// whichever comes first; it also lays out anchored widgets, so they follow the screen.
#include <cstdint>
#include <glm/glm.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/core/world_system.h"
#include "engine/ui/touch_receiver.h"
#include "engine/ui/widget.h"

namespace engine {

class HitArea;
class Object;
class UIPanel;
class UIRoot;
class Widget;
class World;

class UIRouter : public WorldSystem {
public:
    // A touch that travels further (UI units) is a drag, not a click.
    static constexpr float kClickTravel = 20.0f;

    explicit UIRouter(World& world) : world_(world) {}
    // The world's router, made on first use. Code running inside a world system's hook (a
    // renderer) asks world.GetSystem<UIRouter>() instead: a world takes no new system while it
    // runs its systems' hooks.
    static UIRouter& Of(World& world);

    void Register(UIRoot& root);
    void Unregister(UIRoot& root);

    // Routes this frame's touches if that has not happened yet.
    void Route();

    // The touch began on a widget with a hit area, or while a modal panel was shown.
    bool IsTouchTaken(int fingerId);
    // The object whose hit area is under the screen point, honouring modal panels; null if none.
    Object* HitTest(glm::vec2 screenPixel);
    // Every shown widget of every root, in draw order (first drawn first).
    std::vector<Widget*> DrawOrder();
    // The topmost shown modal panel, if any.
    UIPanel* modalPanel();
    // Screen position of the latest UI touch event (press, drag or release).
    glm::vec2 lastTouchPosition() const { return lastTouchPosition_; }
    // The part of the screen free of notches and rounded corners, in pixels; until the back end
    // sets it, the whole screen.
    void SetSafeArea(UIRect pixels) { safeArea_ = pixels; }
    UIRect safeAreaPixels() const;

    // The object last pressed; it receives typed text when it can.
    Object* selected() const { return selected_.get(); }
    void Select(Object* object);

private:
    // Handles, not pointers: a handler may destroy a widget between collecting and testing.
    struct Entry {
        Handle<Widget> widget;
        Handle<UIRoot> root;
        Handle<HitArea> hitArea;
        int panelDepth;
        uint64_t order;  // position in the draw order
    };
    struct TouchState {
        Handle<Object> pressed;
        Handle<Object> dragTarget;
        Handle<UIRoot> root;
        glm::vec2 start{0.0f};
        bool taken = false;
        bool dragging = false;
        float travel = 0.0f;
    };

    void Collect();
    Object* HitTestUI(glm::vec2 screenPixel, const Object* ignore, UIRoot** rootOut);
    void Began(const Touch& touch);
    void Moved(const Touch& touch, TouchState& state);
    void Ended(const Touch& touch, TouchState& state);
    void Hover();
    UITouch MakeTouch(const Touch& touch, UIRoot* root) const;

    World& world_;
    std::vector<Handle<UIRoot>> roots_;
    std::vector<Entry> entries_;  // draw order
    // This frame's touches as they were sampled: handlers may change the input's.
    std::vector<Touch> frameTouches_;
    uint64_t routedFrame_ = UINT64_MAX;
    std::unordered_map<int, TouchState> touches_;
    Handle<Object> hovered_;
    Handle<Object> selected_;
    glm::vec2 lastTouchPosition_{0.0f};
    UIRect safeArea_;
};

bool IsTouchTakenByUI(World& world, int fingerId);

}  // namespace engine
