// The sounds of Zezev Ovo: three wet splats of paint on the disk (played in turn, so held fire
// does not drone on one sample), the whoosh of the move to the next station, the chime of a full
// rainbow meter, the shimmer of the rainbow attack and the rising plucks of a disk appearing.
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
    synth::FadeIn(sound, 0.001);
    synth::FadeOut(sound, 0.02);
    synth::ScaleToPeak(sound.samples, peak);
    return MakeClip(name, std::move(sound.samples), sound.rate);
}

// Band-passed noise that opens and closes over the sound, from fromHz to toHz and back.
void AddSweep(Track& track, engine::RandomStream& random, float fromHz, float toHz, float gain) {
    synth::Filter filter(track.rate);
    const size_t frames = track.samples.size();
    for (size_t i = 0; i < frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        const float hill = std::sin(t * 3.14159265f);
        const float cutoff = fromHz + (toHz - fromHz) * hill;
        track.samples[i] += gain * hill * filter.Process(random.Range(-1.0f, 1.0f), cutoff, 1.2f);
    }
}

std::shared_ptr<engine::AudioClip> Hit(const char* name, float hz, uint64_t seed) {
    engine::RandomStream random(seed);
    Track sound(kEffectRate, 0.22);
    synth::AddBubble(sound, {0.001, hz, 6, 0.03f, 1.0f});
    synth::AddBubble(sound, {0.012, hz * 1.6f, 8, 0.02f, 0.45f});
    // The splash: a short burst of noise under the pop.
    synth::Filter filter(sound.rate);
    float level = 0.5f;
    const float fall = std::exp(-1.0f / (0.02f * float(sound.rate)));
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        sound.samples[i] += level * filter.Process(random.Range(-1.0f, 1.0f), 1800, 1.4f);
        level *= fall;
    }
    return Finish(name, std::move(sound), 0.7f);
}

std::shared_ptr<engine::AudioClip> Move() {
    engine::RandomStream random(77);
    Track sound(kEffectRate, 1.1);
    AddSweep(sound, random, 300, 2400, 1.0f);
    return Finish("pp_move", std::move(sound), 0.5f);
}

std::shared_ptr<engine::AudioClip> RainbowReady() {
    Track sound(kEffectRate, 1.2);
    const Partial chime[] = {{1, 1, 0.35f}, {2.76f, 0.3f, 0.12f}, {5.4f, 0.1f, 0.05f}};
    const float notes[] = {783.99f, 987.77f, 1174.66f, 1567.98f};
    for (int i = 0; i < 4; ++i) {
        synth::AddNote(sound, {0.002 + 0.07 * i, notes[i], 0.4f, 0.002f, 0.3f, 0.8f}, chime);
    }
    return Finish("pp_rainbow_ready", std::move(sound), 0.75f);
}

// A bright chord whose notes wobble against each other, rising through the attack: about as
// long as the rainbow takes to paint a disk.
std::shared_ptr<engine::AudioClip> RainbowAttack() {
    const double seconds = 3.6;
    Track sound(kEffectRate, seconds);
    const Partial glass[] = {{1, 1, 0}, {2, 0.3f, 0}, {3.01f, 0.12f, 0}};
    const float chord[] = {523.25f, 659.25f, 783.99f, 1046.5f, 1318.51f};
    for (int i = 0; i < 5; ++i) {
        synth::AddNote(sound,
                       {0.002 + 0.5 * i, chord[i], float(seconds) - 0.6f - 0.5f * float(i), 0.2f,
                        0.4f, 0.3f, 4.0f + 0.5f * float(i), 0.006f},
                       glass);
    }
    return Finish("pp_rainbow_attack", std::move(sound), 0.45f);
}

std::shared_ptr<engine::AudioClip> DiskAppear() {
    Track sound(kEffectRate, 1.0);
    const Partial pluck[] = {{1, 1, 0.09f}, {2, 0.4f, 0.05f}, {3, 0.15f, 0.03f}};
    for (int i = 0; i < 8; ++i) {
        const float hz = 440.0f * std::pow(2.0f, static_cast<float>(i) * 2.0f / 12.0f);
        synth::AddNote(sound, {0.002 + 0.09 * i, hz, 0.08f, 0.002f, 0.08f, 0.6f}, pluck);
    }
    return Finish("pp_disk_appear", std::move(sound), 0.6f);
}

}  // namespace

std::vector<Recipe> PaintPop() {
    return {[] { return Hit("pp_hit_1", 520, 11); },
            [] { return Hit("pp_hit_2", 610, 12); },
            [] { return Hit("pp_hit_3", 460, 13); },
            Move,
            RainbowReady,
            RainbowAttack,
            DiskAppear};
}

}  // namespace assets::sounds
