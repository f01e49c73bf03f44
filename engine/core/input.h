#pragma once
// Touches, keys and typed text for one frame. Back ends report raw events as they come; the world
// turns them into the frame's lists at the start of each frame.
//
// The touch list: a touch that ends is listed with phase Ended in the frame it ended and is gone
// the next frame. A touch that begins and ends between two frames is still listed as Began first
// and as Ended one frame later, so no consumer misses a quick tap.
//
// Three kinds of source feed it:
//  - fingers of a touch screen (or a script): PointerDown/Move/Up/Cancel with the back end's small
//    finger numbers;
//  - the desktop mouse: the left button is touch 0; a Ctrl- or Shift-click pins an extra finger
//    where it happened, and a second Ctrl- or Shift-click on a pinned finger lifts it, so several
//    fingers can be tried with one mouse;
//  - lost-lift recovery: phones can drop lift events with three or more fingers down. A back end
//    that reports the fingers it still sees each frame (ReportFingersDown) gets every finger it
//    has not reported for kLostFingerSeconds ended; DeviceReset ends them all.
#include <cstdint>
#include <glm/glm.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0.0f};  // pixels, origin bottom left, y up
    glm::vec2 deltaPosition{0.0f};
};

// Keyboard modifiers held during a mouse click, as bit flags.
enum KeyModifier : unsigned {
    kNoModifier = 0,
    kCtrlModifier = 1u << 0,
    kShiftModifier = 1u << 1,
};

class Input {
public:
    // A finger not reported for this long (real seconds) is taken to have been lifted.
    static constexpr double kLostFingerSeconds = 0.5;
    // A Ctrl- or Shift-click within this many pixels of a pinned finger lifts it.
    static constexpr float kPinnedFingerRadius = 24.0f;
    // Pinned fingers get ids from here up, clear of the mouse (0) and of real fingers.
    static constexpr int kFirstPinnedFingerId = 100;

    // Fingers of a touch screen or a script, applied at the next frame start.
    void PointerDown(int id, glm::vec2 position);
    void PointerMove(int id, glm::vec2 position);
    void PointerUp(int id, glm::vec2 position);
    void PointerCancel(int id);

    // The desktop mouse. MouseMove also tracks the pointer while no button is held (hover).
    void MouseButtonDown(glm::vec2 position, unsigned modifiers = kNoModifier);
    void MouseMove(glm::vec2 position);
    void MouseButtonUp(glm::vec2 position);

    // The fingers a touch screen still reports as down, with the back end's clock (real seconds).
    void ReportFingersDown(const std::vector<int>& ids, double nowSeconds);
    // The touch device was reset or lost: every finger touch ends.
    void DeviceReset();

    void KeyDown(std::string name);
    void KeyUp(std::string name);
    // Text typed since the last frame, UTF-8 (from the platform's text input, not key names).
    void TypeText(std::string_view utf8);

    // Builds this frame's lists from the events since the last frame.
    void BeginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* FindTouch(int fingerId) const;
    // Ids of the fingers pinned with the mouse, in pinning order.
    std::vector<int> pinnedFingers() const;

    // The primary pointer: touch 0, which on desktop is the left mouse button.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }
    // True once a mouse has reported itself, so hover effects make sense.
    bool mousePresent() const { return mousePresent_; }

    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    const std::string& typedText() const { return typedText_; }

private:
    enum class Source { Finger, Mouse, Pinned };
    struct RawEvent {
        enum Kind { Down, Move, Up, Cancel } kind;
        int id;
        glm::vec2 position;
        Source source;
    };
    struct TouchRecord {
        Touch touch;
        Source source;
        double lastReported;  // back-end clock of the last report that listed it
        bool began;           // began in the frame being built
    };

    TouchRecord* Find(int id);
    void Apply(const RawEvent& e, std::vector<RawEvent>& deferred);
    int NextPinnedId() const;

    std::vector<RawEvent> pending_;
    std::vector<RawEvent> applying_;
    std::vector<RawEvent> deferred_;
    std::vector<TouchRecord> records_;
    std::vector<Touch> touches_;
    std::vector<int> pinned_;
    bool mouseButtonPinned_ = false;  // the held button made a pin, so its release lifts nothing
    bool mouseButtonHeld_ = false;
    glm::vec2 mousePosition_{0.0f};
    bool mousePresent_ = false;
    bool primaryDown_ = false;
    bool primaryPressed_ = false;
    bool primaryReleased_ = false;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysPressed_;
    std::vector<std::string> pendingKeysDown_;
    std::vector<std::string> pendingKeysUp_;
    std::string pendingText_;
    std::string typedText_;
};

}  // namespace engine
