/*
 * Appends each request to one list, so the order across the different kinds of call is kept.
 */
#include "platform/headless/recording_vibration.h"

namespace platform {

void RecordingVibration::Vibrate() {
    calls_.push_back({Call::Kind::Default, 0, {}, -1});
}

void RecordingVibration::Vibrate(long milliseconds) {
    calls_.push_back({Call::Kind::Duration, milliseconds, {}, -1});
}

// The span only borrows the caller's memory, so the record takes a copy.
void RecordingVibration::Vibrate(std::span<const long> pattern, int repeat) {
    calls_.push_back(
        {Call::Kind::Pattern, 0, std::vector<long>(pattern.begin(), pattern.end()), repeat});
}

void RecordingVibration::Cancel() {
    calls_.push_back({Call::Kind::Cancel, 0, {}, -1});
}

}  // namespace platform
