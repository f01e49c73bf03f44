#pragma once
// The frame loop of a window (or of the offscreen driver): SDL events in, one world step, the
// picture out. A window plays at real time; a fixed frame time makes a run repeatable, which
// screenshots and scripts rely on.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/input_script.h"
#include "engine/core/world.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

class GlRenderer;

struct ScreenshotRequest {
    uint64_t frame = 0;
    std::string path;
};

struct RunSettings {
    std::optional<double> fixedFrameSeconds;  // none: the real time between frames
    std::optional<uint64_t> frames;           // none: until the window closes
    std::vector<ScreenshotRequest> screenshots;
    std::vector<engine::ScriptEvent> script;
    // Receives the script's events that are not input, such as ad outcomes.
    engine::ScriptPlayer::OtherEvent otherEvents;
    // Called once, as soon as the first frame is presented.
    std::function<void()> afterFirstFrame;
};

class SdlRunner {
public:
    using Clock = std::chrono::steady_clock;

    SdlRunner(engine::World& world, SdlWindow& window, GlRenderer& renderer);

    // False when a screenshot could not be written.
    bool Run(const RunSettings& settings);

private:
    void PollEvents();
    // Focus and the app's foreground go to the world as pause and resume.
    void ReportLifecycle(const SDL_Event& event);
    void FollowWindowSize();
    bool TakeScreenshots(const RunSettings& settings, uint64_t frame);
    void WaitForTheDisplay(Clock::time_point frameStart) const;

    engine::World& world_;
    SdlWindow& window_;
    GlRenderer& renderer_;
    SdlInput input_;
};

}  // namespace platform
