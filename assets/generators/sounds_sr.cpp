// The SR colour runner's sounds: the ball rolling on the road (a smooth hum over a soft grain,
// looped without a seam), a bell for a matched hoop, a rising chime for a selector's new colour,
// a whoosh for the jump off a ramp, and a dull crash for a lost ball.
#include <cmath>

#include "assets/generators/sounds_recipes.h"
#include "engine/math/random.h"

namespace assets::sounds {
namespace {

using synth::Note;
using synth::Partial;
using synth::Track;

std::shared_ptr<engine::AudioClip> Finish(const char* name, Track sound, float peak) {
    synth::RemoveDc(sound.samples);
    synth::FadeOut(sound, 0.03);
    synth::ScaleToPeak(sound.samples, peak);
    return MakeClip(name, std::move(sound.samples), sound.rate);
}

std::shared_ptr<engine::AudioClip> RollLoop() {
    constexpr double kLoopSeconds = 0.8, kFadeSeconds = 0.12;
    engine::RandomStream random(1901);
    const size_t loop = size_t(kLoopSeconds * kEffectRate);
    Track sound(kEffectRate, kLoopSeconds + kFadeSeconds);
    synth::Filter hum(sound.rate), grain(sound.rate);
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        const float noise = random.Range(-1.0f, 1.0f);
        sound.samples[i] =
            hum.Process(noise, 140.0f, 1.4f) + 0.12f * grain.Process(noise, 900.0f, 2.5f);
    }
    synth::CrossfadeLoop(sound, loop);
    synth::RemoveDc(sound.samples);
    synth::ScaleToPeak(sound.samples, 0.35f);
    return MakeClip("sr_roll", std::move(sound.samples), sound.rate);
}

// A small bell, two partials a fifth and an octave up.
std::shared_ptr<engine::AudioClip> RingBell() {
    Track sound(kEffectRate, 0.6);
    const Partial bell[] = {{1, 1, 0.18f}, {1.5f, 0.35f, 0.1f}, {2.76f, 0.2f, 0.05f}};
    synth::AddNote(sound, {0.001, 1174.66f, 0.3f, 0.002f, 0.2f}, bell);
    return Finish("sr_ring", std::move(sound), 0.7f);
}

// Three quick notes up a major triad: the ball takes a new colour.
std::shared_ptr<engine::AudioClip> SelectorChime() {
    Track sound(kEffectRate, 0.7);
    const Partial glass[] = {{1, 1, 0.25f}, {2, 0.3f, 0.12f}, {3.1f, 0.1f, 0.06f}};
    const float notes[] = {783.99f, 987.77f, 1174.66f};
    for (int i = 0; i < 3; ++i) {
        synth::AddNote(sound, {0.001 + 0.06 * i, notes[i], 0.2f, 0.002f, 0.15f, 0.8f}, glass);
    }
    return Finish("sr_selector", std::move(sound), 0.7f);
}

// Noise swept up through a band-pass as the ball leaves the ramp.
std::shared_ptr<engine::AudioClip> JumpWhoosh() {
    engine::RandomStream random(1903);
    Track sound(kEffectRate, 0.5);
    synth::Filter sweep(sound.rate);
    const size_t n = sound.samples.size();
    for (size_t i = 0; i < n; ++i) {
        const float t = float(i) / float(n);
        const float envelope = std::sin(3.14159265f * t);
        sound.samples[i] =
            envelope * sweep.Process(random.Range(-1.0f, 1.0f), 400.0f + 2600.0f * t, 1.5f);
    }
    return Finish("sr_jump", std::move(sound), 0.55f);
}

// A low thud under a short burst of noise falling away.
std::shared_ptr<engine::AudioClip> LossCrash() {
    engine::RandomStream random(1905);
    Track sound(kEffectRate, 0.9);
    const Partial thud[] = {{1, 1, 0.12f}, {1.7f, 0.4f, 0.06f}};
    synth::AddNote(sound, {0.001, 90.0f, 0.2f, 0.002f, 0.15f}, thud);
    synth::Filter filter(sound.rate);
    const size_t length = sound.Frames(0.45);
    const float fall = std::exp(-1.0f / (0.09f * float(sound.rate)));
    float level = 0.8f;
    const size_t attack = sound.Frames(0.004);
    for (size_t i = 0; i < length && i < sound.samples.size(); ++i) {
        const float rise = i < attack ? float(i) / float(attack) : 1.0f;
        sound.samples[i] += rise * level * filter.Process(random.Range(-1.0f, 1.0f), 1200.0f, 0.9f);
        level *= fall;
    }
    return Finish("sr_loss", std::move(sound), 0.7f);
}

}  // namespace

std::vector<Recipe> SRSounds() {
    return {RollLoop, RingBell, SelectorChime, JumpWhoosh, LossCrash};
}

}  // namespace assets::sounds
