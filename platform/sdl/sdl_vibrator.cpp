/*
 * Plays single buzzes at once and patterns over time. Vibrate with a pattern only stores it;
 * PatternClock calls Advance at each frame's end, and that starts the segments as they fall due. A
 * new buzz, a new pattern or Cancel drops the stored pattern.
 */
#include "platform/sdl/sdl_vibrator.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr float kStrength = 0.75f;
constexpr long kDefaultBuzzMilliseconds = 400;

class PatternClock final : public engine::WorldSystem {
public:
    explicit PatternClock(SdlVibrator& vibrator) : vibrator_(vibrator) {}
    // Unscaled time keeps a pattern's rhythm independent of the game's time scale.
    void EndFrame(const engine::Time& time) override { vibrator_.Advance(time.unscaledTime); }

private:
    SdlVibrator& vibrator_;
};

}  // namespace

std::unique_ptr<SdlVibrator> SdlVibrator::Open() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            engine::log::Info(std::string("Vibration through ") + SDL_HapticName(i));
            // The constructor is private, which rules out make_unique here.
            return std::unique_ptr<SdlVibrator>(new SdlVibrator(haptic));
        }
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

SdlVibrator::~SdlVibrator() {
    SDL_HapticRumbleStop(haptic_);
    SDL_HapticClose(haptic_);
}

void SdlVibrator::Vibrate() {
    Vibrate(kDefaultBuzzMilliseconds);
}

void SdlVibrator::Vibrate(long milliseconds) {
    // Otherwise the next segment of a running pattern would cut into this buzz.
    pattern_.clear();
    if (milliseconds <= 0) return;
    SDL_HapticRumblePlay(haptic_, kStrength, static_cast<Uint32>(milliseconds));
}

// After the last segment play goes on at index repeat, or stops when repeat is negative. An empty
// pattern or an index past its end only cancels what was playing.
void SdlVibrator::Vibrate(std::span<const long> pattern, int repeat) {
    Cancel();
    if (pattern.empty() || repeat >= static_cast<int>(pattern.size())) return;
    pattern_.assign(pattern.begin(), pattern.end());
    repeat_ = repeat;
    segment_ = 0;
    patternStarted_ = false;
}

void SdlVibrator::Cancel() {
    pattern_.clear();
    SDL_HapticRumbleStop(haptic_);
}

void SdlVibrator::StartSegment(double nowSeconds) {
    const long length = std::max(0L, pattern_[segment_]);
    segmentEnds_ = nowSeconds + static_cast<double>(length) / 1000.0;
    // Even segments are pauses, odd ones buzz.
    if (segment_ % 2 == 1 && length > 0) {
        SDL_HapticRumblePlay(haptic_, kStrength, static_cast<Uint32>(length));
    }
}

void SdlVibrator::Advance(double nowSeconds) {
    now_ = nowSeconds;
    if (pattern_.empty()) return;
    if (!patternStarted_) {
        patternStarted_ = true;
        StartSegment(now_);
    }
    while (!pattern_.empty() && now_ >= segmentEnds_) {
        if (++segment_ >= pattern_.size()) {
            if (repeat_ < 0) {
                pattern_.clear();
                return;
            }
            // With lengths 0, 200, 100 and repeat 1, the 100 ms pause is followed by the 200 ms
            // buzz again. Whether a segment buzzes depends on its index, not on how many were
            // played.
            segment_ = static_cast<size_t>(repeat_);
        }
        // Counts from the planned end rather than from now, so late frames add no drift: a pause
        // due to end at 1.100 s but noticed at 1.110 s still has a 50 ms buzz end at 1.150 s.
        StartSegment(segmentEnds_);
    }
}

bool InstallSdlVibrator(engine::World& world) {
    std::unique_ptr<SdlVibrator> vibrator = SdlVibrator::Open();
    if (!vibrator) return false;
    // Taken before the move empties the pointer; the clock refers to the object that the host now
    // holds.
    SdlVibrator& device = *vibrator;
    engine::VibratorHost::Install(world, std::move(vibrator));
    world.AddSystem<PatternClock>(device);
    return true;
}

}  // namespace platform
