#pragma once
// Touches and keys for one frame. Back ends report raw pointer and key events as they come;
// the world turns them into the frame's touch list at the start of each frame. A touch that ends
// is listed with phase Ended in the frame it ended and is gone the next frame.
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

class Input {
public:
    // Raw events from a back end (or a script), applied at the next frame start.
    void PointerDown(int id, glm::vec2 position);
    void PointerMove(int id, glm::vec2 position);
    void PointerUp(int id, glm::vec2 position);
    void PointerCancel(int id);
    void KeyDown(std::string name);
    void KeyUp(std::string name);

    // Builds this frame's lists from the events since the last frame.
    void BeginFrame();

    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* FindTouch(int fingerId) const;

    // The primary pointer: touch 0 on desktop is the left mouse button.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    glm::vec2 mousePosition() const { return mousePosition_; }

    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;

private:
    struct RawEvent {
        enum Kind { Down, Move, Up, Cancel } kind;
        int id;
        glm::vec2 position;
    };

    std::vector<RawEvent> pending_;
    std::vector<Touch> touches_;
    glm::vec2 mousePosition_{0.0f};
    bool primaryDown_ = false;
    bool primaryPressed_ = false;
    bool primaryReleased_ = false;
    std::set<std::string, std::less<>> keysHeld_;
    std::set<std::string, std::less<>> keysPressed_;
    std::vector<std::string> pendingKeysDown_;
    std::vector<std::string> pendingKeysUp_;
};

}  // namespace engine
