/*
 * Times start-up as laps on one steady clock: each mark measures from the one before, so the
 * phases add up to the total, which ends at the last mark and not when Summary is called.
 */
#include "app/startup_phases.h"

#include <cstdio>

namespace app {
namespace {

std::string Milliseconds(double ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", ms);
    return text;
}

}  // namespace

void StartupPhases::Mark(std::string phase) {
    // Read once, so no time falls between two phases.
    const Clock::time_point now = Clock::now();
    phases_.push_back(
        {std::move(phase), std::chrono::duration<double, std::milli>(now - last_).count()});
    last_ = now;
}

std::string StartupPhases::Summary() const {
    std::string text = "start-up phases:";
    for (const Phase& phase : phases_)
        text += " " + phase.name + " " + Milliseconds(phase.milliseconds) + ",";
    return text + " total " +
           Milliseconds(std::chrono::duration<double, std::milli>(last_ - start_).count());
}

}  // namespace app
