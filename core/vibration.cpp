#include "core/vibration.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/vibrator.h"

namespace core {
namespace {

engine::Vibrator* Device(const char* request) {
    engine::World* world = engine::World::CurrentOrNull();
    engine::Vibrator* device = world ? engine::VibratorHost::Find(*world) : nullptr;
    if (!device) engine::log::Debug(std::string("Vibration: ") + request + " (no vibrator)");
    return device;
}

}  // namespace

void Vibration::Vibrate() {
    if (engine::Vibrator* device = Device("vibrate")) device->Vibrate();
}

void Vibration::Vibrate(long milliseconds) {
    // A phone's vibrator refuses a negative time with an exception; nothing to do for zero.
    if (milliseconds <= 0) return;
    const std::string request = "vibrate " + std::to_string(milliseconds) + " ms";
    if (engine::Vibrator* device = Device(request.c_str())) device->Vibrate(milliseconds);
}

void Vibration::Vibrate(std::span<const long> pattern, int repeat) {
    // The phone throws on a negative step or a repeat index past the pattern; refuse them here.
    const bool badStep =
        std::any_of(pattern.begin(), pattern.end(), [](long ms) { return ms < 0; });
    const bool badRepeat = repeat < -1 || repeat >= static_cast<int>(pattern.size());
    if (pattern.empty() || badStep || badRepeat) {
        engine::log::Warning("Vibration: a pattern of " + std::to_string(pattern.size()) +
                             " steps with repeat " + std::to_string(repeat) + " is not valid");
        return;
    }
    const std::string request = "vibrate a pattern of " + std::to_string(pattern.size()) +
                                " steps, repeat from " + std::to_string(repeat);
    if (engine::Vibrator* device = Device(request.c_str())) device->Vibrate(pattern, repeat);
}

void Vibration::Cancel() {
    if (engine::Vibrator* device = Device("cancel")) device->Cancel();
}

}  // namespace core
