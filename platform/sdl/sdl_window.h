#pragma once
// The one SDL window with its OpenGL ES 3.0 context. Offscreen, SDL's "offscreen" video driver
// renders through EGL with no display at all, so screenshots work on servers and in CI.
#include <SDL2/SDL.h>

#include <glm/glm.hpp>
#include <memory>
#include <string>

namespace platform {

struct WindowOptions {
    bool offscreen = false;
    glm::ivec2 size{720, 1280};  // in screen points; the drawable may be larger on high-DPI
    std::string title = "Squishbox";
};

class SdlWindow {
public:
    // Null when no window or context can be had; error then holds one line that says what to
    // install or which flag to use.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Pixels of the frame buffer: what the renderer draws and what the world calls its screen.
    glm::ivec2 drawableSize() const;
    // Points of the window as mouse events report them.
    glm::ivec2 windowSize() const;
    void Present();
    // Frames per second of the display the window is on (60 when it does not say).
    int refreshRate() const;
    bool offscreen() const { return offscreen_; }
    uint32_t windowId() const { return SDL_GetWindowID(window_); }

private:
    SdlWindow(SDL_Window* window, SDL_GLContext context, bool offscreen)
        : window_(window), context_(context), offscreen_(offscreen) {}

    SDL_Window* window_;
    SDL_GLContext context_;
    bool offscreen_;
};

}  // namespace platform
