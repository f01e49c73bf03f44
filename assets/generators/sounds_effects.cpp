// Short sounds of the interface and the rewards. Chimes are struck tones whose upper partials die
// first, as in a small bell; every sound starts from silence and ends at silence.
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

// A burst of band-passed noise dying away: the body of the shutter's clacks.
void AddNoiseBurst(Track& track, engine::RandomStream& random, double start, float cutoffHz,
                   float decay, float gain) {
    synth::Filter filter(track.rate);
    const size_t from = track.Frames(start);
    const size_t length = track.Frames(decay * 7);
    const float fall = std::exp(-1.0f / (decay * float(track.rate)));
    float level = gain;
    for (size_t i = 0; i < length && from + i < track.samples.size(); ++i) {
        track.samples[from + i] +=
            level * filter.Process(random.Range(-1.0f, 1.0f), cutoffHz, 1.5f);
        level *= fall;
    }
}

std::shared_ptr<engine::AudioClip> Pop(const char* name, float hz, float rise, float decay) {
    Track sound(kEffectRate, decay * 9);
    synth::AddBubble(sound, {0.001, hz, rise, decay, 1.0f});
    synth::AddBubble(sound, {0.001, hz * 2.1f, rise, decay * 0.5f, 0.2f});
    return Finish(name, std::move(sound), 0.8f);
}

std::shared_ptr<engine::AudioClip> Click() {
    Track sound(kEffectRate, 0.06);
    const Partial tick[] = {{1, 1, 0.004f}, {1.9f, 0.4f, 0.003f}};
    const Partial body[] = {{1, 1, 0.008f}};
    synth::AddNote(sound, {0, 2100, 0.045f, 0.0005f, 0.01f}, tick);
    synth::AddNote(sound, {0, 900, 0.045f, 0.0005f, 0.01f, 0.5f}, body);
    return Finish("click", std::move(sound), 0.55f);
}

// Two soft clacks of a shutter opening and closing.
std::shared_ptr<engine::AudioClip> Capture() {
    engine::RandomStream random(505);
    Track sound(kEffectRate, 0.3);
    const Partial clack[] = {{1, 1, 0.012f}, {2.3f, 0.3f, 0.006f}};
    for (double at : {0.0, 0.085}) {
        AddNoiseBurst(sound, random, at + 0.001, 2600, 0.012f, 1.0f);
        synth::AddNote(sound, {at + 0.001, 320, 0.06f, 0.001f, 0.02f, 0.5f}, clack);
    }
    return Finish("capture", std::move(sound), 0.75f);
}

std::shared_ptr<engine::AudioClip> Coin() {
    Track sound(kEffectRate, 0.85);
    const Partial first[] = {{1, 1, 0.12f}, {2, 0.3f, 0.06f}, {3, 0.12f, 0.04f}};
    const Partial second[] = {
        {1, 1, 0.22f}, {2, 0.35f, 0.1f}, {3, 0.15f, 0.06f}, {4.2f, 0.05f, 0.03f}};
    synth::AddNote(sound, {0.001, 987.77f, 0.07f, 0.002f, 0.03f}, first);
    synth::AddNote(sound, {0.075, 1318.51f, 0.5f, 0.002f, 0.2f}, second);
    return Finish("coin", std::move(sound), 0.8f);
}

// A quick rising arpeggio of glassy tones (a glass's partials are not whole multiples), each
// doubled a hair sharp so the pair shimmers.
std::shared_ptr<engine::AudioClip> Crystal() {
    Track sound(kEffectRate, 1.6);
    const Partial glass[] = {
        {1, 1, 0.5f}, {2.32f, 0.35f, 0.2f}, {4.25f, 0.15f, 0.1f}, {6.63f, 0.05f, 0.05f}};
    const float notes[] = {1318.51f, 1661.22f, 1975.53f, 2637.02f};
    for (int i = 0; i < 4; ++i) {
        const Note note{0.001 + 0.05 * i, notes[i], 1.1f - 0.05f * i,
                        0.002f,           0.3f,     1.0f - 0.1f * i};
        synth::AddNote(sound, note, glass);
        Note shimmer = note;
        shimmer.frequency += 1.7f;
        shimmer.gain *= 0.5f;
        synth::AddNote(sound, shimmer, glass);
    }
    return Finish("crystal", std::move(sound), 0.75f);
}

// The piano slime's keys all play this note at their own pitch.
std::shared_ptr<engine::AudioClip> PianoNote() {
    Track sound(kEffectRate, 2.0);
    const Partial piano[] = {
        {1, 1, 0.9f}, {2, 0.45f, 0.45f}, {3, 0.2f, 0.25f}, {4, 0.1f, 0.15f}, {5.02f, 0.04f, 0.1f}};
    synth::AddNote(sound, {0.001, 523.25f, 1.6f, 0.003f, 0.3f}, piano);
    return Finish("piano_note", std::move(sound), 0.8f);
}

}  // namespace

std::vector<Recipe> Effects() {
    return {[] { return Pop("pop", 380, 9, 0.028f); },
            [] { return Pop("pop_high", 700, 12, 0.018f); },
            Click,
            Capture,
            Coin,
            Crystal,
            PianoNote};
}

}  // namespace assets::sounds
