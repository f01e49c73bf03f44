// The end-of-level jingles: a bright major arpeggio into a held chord for a win, a slow
// falling line for a loss. Both use a soft, rounded horn-like tone.
#include "assets/generators/sounds_recipes.h"

namespace assets::sounds {
namespace {

using synth::Note;
using synth::Partial;
using synth::Track;

// The mean comes off before the fade, since shifting the samples afterwards would lift the faded
// end off zero. Scaling runs last, so the clip reaches `peak` however loudly the notes add up.
std::shared_ptr<engine::AudioClip> Finish(const char* name, Track sound, float peak) {
    synth::RemoveDc(sound.samples);
    synth::FadeOut(sound, 0.05);
    synth::ScaleToPeak(sound.samples, peak);
    return MakeClip(name, std::move(sound.samples), sound.rate);
}

std::shared_ptr<engine::AudioClip> Win() {
    Track sound(kEffectRate, 2.0);
    const Partial horn[] = {{1, 1, 1.5f},     {2, 0.5f, 1.0f},  {3, 0.3f, 0.7f},
                            {4, 0.15f, 0.5f}, {5, 0.08f, 0.4f}, {6, 0.04f, 0.3f}};
    const float arpeggio[] = {523.25f, 659.25f, 783.99f};
    for (int i = 0; i < 3; ++i) {
        // Each note lasts 0.1 s plus a 0.08 s release but the next starts after 0.11 s, so
        // neighbours overlap by 0.07 s.
        synth::AddNote(sound, {0.002 + 0.11 * i, arpeggio[i], 0.1f, 0.012f, 0.08f, 0.8f}, horn);
    }
    for (float hz : {523.25f, 659.25f, 783.99f, 1046.5f}) {
        // The last two values add vibrato, 0.4% either way at 5.5 Hz. The chord ends at 0.36 + 0.9
        // + 0.5 = 1.76 s, inside the 2 s track.
        synth::AddNote(sound, {0.36, hz, 0.9f, 0.02f, 0.5f, 0.55f, 5.5f, 0.004f}, horn);
    }
    const Partial sparkle[] = {{1, 1, 0.25f}, {2.32f, 0.3f, 0.1f}};
    const float sparkles[] = {2093.0f, 3135.96f, 2637.02f};
    for (int i = 0; i < 3; ++i) {
        synth::AddNote(sound, {0.42 + 0.1 * i, sparkles[i], 0.5f, 0.002f, 0.2f, 0.25f}, sparkle);
    }
    return Finish("win", std::move(sound), 0.8f);
}

std::shared_ptr<engine::AudioClip> Fail() {
    Track sound(kEffectRate, 1.8);
    const Partial soft[] = {{1, 1, 1.0f}, {2, 0.25f, 0.6f}, {3, 0.2f, 0.4f}, {5, 0.05f, 0.2f}};
    const float line[] = {392.0f, 369.99f, 349.23f};
    for (int i = 0; i < 3; ++i) {
        synth::AddNote(sound, {0.002 + 0.24 * i, line[i], 0.18f, 0.02f, 0.08f, 0.8f}, soft);
    }
    // The fourth semitone step down enters as the third note's release ends, near 0.74 s, and
    // wavers more widely, by 1.2%.
    synth::AddNote(sound, {0.74, 329.63f, 0.6f, 0.02f, 0.4f, 0.8f, 4.5f, 0.012f}, soft);
    return Finish("fail", std::move(sound), 0.6f);
}

}  // namespace

std::vector<Recipe> Jingles() {
    // The functions are stored uncalled; each builds its own track when run.
    return {Win, Fail};
}

}  // namespace assets::sounds
