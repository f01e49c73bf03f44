#pragma once
// Whether the display may dim and go to sleep while the game runs. Squishing is slow play with
// long still moments, so the slime's screens keep the display awake. The back end installs the
// world's switch: SDL's screen-saver switch on a desktop or phone, a recorder in headless runs and
// tests. A world without one has no display to keep awake.
#include <memory>

#include "engine/core/world.h"
#include "engine/core/world_system.h"

namespace engine {

enum class SleepTimeout {
    NeverSleep,
    // The timeout the player chose in the system's settings.
    SystemSetting,
};

class ScreenSleep {
public:
    virtual ~ScreenSleep() = default;
    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
};

class ScreenSleepHost final : public WorldSystem {
public:
    explicit ScreenSleepHost(std::unique_ptr<ScreenSleep> screen) : screen_(std::move(screen)) {}

    ScreenSleep& screen() { return *screen_; }

    // Installs the switch and returns it; it lives as long as the world.
    static ScreenSleep& Install(World& world, std::unique_ptr<ScreenSleep> screen) {
        return world.AddSystem<ScreenSleepHost>(std::move(screen))->screen();
    }
    // Null when the back end installed none.
    static ScreenSleep* Find(const World& world) {
        ScreenSleepHost* host = world.GetSystem<ScreenSleepHost>();
        return host ? &host->screen() : nullptr;
    }

private:
    std::unique_ptr<ScreenSleep> screen_;
};

// Hands the timeout to the installed switch; without one there is nothing to do.
inline void SetScreenSleepTimeout(World& world, SleepTimeout timeout) {
    if (ScreenSleep* screen = ScreenSleepHost::Find(world)) screen->SetSleepTimeout(timeout);
}

}  // namespace engine
