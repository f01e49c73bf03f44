// The maze game's sounds: the ball's rolling (a soft rumble whose grain ticks as it turns,
// looped without a seam) and the fireworks of a won level (three bangs with their crackle, as
// the three bursts go off on the screen, 0.3 s apart).
#include <cmath>

#include "assets/generators/sounds_recipes.h"
#include "engine/math/random.h"

namespace assets::sounds {
namespace {

using synth::Track;

constexpr double kRollLoopSeconds = 1.0;
constexpr double kRollFadeSeconds = 0.15;

std::shared_ptr<engine::AudioClip> RollLoop() {
    engine::RandomStream random(1201);
    const size_t loop = size_t(kRollLoopSeconds * kEffectRate);
    Track sound(kEffectRate, kRollLoopSeconds + kRollFadeSeconds);
    synth::Filter rumble(sound.rate), grain(sound.rate);
    const synth::Wavetable& sine = synth::Sine();
    // Nine ticks a loop, so the tail faded over the start ticks in step with it.
    const double tickStep = 9.0 / double(loop);
    double tick = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float noise = random.Range(-1.0f, 1.0f);
        const float low = rumble.Process(noise, 210.0f, 0.9f);
        const float ticks = float(0.55 + 0.45 * sine.At(tick));
        tick = synth::Advance(tick, tickStep);
        sound.samples[i] =
            low * ticks + 0.25f * grain.Process(noise, 1400.0f, 2.0f) * ticks * ticks;
    }
    synth::CrossfadeLoop(sound, loop);
    synth::RemoveDc(sound.samples);
    synth::ScaleToPeak(sound.samples, 0.5f);
    return MakeClip("roll_loop", std::move(sound.samples), sound.rate);
}

// A bang: a deep thump under a burst of noise, then a few sparks crackling as they fall.
void AddBang(Track& track, engine::RandomStream& random, double at, float gain) {
    const synth::Partial thump[] = {{1, 1, 0.09f}, {1.6f, 0.4f, 0.05f}};
    synth::AddNote(track, {at, 70.0f, 0.15f, 0.002f, 0.1f, gain}, thump);
    synth::Filter filter(track.rate);
    const size_t from = track.Frames(at);
    const size_t length = track.Frames(0.35);
    const float fall = std::exp(-1.0f / (0.06f * float(track.rate)));
    float level = 0.7f * gain;
    for (size_t i = 0; i < length && from + i < track.samples.size(); ++i) {
        track.samples[from + i] += level * filter.Process(random.Range(-1.0f, 1.0f), 2400.0f, 0.8f);
        level *= fall;
    }
    for (int spark = 0; spark < 26; ++spark) {
        const size_t start = from + track.Frames(random.Range(0.08f, 0.9f));
        const size_t sparkLength = track.Frames(random.Range(0.002f, 0.005f));
        const float cutoff = random.Range(2500.0f, 5000.0f);
        float envelope = 0.5f * gain * random.Range(0.4f, 1.0f);
        const float sparkFall = std::exp(-1.0f / (0.0012f * float(track.rate)));
        synth::Filter sparkFilter(track.rate);
        for (size_t i = 0; i < sparkLength && start + i < track.samples.size(); ++i) {
            track.samples[start + i] +=
                envelope * sparkFilter.Process(random.Range(-1.0f, 1.0f), cutoff, 1.5f);
            envelope *= sparkFall;
        }
    }
}

std::shared_ptr<engine::AudioClip> Fireworks() {
    engine::RandomStream random(1202);
    Track sound(kEffectRate, 1.8);
    AddBang(sound, random, 0.001, 1.0f);
    AddBang(sound, random, 0.3, 0.8f);
    AddBang(sound, random, 0.6, 0.9f);
    synth::RemoveDc(sound.samples);
    synth::FadeIn(sound, 0.001);
    synth::FadeOut(sound, 0.05);
    synth::ScaleToPeak(sound.samples, 0.8f);
    return MakeClip("fireworks", std::move(sound.samples), sound.rate);
}

}  // namespace

std::vector<Recipe> MazeSounds() {
    return {RollLoop, Fireworks};
}

}  // namespace assets::sounds
