#pragma once
// Vibration through SDL haptics, for a desktop with a rumble device (a game pad). Patterns are
// played segment by segment from the frame's end, since SDL rumbles for one duration at a time.
#include <SDL2/SDL_haptic.h>

#include <memory>
#include <vector>

#include "engine/platform/vibrator.h"

namespace platform {

class SdlVibrator final : public engine::Vibrator {
public:
    // Null when no haptic device with rumble is attached (the game then logs its requests).
    static std::unique_ptr<SdlVibrator> Open();
    ~SdlVibrator() override;

    void Vibrate() override;
    void Vibrate(long milliseconds) override;
    void Vibrate(std::span<const long> pattern, int repeat) override;
    void Cancel() override;

    // Moves a running pattern on; called once a frame with real seconds since start.
    void Advance(double nowSeconds);

private:
    explicit SdlVibrator(SDL_Haptic* haptic) : haptic_(haptic) {}
    void StartSegment(double nowSeconds);

    SDL_Haptic* haptic_;
    std::vector<long> pattern_;
    int repeat_ = -1;
    size_t segment_ = 0;
    double segmentEnds_ = 0;
    bool patternStarted_ = false;
    double now_ = 0;
};

// Installs SDL haptics as the world's vibrator when a device is there, with the frame hook that
// plays patterns; returns false (and changes nothing) when there is none.
bool InstallSdlVibrator(engine::World& world);

}  // namespace platform
