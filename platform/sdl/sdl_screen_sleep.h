#pragma once
// Keeps the display awake through SDL's screen-saver switch (on Android SDL holds the window's
// keep-screen-on flag with it).
#include "engine/platform/screen_sleep.h"

namespace platform {

class SdlScreenSleep final : public engine::ScreenSleep {
public:
    void SetSleepTimeout(engine::SleepTimeout timeout) override;
};

void InstallSdlScreenSleep(engine::World& world);

}  // namespace platform
