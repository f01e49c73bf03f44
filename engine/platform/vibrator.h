#pragma once
// The phone's vibrator. The back end installs the world's device: SDL haptics on a desktop with a
// rumble device, Android's vibrator service on a phone, a recorder in tests. A world without one
// vibrates nowhere (the game logs the request instead).
#include <memory>
#include <span>

#include "engine/core/world.h"
#include "engine/core/world_system.h"

namespace engine {

class Vibrator {
public:
    virtual ~Vibrator() = default;

    // The device's own short default buzz.
    virtual void Vibrate() = 0;
    virtual void Vibrate(long milliseconds) = 0;
    // Alternating off and on times in milliseconds, starting with off; the pattern repeats from
    // index `repeat`, or plays once when repeat is -1.
    virtual void Vibrate(std::span<const long> pattern, int repeat) = 0;
    virtual void Cancel() = 0;
};

class VibratorHost final : public WorldSystem {
public:
    explicit VibratorHost(std::unique_ptr<Vibrator> vibrator) : vibrator_(std::move(vibrator)) {}

    Vibrator& vibrator() { return *vibrator_; }

    // Installs the device and returns it; it lives as long as the world.
    static Vibrator& Install(World& world, std::unique_ptr<Vibrator> vibrator) {
        return world.AddSystem<VibratorHost>(std::move(vibrator))->vibrator();
    }
    // Null when the back end installed none.
    static Vibrator* Find(const World& world) {
        VibratorHost* host = world.GetSystem<VibratorHost>();
        return host ? &host->vibrator() : nullptr;
    }

private:
    std::unique_ptr<Vibrator> vibrator_;
};

}  // namespace engine
