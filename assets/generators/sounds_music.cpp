// The calm music: four bars at 80 beats a minute over C - Am - F - G, soft pads with the root in
// a round bass and a simple bell melody with echoes. Every note is laid around the loop, so the
// releases of the last bar ring on into the first and the loop has no seam.
#include <cmath>

#include "assets/generators/sounds_recipes.h"

namespace assets::sounds {
namespace {

using synth::Note;
using synth::Partial;
using synth::Track;

constexpr double kBeat = 60.0 / 80.0;
constexpr int kBars = 4;
constexpr double kBar = 4 * kBeat;

float Hz(int midiNote) {
    return 440.0f * std::pow(2.0f, float(midiNote - 69) / 12.0f);
}

struct Chord {
    int bass;
    int pad[3];
};
// Close voicings that move by steps from chord to chord.
constexpr Chord kChords[kBars] = {
    {48, {64, 67, 71}},  // Cmaj7
    {45, {64, 67, 72}},  // Am7
    {41, {64, 69, 72}},  // Fmaj7
    {43, {62, 67, 71}},  // G
};

struct MelodyNote {
    double beat;
    int note;
    double beats;
};
constexpr MelodyNote kMelody[] = {
    {0, 76, 1},     {1, 79, 1},  {2, 81, 0.5}, {2.5, 79, 0.5}, {3, 76, 1},    {4, 72, 1.5},
    {5.5, 74, 0.5}, {6, 76, 2},  {8, 81, 1},   {9, 79, 1},     {10, 76, 0.5}, {10.5, 74, 0.5},
    {11, 72, 1},    {12, 74, 2}, {14, 71, 1},  {15, 74, 1},
};

void AddPads(Track& left, Track& right) {
    static const float harmonics[] = {1, 0.3f, 0.12f, 0.05f};
    static const synth::Wavetable pad(harmonics);
    for (int bar = 0; bar < kBars; ++bar) {
        for (int n : kChords[bar].pad) {
            // Each side a few cents apart: the pad breathes and sounds wide.
            Note note{bar * kBar, Hz(n) * 0.9975f, float(kBar) - 0.2f, 0.7f, 1.2f, 0.16f};
            synth::AddNote(left, note, pad, true);
            note.frequency = Hz(n) * 1.0025f;
            synth::AddNote(right, note, pad, true);
        }
    }
}

// Phone speakers give little below 200 Hz, so the bass leans on its octave to be heard.
void AddBass(Track& both) {
    const Partial round[] = {{1, 1}, {2, 0.5f}, {3, 0.1f}};
    for (int bar = 0; bar < kBars; ++bar) {
        synth::AddNote(both, {bar * kBar, Hz(kChords[bar].bass), 2.6f, 0.05f, 0.4f, 0.2f}, round,
                       true);
    }
}

void AddMelody(Track& bell) {
    const Partial partials[] = {{1, 1, 0.45f}, {2, 0.2f, 0.2f}, {3, 0.06f, 0.1f}};
    for (const MelodyNote& m : kMelody) {
        const Note note{m.beat * kBeat, Hz(m.note), float(m.beats * kBeat * 0.9),
                        0.004f,         0.35f,      0.35f};
        synth::AddNote(bell, note, partials, true);
    }
}

}  // namespace

std::shared_ptr<engine::AudioClip> CalmMusic() {
    const double seconds = kBars * kBar;
    Track left(kMusicRate, seconds), right(kMusicRate, seconds), bass(kMusicRate, seconds),
        bell(kMusicRate, seconds);
    AddPads(left, right);
    AddBass(bass);
    AddMelody(bell);
    // The echoes differ left and right, which spreads the melody around the pads.
    Track bellLeft = bell, bellRight = bell;
    synth::AddLoopEcho(bellLeft, 0.75 * kBeat, 0.35f, 2);
    synth::AddLoopEcho(bellRight, kBeat, 0.3f, 2);
    for (size_t i = 0; i < left.samples.size(); ++i) {
        left.samples[i] += bass.samples[i] + bellLeft.samples[i];
        right.samples[i] += bass.samples[i] + 0.85f * bellRight.samples[i];
    }
    synth::RemoveDc(left.samples);
    synth::RemoveDc(right.samples);
    synth::Samples stereo = synth::Interleave(left.samples, right.samples);
    synth::ScaleToPeak(stereo, 0.55f);
    return MakeClip("music_calm", std::move(stereo), kMusicRate, 2);
}

}  // namespace assets::sounds
