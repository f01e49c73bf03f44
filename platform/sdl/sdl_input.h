#pragma once
// Turns SDL's events into the engine's raw input: the mouse (the input makes touch 0 and the
// pinned fingers of it), touch-screen fingers with small ids of their own, keys by SDL's key
// names, typed text, and focus and quit, on which the world's store is flushed.
#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <map>
#include <vector>

namespace engine {
class World;
}

namespace platform {

// Window points (top left, y down) to frame-buffer pixels (bottom left, y up).
struct ScreenMapping {
    glm::ivec2 windowPoints{720, 1280};
    glm::ivec2 drawablePixels{720, 1280};

    glm::vec2 FromWindowPoint(int x, int y) const;
    glm::vec2 FromNormalized(float x, float y) const;
};

class SdlInput {
public:
    explicit SdlInput(engine::World& world) : world_(world) {}

    void SetMapping(const ScreenMapping& mapping) { mapping_ = mapping; }
    const ScreenMapping& mapping() const { return mapping_; }

    void Handle(const SDL_Event& event);
    // Once a frame: tells the input which fingers the touch screens still hold, so a finger
    // whose lift was lost ends.
    void ReportFingers(double nowSeconds);
    bool quitRequested() const { return quitRequested_; }

private:
    void HandleMouseButton(const SDL_MouseButtonEvent& e);
    void HandleMouseMotion(const SDL_MouseMotionEvent& e);
    void HandleFinger(const SDL_TouchFingerEvent& e);
    void HandleWindow(const SDL_WindowEvent& e);
    int FreeFingerId() const;

    engine::World& world_;
    ScreenMapping mapping_;
    std::map<SDL_FingerID, int> fingers_;
    std::vector<int> fingersDown_;
    bool quitRequested_ = false;
};

}  // namespace platform
