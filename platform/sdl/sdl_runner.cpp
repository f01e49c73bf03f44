/*
 * Drives the world frame by frame until a quit is requested or the frame limit is reached. Each
 * pass drains SDL's event queue into lifecycle reports and raw input, matches the input mapping
 * and the world to the window's size, adds the script's events, steps the world, then captures and
 * presents the picture. The order matters: input has to arrive before the step that uses it, and a
 * capture has to read the buffer before presenting gives it up.
 */
#include "platform/sdl/sdl_runner.h"

#include <chrono>

#include "engine/core/log.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/web_get.h"
#include "platform/sdl/gl_renderer.h"
#include "platform/sdl/screen_capture.h"

namespace platform {
namespace {

using Clock = SdlRunner::Clock;

constexpr const char* kOverlayKey = "F3";

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

SdlRunner::SdlRunner(engine::World& world, SdlWindow& window, GlRenderer& renderer)
    : world_(world), window_(window), renderer_(renderer), input_(world) {}

void SdlRunner::FollowWindowSize() {
    const ScreenMapping mapping{window_.windowSize(), window_.drawableSize()};
    input_.SetMapping(mapping);
    // The mapping is refreshed on each call, but the world hears of a size only when it differs
    // from its own.
    if (world_.screenSize() != mapping.drawablePixels) world_.SetScreenSize(mapping.drawablePixels);
}

void SdlRunner::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ReportLifecycle(event);
        input_.Handle(event);
    }
}

void SdlRunner::ReportLifecycle(const SDL_Event& event) {
    engine::AppLifecycle& lifecycle = engine::AppLifecycle::Of(world_);
    if (event.type == SDL_APP_WILLENTERBACKGROUND) lifecycle.ReportPause(true);
    if (event.type == SDL_APP_DIDENTERFOREGROUND) lifecycle.ReportPause(false);
    // SDL_Event is a union, so event.window may be read only once the type says it is a window
    // event.
    if (event.type != SDL_WINDOWEVENT) return;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) lifecycle.ReportPause(true);
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) lifecycle.ReportPause(false);
}

bool SdlRunner::TakeScreenshots(const RunSettings& settings, uint64_t frame) {
    bool ok = true;
    std::shared_ptr<engine::Texture2D> picture;
    for (const ScreenshotRequest& shot : settings.screenshots) {
        if (shot.frame != frame) continue;
        // Shots of the same frame share one capture, taken only when a request matches.
        if (!picture) picture = CaptureFrame(window_.drawableSize());
        if (picture && WritePng(*picture, shot.path)) {
            engine::log::Info("Saved frame " + std::to_string(frame) + " to " + shot.path);
        } else {
            ok = false;
        }
    }
    return ok;
}

// Presenting waits for the display where vertical sync works; where it does not (some virtual
// displays, some drivers) a window would spin through frames nobody sees.
void SdlRunner::WaitForTheDisplay(Clock::time_point frameStart) const {
    const double budget = 1.0 / window_.refreshRate();
    const double spent = SecondsBetween(frameStart, Clock::now());
    // The cast drops the fraction: at 60 Hz, with 5 ms spent, 11.67 ms are left and the delay is
    // 11.
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

bool SdlRunner::Run(const RunSettings& settings) {
    engine::ScriptPlayer script(settings.script);
    // A run on a fixed frame time repeats: each frame waits for its web replies.
    if (settings.fixedFrameSeconds) engine::WebGet::Of(world_).SetRepeatable(true);
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    bool ok = true;
    FollowWindowSize();
    while (!input_.quitRequested() &&
           (!settings.frames || world_.time().frameCount < *settings.frames)) {
        const Clock::time_point frameStart = Clock::now();
        // Read once before the step, so the script, the screenshots and the first-frame callback
        // agree on the number.
        const uint64_t frame = world_.time().frameCount;
        LoopTimings loop;
        // Runs from the previous frame's start, so it includes that frame's present and wait; on
        // the first pass it is nearly zero.
        loop.frame = SecondsBetween(last, frameStart);
        last = frameStart;

        PollEvents();
        if (input_.quitRequested()) break;
        FollowWindowSize();
        input_.ReportFingers(SecondsBetween(start, frameStart));
        script.Apply(frame, world_.input(), settings.otherEvents);
        const Clock::time_point stepStart = Clock::now();
        loop.events = SecondsBetween(frameStart, stepStart);

        world_.Step(settings.fixedFrameSeconds.value_or(loop.frame));
        // Read from the world's input, so a script can show the overlay in a screenshot too.
        if (world_.input().GetKeyDown(kOverlayKey)) renderer_.overlay().Toggle();
        // The call stands left of && so that an earlier failure does not skip later screenshots.
        ok = TakeScreenshots(settings, frame) && ok;

        const Clock::time_point presentStart = Clock::now();
        window_.Present();
        loop.present = SecondsBetween(presentStart, Clock::now());
        if (frame == 0 && settings.afterFirstFrame) settings.afterFirstFrame();
        if (!settings.fixedFrameSeconds) WaitForTheDisplay(frameStart);
        renderer_.overlay().Record(world_.frameTimings(), loop);
    }
    // Reached by both ways out of the loop, a quit or the frame limit.
    world_.store().Flush();
    return ok;
}

}  // namespace platform
