#pragma once
// A world system is a layer that plugs into the frame without the core knowing it: physics,
// tweens, audio, rendering. Every hook is optional.
#include "engine/core/time.h"

namespace engine {

class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Runs in the physics phase after the components' physics steps; reports contacts after.
    virtual void StepPhysics(const Time&) {}
    virtual void DispatchContacts() {}
    virtual void AdvanceTweens(const Time&) {}
    virtual void Render() {}
    // The frame is over: deferred destroys are done.
    virtual void EndFrame(const Time&) {}
};

}  // namespace engine
