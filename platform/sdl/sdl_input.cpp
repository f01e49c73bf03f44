/*
 * Routes SDL events to the world's input and store. Mouse and finger positions first pass through
 * the mapping, so it has to match the window before events are handled. A touch finger keeps one
 * small id in fingers_ from its down to its up, and ReportFingers, called once a frame after the
 * events, drops the fingers SDL no longer holds.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include "engine/core/world.h"

namespace platform {

// Flips y and scales points to pixels: with a 720x1280 window and a 1440x2560 drawable, point (0,
// 0) becomes (0.5, 1279.5) * 2 = (1, 2559). The max avoids a division by zero for a window without
// size.
glm::vec2 ScreenMapping::FromWindowPoint(int x, int y) const {
    const glm::vec2 scale = glm::vec2(drawablePixels) / glm::max(glm::vec2(windowPoints), 1.0f);
    // The centre of the point, so a click maps to the middle of its pixels on high-DPI screens.
    return glm::vec2(x + 0.5f, static_cast<float>(windowPoints.y) - (y + 0.5f)) * scale;
}

// SDL gives fingers as fractions of the window from its top left, so the window size is not
// needed: (0.25, 0.25) on 720x1280 pixels gives (180, 960).
glm::vec2 ScreenMapping::FromNormalized(float x, float y) const {
    return glm::vec2(x, 1.0f - y) * glm::vec2(drawablePixels);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            HandleMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            // A held key sends its down event again and again; only the first one is a press.
            if (!event.key.repeat) world_.input().KeyDown(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_KEYUP:
            world_.input().KeyUp(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            world_.input().TypeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            world_.store().Flush();
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            world_.store().Flush();
            // This only raises a flag: the frame loop looks at it after polling and leaves before
            // another world step.
            quitRequested_ = true;
            break;
        default:
            break;
    }
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& e) {
    // A touch screen reports its fingers itself; its echo as a mouse would be a second touch.
    if (e.which == SDL_TOUCH_MOUSEID || e.button != SDL_BUTTON_LEFT) return;
    const glm::vec2 position = mapping_.FromWindowPoint(e.x, e.y);
    engine::Input& input = world_.input();
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        const SDL_Keymod held = SDL_GetModState();
        unsigned modifiers = engine::kNoModifier;
        if (held & KMOD_CTRL) modifiers |= engine::kCtrlModifier;
        if (held & KMOD_SHIFT) modifiers |= engine::kShiftModifier;
        input.MouseButtonDown(position, modifiers);
    } else {
        input.MouseButtonUp(position);
    }
}

void SdlInput::HandleMouseMotion(const SDL_MouseMotionEvent& e) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    world_.input().MouseMove(mapping_.FromWindowPoint(e.x, e.y));
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& e) {
    // A mouse posing as a finger already arrives through the mouse events.
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    const glm::vec2 position = mapping_.FromNormalized(e.x, e.y);
    engine::Input& input = world_.input();
    auto it = fingers_.find(e.fingerId);
    if (e.type == SDL_FINGERDOWN) {
        // A second down for a finger already held is ignored, so the finger keeps the id the input
        // knows it by.
        if (it != fingers_.end()) return;
        const int id = FreeFingerId();
        fingers_.emplace(e.fingerId, id);
        input.PointerDown(id, position);
    } else if (it != fingers_.end()) {
        if (e.type == SDL_FINGERMOTION) {
            input.PointerMove(it->second, position);
        } else {
            // The id is read through the iterator, so the entry can only be erased afterwards.
            input.PointerUp(it->second, position);
            fingers_.erase(it);
        }
    }
}

void SdlInput::HandleWindow(const SDL_WindowEvent& e) {
    if (e.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    // A phone may kill a game in the background without a word: keep what the player earned.
    world_.store().Flush();
    // Fingers lifted while another window had the focus never report it.
    if (!fingers_.empty()) {
        // A finger still on the glass has no entry from here on, so its moves and its lift are
        // ignored until it touches again.
        fingers_.clear();
        world_.input().DeviceReset();
    }
}

// Keeps only the fingers that SDL still lists, with their ids unchanged, and passes those ids on.
// When the last one turns out to be lost, an empty list is still sent in that call; later calls
// return at once.
void SdlInput::ReportFingers(double nowSeconds) {
    if (fingers_.empty()) return;
    // Fingers SDL no longer lists were lifted without an event reaching us.
    std::map<SDL_FingerID, int> held;
    for (int d = 0; d < SDL_GetNumTouchDevices(); ++d) {
        const SDL_TouchID device = SDL_GetTouchDevice(d);
        for (int f = 0; f < SDL_GetNumTouchFingers(device); ++f) {
            const SDL_Finger* finger = SDL_GetTouchFinger(device, f);
            // SDL returns null for a finger index it no longer has, which is treated as not found.
            auto it = finger ? fingers_.find(finger->id) : fingers_.end();
            if (it != fingers_.end()) held.insert(*it);
        }
    }
    fingers_ = std::move(held);
    fingersDown_.clear();
    for (const auto& [finger, id] : fingers_) fingersDown_.push_back(id);
    world_.input().ReportFingersDown(fingersDown_, nowSeconds);
}

// Finds the lowest id not in use: with 0 and 2 held it gives 1. The search ends because n fingers
// can block at most n ids.
int SdlInput::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(fingers_.begin(), fingers_.end(),
                                      [id](const auto& entry) { return entry.second == id; });
        if (!used) return id;
    }
}

}  // namespace platform
