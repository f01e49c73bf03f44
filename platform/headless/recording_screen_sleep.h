#pragma once
// A screen-sleep switch that only writes down what it was asked, for headless runs and tests.
#include <vector>

#include "engine/platform/screen_sleep.h"

namespace platform {

class RecordingScreenSleep final : public engine::ScreenSleep {
public:
    void SetSleepTimeout(engine::SleepTimeout timeout) override { calls_.push_back(timeout); }

    const std::vector<engine::SleepTimeout>& calls() const { return calls_; }

private:
    std::vector<engine::SleepTimeout> calls_;
};

}  // namespace platform
