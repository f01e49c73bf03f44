#include "platform/sdl/sdl_window.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::string NoVideoMessage(bool offscreen) {
    if (offscreen) {
        return "Cannot start SDL's offscreen video driver (" + std::string(SDL_GetError()) +
               "): install libegl-mesa0 and libgl1-mesa-dri, or run with --headless";
    }
    if (!HasDisplay()) {
        return "No display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset): run with "
               "--offscreen to render without one, or --headless to draw nothing";
    }
    return "Cannot open a window (" + std::string(SDL_GetError()) +
           "): run with --offscreen to render without a display";
}

std::string NoContextMessage() {
    return "No OpenGL ES 3.0 context (" + std::string(SDL_GetError()) +
           "): install libegl-mesa0, libgles2 and libgl1-mesa-dri, or run with --headless";
}

// A phone-shaped window taller than a laptop's screen would open with its bottom cut off; it
// shrinks to fit, keeping its shape.
glm::ivec2 FitToDisplay(glm::ivec2 size) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return size;
    }
    constexpr float kShare = 0.92f;  // room for the title bar and a margin
    const float scale = std::min({1.0f, kShare * usable.w / size.x, kShare * usable.h / size.y});
    return glm::max(glm::ivec2(glm::vec2(size) * scale), glm::ivec2(1));
}

constexpr int kSamples = 4;

void SetContextAttributes(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Probing for a display that is not there only adds the probes' own complaints.
    if (!options.offscreen && !HasDisplay()) {
        error = NoVideoMessage(false);
        return nullptr;
    }
#endif
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Touches come as finger events; the mouse events SDL would make from them are noise.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = NoVideoMessage(options.offscreen);
        return nullptr;
    }
    // With no display SDL falls back to a driver that draws nowhere; a window nobody can see
    // is worse than saying so.
    const std::string driver = SDL_GetCurrentVideoDriver();
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = NoVideoMessage(false);
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    glm::ivec2 size = options.size;
    if (!options.offscreen) {
        flags |= SDL_WINDOW_RESIZABLE;
        size = FitToDisplay(size);
    }
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Smooth edges where the driver offers them, plain ones where it does not. Offscreen runs
    // draw on the CPU, where four samples cost a seventh of a second at start-up alone.
    for (int samples : {options.offscreen ? 0 : kSamples, 0}) {
        SetContextAttributes(samples);
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                  SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
        if (!window) {
            error = NoVideoMessage(options.offscreen);
            continue;
        }
        context = SDL_GL_CreateContext(window);
        if (context) break;
        error = NoContextMessage();
        SDL_DestroyWindow(window);
    }
    if (!context) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    error.clear();
    // A window follows the display's refresh; offscreen frames go as fast as they are drawn.
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, context, options.offscreen));
}

SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::drawableSize() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::windowSize() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::Present() {
    SDL_GL_SwapWindow(window_);
    // With no display to wait for, the software driver would queue frame after frame, each
    // holding its buffers, and a long run grows by gigabytes: each frame is finished first.
    if (offscreen_) glFinish();
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

}  // namespace platform
