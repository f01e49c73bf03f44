#pragma once
// The small synthesiser the game's sounds are made with: table oscillators, tones built from
// partials, bubbles, filtered noise and the finishing steps (seamless loops, fades, levels).
// Tracks are mono; randomness comes from the caller's seeded stream, so the same recipe always
// gives the same samples.
#include <cstddef>
#include <span>
#include <vector>

namespace assets::synth {

using Samples = std::vector<float>;

// A mono buffer at its own sample rate, silent until sounds are added to it.
struct Track {
    Track(int sampleRate, double seconds) : rate(sampleRate), samples(Frames(seconds)) {}
    size_t Frames(double seconds) const;

    int rate;
    Samples samples;
};

// One cycle of a timbre, read with linear interpolation: a whole pad note costs one lookup a
// sample however many harmonics it has.
class Wavetable {
public:
    static constexpr size_t kSize = 2048;

    // Amplitudes of harmonics 1, 2, 3 ...
    explicit Wavetable(std::span<const float> harmonics);
    // Phase in cycles, 0 <= phase < 1: oscillators keep their phase in that range themselves,
    // which keeps the lookup free of floor() (a library call on plain x86-64).
    float At(double phase) const {
        const double x = phase * kSize;
        // A signed index: converting a double to an unsigned 64-bit one is slow on x86-64.
        const auto i = static_cast<int>(x);
        const auto frac = static_cast<float>(x - i);
        return table_[i] + (table_[i + 1] - table_[i]) * frac;
    }

private:
    std::vector<float> table_;
};

const Wavetable& Sine();

// Moves a phase on by a step below one cycle, keeping it in 0 ... 1.
inline double Advance(double phase, double step) {
    phase += step;
    return phase >= 1 ? phase - 1 : phase;
}

// A partial of a struck or plucked tone: its frequency as a ratio of the note's, its level, and
// how fast it dies away (seconds to fall to 1/e; 0 holds it until the release).
struct Partial {
    float ratio;
    float amplitude;
    float decay = 0;
};

struct Note {
    double start = 0;  // seconds
    float frequency = 440;
    float length = 1;  // seconds before the release starts
    float attack = 0.005f;
    float release = 0.05f;
    float gain = 1;
    float vibratoHz = 0;     // a slow wobble of pitch, if any
    float vibratoDepth = 0;  // as a ratio of the frequency
};

// Adds a note made of partials. With wrap, what runs past the end comes back at the start: a
// loop made of such notes has no seam.
void AddNote(Track& track, const Note& note, std::span<const Partial> partials, bool wrap = false);
// The same with a timbre from a table and one envelope for all of it.
void AddNote(Track& track, const Note& note, const Wavetable& timbre, bool wrap = false);

// A bubble: a sine whose pitch rises as it dies away, the sound of a small wet pop.
struct Bubble {
    double start = 0;
    float frequency = 600;
    float rise = 4;       // relative pitch rise per second
    float decay = 0.02f;  // seconds to 1/e
    float gain = 1;
};
void AddBubble(Track& track, const Bubble& bubble, bool wrap = false);

// Chamberlin state-variable filter; stable for cutoffs below a sixth of the rate.
class Filter {
public:
    explicit Filter(int sampleRate) : rate_(float(sampleRate)) {}
    // Returns the band-pass output; lowPass() holds the low-pass one of the same step.
    float Process(float in, float cutoffHz, float resonance);
    float lowPass() const { return low_; }

private:
    float rate_;
    float low_ = 0;
    float band_ = 0;
};

// The track holds loopFrames plus a tail; the tail is faded over the start (equal power, as the
// noise in the two is unrelated) and dropped, so the last frame leads into the first like any
// other pair of neighbours.
void CrossfadeLoop(Track& track, size_t loopFrames);
// Echoes that wrap around the end, for loops.
void AddLoopEcho(Track& track, double delaySeconds, float gain, int repeats);
void FadeIn(Track& track, double seconds);
void FadeOut(Track& track, double seconds);
void RemoveDc(Samples& samples);
float Rms(const Samples& samples);
float Peak(const Samples& samples);
void ScaleToPeak(Samples& samples, float peak);
Samples Interleave(const Samples& left, const Samples& right);

}  // namespace assets::synth
