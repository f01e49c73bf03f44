#pragma once
// Wall-clock seconds each phase of the last frame took, for the frame-time overlay and for
// finding what a slow frame spent its time on.
#include <array>
#include <chrono>

namespace engine {

struct FrameTimings {
    enum Phase {
        Input,
        Physics,
        FirstRuns,
        Update,
        Routines,
        Tweens,
        LateUpdate,
        Render,
        EndOfFrame,  // end-of-frame routines, destroys, scene loads, store
        PhaseCount
    };
    std::array<double, PhaseCount> seconds{};

    static constexpr std::array<const char*, PhaseCount> kNames = {
        "input",  "physics", "first runs", "update",      "routines",
        "tweens", "late",    "render",     "end of frame"};
};

// Charges the time since the last mark to a phase.
class PhaseClock {
public:
    explicit PhaseClock(FrameTimings& timings) : timings_(timings) {}
    void Mark(FrameTimings::Phase phase) {
        const auto now = std::chrono::steady_clock::now();
        timings_.seconds[phase] = std::chrono::duration<double>(now - last_).count();
        last_ = now;
    }

private:
    FrameTimings& timings_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace engine
