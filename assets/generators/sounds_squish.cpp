// The slime's touch loops: filtered noise that gurgles (its band wanders at random, a little
// faster than a syllable), swells slowly, and carries small bubbles and crackles. They loop
// seamlessly: the noise bed is made a little longer and its tail faded over its start, and the
// bubbles are laid around the loop so the ones near the end finish at the start.
#include <algorithm>
#include <cmath>

#include "assets/generators/sounds_recipes.h"
#include "engine/math/random.h"

namespace assets::sounds {
namespace {

using synth::Track;

struct Texture {
    const char* name;
    uint64_t seed;
    float bedLowHz, bedHighHz;  // the band's centre wanders between these
    float bedResonance;
    float gurgleHz;     // how often the band picks a new place
    int swellsPerLoop;  // slow loudness waves
    int bubbles;
    float bubbleLowHz, bubbleHighHz;
    float bubbleDecay, bubbleRise;
    float bubbleLevel;
    int crackles;
};

constexpr double kLoopSeconds = 3.0;
constexpr double kFadeSeconds = 0.3;
constexpr float kLoudness = 0.16f;  // RMS of every loop, so switching sounds keeps the level
constexpr float kCeiling = 0.85f;

// Smooth random motion in 0 ... 1: a new target every period, eased between targets.
class Wander {
public:
    Wander(engine::RandomStream& random, size_t period)
        : random_(random),
          period_(std::max<size_t>(period, 1)),
          from_(random.Value()),
          to_(random.Value()) {}
    float Next() {
        if (i_ == period_) {
            i_ = 0;
            from_ = to_;
            to_ = random_.Value();
        }
        const double x = double(i_++) / double(period_);
        return float(from_ + (to_ - from_) * x * x * (3 - 2 * x));
    }

private:
    engine::RandomStream& random_;
    size_t period_;
    size_t i_ = 0;
    float from_, to_;
};

void ScaleToLoudness(synth::Samples& s, float rms) {
    const float k = rms / std::max(synth::Rms(s), 1e-9f);
    for (float& v : s) v *= k;
}

Track NoiseBed(const Texture& t, engine::RandomStream& random, size_t loop) {
    Track bed(kEffectRate, kLoopSeconds + kFadeSeconds);
    Wander band(random, bed.Frames(1.0 / t.gurgleHz));
    synth::Filter filter(bed.rate), smooth(bed.rate);
    const float logLow = std::log(t.bedLowHz), logHigh = std::log(t.bedHighHz);
    const synth::Wavetable& sine = synth::Sine();
    float cutoff = t.bedLowHz;
    // Loudness swells repeat exactly once a loop, so the faded tail matches the start: the swell
    // counts (frame * swells) modulo the loop, without a division per frame.
    size_t swellFrame = 0;
    for (size_t i = 0; i < bed.samples.size(); ++i) {
        const float swell = float(0.6 + 0.4 * sine.At(double(swellFrame) / double(loop)));
        swellFrame += size_t(t.swellsPerLoop);
        while (swellFrame >= loop) swellFrame -= loop;
        // The band moves slowly next to the rate: a new cutoff every 16 frames is smooth.
        const float wander = band.Next();
        if (i % 16 == 0) cutoff = std::exp(logLow + (logHigh - logLow) * wander);
        const float wet = filter.Process(random.Range(-1.0f, 1.0f), cutoff, t.bedResonance);
        // A gentle low-pass takes the hiss off the top of the band.
        smooth.Process(wet, 3500, 0.7f);
        bed.samples[i] = swell * smooth.lowPass();
    }
    ScaleToLoudness(bed.samples, kLoudness);
    return bed;
}

void AddCrackle(Track& track, engine::RandomStream& random, float level) {
    const size_t size = track.samples.size();
    const size_t start = size_t(random.Range(0, int(size)));
    const size_t length = track.Frames(random.Range(0.002f, 0.006f));
    const float fall = std::exp(-1.0f / (0.0015f * float(track.rate)));
    const float cutoff = random.Range(2200.0f, 4000.0f);
    synth::Filter filter(track.rate);
    float envelope = level * random.Range(0.5f, 1.0f);
    for (size_t i = 0; i < length; ++i) {
        const float v = filter.Process(random.Range(-1.0f, 1.0f), cutoff, 1.5f);
        track.samples[(start + i) % size] += envelope * v;
        envelope *= fall;
    }
}

std::shared_ptr<engine::AudioClip> MakeSquish(const Texture& t) {
    engine::RandomStream random(t.seed);
    const size_t loop = size_t(kLoopSeconds * kEffectRate);
    Track sound = NoiseBed(t, random, loop);
    synth::CrossfadeLoop(sound, loop);

    const float logLow = std::log(t.bubbleLowHz), logHigh = std::log(t.bubbleHighHz);
    for (int b = 0; b < t.bubbles; ++b) {
        synth::Bubble bubble;
        bubble.start = random.Range(0.0f, float(kLoopSeconds));
        bubble.frequency = std::exp(random.Range(logLow, logHigh));
        bubble.rise = t.bubbleRise * random.Range(0.6f, 1.4f);
        bubble.decay = t.bubbleDecay * random.Range(0.7f, 1.3f);
        bubble.gain = t.bubbleLevel * random.Range(0.35f, 1.0f);
        synth::AddBubble(sound, bubble, true);
    }
    for (int c = 0; c < t.crackles; ++c) AddCrackle(sound, random, 0.5f);

    synth::RemoveDc(sound.samples);
    ScaleToLoudness(sound.samples, kLoudness);
    if (synth::Peak(sound.samples) > kCeiling) synth::ScaleToPeak(sound.samples, kCeiling);
    return MakeClip(t.name, std::move(sound.samples), sound.rate);
}

// Soft: a low, slow gurgle with a few deep bubbles. Wet: a brighter, busier squelch.
// Bubbly: a quiet bed under many rising bubbles. Sticky: a dull bed with crackles, like pulling
// slime apart.
const Texture kTextures[] = {
    {"squish_soft", 101, 250, 900, 3.0f, 6, 2, 14, 180, 420, 0.035f, 5, 0.35f, 0},
    {"squish_wet", 202, 500, 2200, 5.0f, 11, 3, 28, 450, 1300, 0.018f, 9, 0.3f, 6},
    {"squish_bubbly", 303, 350, 1200, 2.5f, 7, 2, 55, 300, 1100, 0.025f, 12, 0.45f, 0},
    {"squish_sticky", 404, 200, 700, 2.0f, 5, 1, 8, 250, 500, 0.03f, 4, 0.25f, 70},
};

}  // namespace

std::vector<Recipe> SquishLoops() {
    std::vector<Recipe> recipes;
    for (const Texture& t : kTextures) recipes.push_back([&t] { return MakeSquish(t); });
    return recipes;
}

}  // namespace assets::sounds
