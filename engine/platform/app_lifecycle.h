#pragma once
// The application going to the background and coming back, as the back end reports it: a
// desktop window losing and regaining focus, a phone's app leaving and returning to the
// foreground. Components that must store something before the game may be killed, or look
// again at the world when it is back (the daily calendar asks for the time anew), listen here.
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/core/world_system.h"

namespace engine {

class AppLifecycle final : public WorldSystem {
public:
    // true: the game goes to the background; false: it is back. Raised only on a change.
    Event<bool> onPause;

    static AppLifecycle& Of(World& world) {
        if (AppLifecycle* found = world.GetSystem<AppLifecycle>()) return *found;
        return *world.AddSystem<AppLifecycle>();
    }

    void ReportPause(bool paused) {
        if (paused == paused_) return;
        paused_ = paused;
        onPause.Raise(paused);
    }
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
};

}  // namespace engine
