#include "assets/generators/sounds_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assets::synth {

size_t Track::Frames(double seconds) const {
    return size_t(std::llround(std::max(seconds, 0.0) * rate));
}

Wavetable::Wavetable(std::span<const float> harmonics) : table_(kSize + 1) {
    for (size_t i = 0; i <= kSize; ++i) {
        double v = 0;
        for (size_t h = 0; h < harmonics.size(); ++h) {
            v += harmonics[h] * std::sin(2 * std::numbers::pi * double(h + 1) * double(i) / kSize);
        }
        table_[i] = float(v);
    }
}

const Wavetable& Sine() {
    static const float one[] = {1};
    static const Wavetable table(one);
    return table;
}

namespace {

// 0 to 1 with level ends, so no envelope corner clicks; a polynomial, as this runs per sample.
float SmoothStep(double x) {
    return float(x * x * (3 - 2 * x));
}

// Calls fn(first track frame, first sound frame, count) for each stretch of the track a sound
// covers: up to the end, and with wrap on again from the start.
template <class Fn>
void ForEachPiece(const Track& track, double startSeconds, size_t frames, bool wrap, Fn&& fn) {
    const size_t size = track.samples.size();
    if (size == 0) return;
    size_t at = track.Frames(startSeconds);
    if (wrap) at %= size;
    size_t done = 0;
    while (done < frames && at < size) {
        const size_t count = std::min(frames - done, size - at);
        fn(at, done, count);
        done += count;
        at = wrap ? 0 : size;
    }
}

// The envelope times the gain, and with a vibrato the phase step of each frame, worked out once
// a note, so each partial is then one tight pass of its own.
struct NoteFrames {
    Samples level;
    double step = 0;                  // without vibrato
    std::vector<double> stepByFrame;  // with vibrato
};

// One set of buffers serves every note of a thread: touching fresh pages for each note would
// cost more than the arithmetic.
const NoteFrames& Prepare(const Track& track, const Note& note) {
    thread_local NoteFrames frames;
    const size_t attack = std::max<size_t>(track.Frames(note.attack), 1);
    const size_t hold = std::max(track.Frames(note.length), attack);
    const size_t release = std::max<size_t>(track.Frames(note.release), 1);
    // A smooth rise, a hold and a smooth fall, each filled by a plain loop.
    frames.level.assign(hold + release, note.gain);
    for (size_t i = 0; i < attack; ++i) {
        frames.level[i] = note.gain * SmoothStep(double(i) / double(attack));
    }
    for (size_t i = 0; i < release; ++i) {
        frames.level[hold + i] = note.gain * SmoothStep(1 - double(i + 1) / double(release));
    }
    frames.step = note.frequency / double(track.rate);
    frames.stepByFrame.clear();
    if (note.vibratoDepth != 0) {
        const double vibratoStep = note.vibratoHz / double(track.rate);
        const Wavetable& sine = Sine();
        double phase = 0;
        frames.stepByFrame.resize(frames.level.size());
        for (double& step : frames.stepByFrame) {
            step = frames.step * (1 + note.vibratoDepth * sine.At(phase));
            phase = Advance(phase, vibratoStep);
        }
    }
    return frames;
}

void AddPass(Track& track, const Note& note, const NoteFrames& frames, bool wrap, double ratio,
             float amplitude, float decay, const Wavetable& wave) {
    const float fall = decay > 0 ? float(std::exp(-1.0 / (decay * track.rate))) : 1.0f;
    float level = amplitude;
    double phase = 0;
    ForEachPiece(track, note.start, frames.level.size(), wrap,
                 [&](size_t at, size_t from, size_t n) {
                     float* out = track.samples.data() + at;
                     const float* envelope = frames.level.data() + from;
                     if (frames.stepByFrame.empty()) {
                         const double step = frames.step * ratio;
                         for (size_t k = 0; k < n; ++k) {
                             out[k] += envelope[k] * level * wave.At(phase);
                             phase = Advance(phase, step);
                             level *= fall;
                         }
                         return;
                     }
                     const double* steps = frames.stepByFrame.data() + from;
                     for (size_t k = 0; k < n; ++k) {
                         out[k] += envelope[k] * level * wave.At(phase);
                         phase = Advance(phase, steps[k] * ratio);
                         level *= fall;
                     }
                 });
}

// Adds envelope * amplitude * decay^i * sin(i * step cycles) to out, eight frames at a time:
// each of eight rotating phasors carries every eighth frame, so the loop has no chain from one
// frame to the next and runs as vector arithmetic. It is several times faster than a table
// lookup, which is what keeps the whole set of sounds quick to make at start.
void AddSine(float* out, const float* envelope, size_t n, double step, float amplitude,
             float fall) {
    constexpr int kLanes = 8;
    // Rounding makes a phasor's length drift by about 1e-7 a turn; renormalising now and then
    // keeps it within 1e-4.
    constexpr size_t kBlocksBetweenRenormalising = 512;
    const double w = 2 * std::numbers::pi * step;
    float re[kLanes], im[kLanes], level[kLanes];
    for (int k = 0; k < kLanes; ++k) {
        re[k] = float(std::cos(w * k));
        im[k] = float(std::sin(w * k));
        level[k] = amplitude * std::pow(fall, float(k));
    }
    const float turnRe = float(std::cos(w * kLanes)), turnIm = float(std::sin(w * kLanes));
    const float fallLanes = std::pow(fall, float(kLanes));
    size_t i = 0;
    for (size_t block = 1; i + kLanes <= n; i += kLanes, ++block) {
        for (int k = 0; k < kLanes; ++k) {
            out[i + k] += envelope[i + k] * level[k] * im[k];
            const float r = re[k] * turnRe - im[k] * turnIm;
            im[k] = re[k] * turnIm + im[k] * turnRe;
            re[k] = r;
            level[k] *= fallLanes;
        }
        if (block % kBlocksBetweenRenormalising == 0) {
            for (int k = 0; k < kLanes; ++k) {
                const float length = std::sqrt(re[k] * re[k] + im[k] * im[k]);
                re[k] /= length;
                im[k] /= length;
            }
        }
    }
    for (int k = 0; i < n; ++i, ++k) out[i] += envelope[i] * level[k] * im[k];
}

}  // namespace

void AddNote(Track& track, const Note& note, std::span<const Partial> partials, bool wrap) {
    const NoteFrames& frames = Prepare(track, note);
    if (!frames.stepByFrame.empty()) {
        for (const Partial& p : partials) {
            AddPass(track, note, frames, wrap, p.ratio, p.amplitude, p.decay, Sine());
        }
        return;
    }
    // Without vibrato, the partials are summed apart first, then laid into the track at once.
    thread_local Samples sum;
    sum.assign(frames.level.size(), 0.0f);
    for (const Partial& p : partials) {
        const float fall = p.decay > 0 ? float(std::exp(-1.0 / (p.decay * track.rate))) : 1.0f;
        AddSine(sum.data(), frames.level.data(), sum.size(), frames.step * p.ratio, p.amplitude,
                fall);
    }
    ForEachPiece(track, note.start, sum.size(), wrap, [&](size_t at, size_t from, size_t n) {
        for (size_t k = 0; k < n; ++k) track.samples[at + k] += sum[from + k];
    });
}

void AddNote(Track& track, const Note& note, const Wavetable& timbre, bool wrap) {
    AddPass(track, note, Prepare(track, note), wrap, 1.0, 1.0f, 0.0f, timbre);
}

void AddBubble(Track& track, const Bubble& bubble, bool wrap) {
    // Seven time constants bring it below a thousandth; the last fifth eases it to zero.
    const size_t frames = track.Frames(bubble.decay * 7);
    const size_t attack = track.Frames(0.0006);
    const size_t tail = frames / 5;
    const float fall = float(std::exp(-1.0 / (bubble.decay * track.rate)));
    const double baseStep = bubble.frequency / double(track.rate);
    const double rise = bubble.rise / double(track.rate);
    const Wavetable& sine = Sine();
    float level = bubble.gain;
    double phase = 0;
    ForEachPiece(track, bubble.start, frames, wrap, [&](size_t at, size_t from, size_t n) {
        for (size_t k = 0; k < n; ++k) {
            const size_t i = from + k;
            float shape = 1;
            if (i < attack) shape = float(i) / float(attack);
            if (i + tail > frames) shape = float(frames - i) / float(tail);
            track.samples[at + k] += level * shape * sine.At(phase);
            phase = Advance(phase, baseStep * (1 + rise * double(i)));
            level *= fall;
        }
    });
}

float Filter::Process(float in, float cutoffHz, float resonance) {
    // 2 sin(pi fc / rate) by its series, close enough below a sixth of the rate.
    const float x = std::numbers::pi_v<float> * cutoffHz / rate_;
    const float f = 2 * x * (1 - x * x / 6);
    // Divisions stay off the chain that carries the filter's state from sample to sample.
    const float damping = 1 / resonance;
    low_ += f * band_;
    const float high = in - low_ - band_ * damping;
    band_ += f * high;
    return band_;
}

void CrossfadeLoop(Track& track, size_t loopFrames) {
    Samples& s = track.samples;
    const size_t fade = s.size() - loopFrames;
    for (size_t i = 0; i < fade; ++i) {
        const double x = (double(i) + 0.5) / double(fade) * std::numbers::pi / 2;
        s[i] = float(s[i] * std::sin(x) + s[loopFrames + i] * std::cos(x));
    }
    s.resize(loopFrames);
}

void AddLoopEcho(Track& track, double delaySeconds, float gain, int repeats) {
    Samples& s = track.samples;
    const Samples dry = s;
    const size_t n = s.size();
    float g = 1;
    for (int r = 1; r <= repeats; ++r) {
        g *= gain;
        const size_t shift = track.Frames(delaySeconds * r) % n;
        for (size_t i = 0; i < n - shift; ++i) s[i + shift] += g * dry[i];
        for (size_t i = n - shift; i < n; ++i) s[i + shift - n] += g * dry[i];
    }
}

void FadeIn(Track& track, double seconds) {
    Samples& s = track.samples;
    const size_t n = std::min(track.Frames(seconds), s.size());
    for (size_t i = 0; i < n; ++i) s[i] *= SmoothStep(double(i) / double(n));
}

void FadeOut(Track& track, double seconds) {
    Samples& s = track.samples;
    const size_t n = std::min(track.Frames(seconds), s.size());
    const size_t from = s.size() - n;
    for (size_t i = 0; i < n; ++i) s[from + i] *= SmoothStep(1 - double(i + 1) / double(n));
}

void RemoveDc(Samples& samples) {
    if (samples.empty()) return;
    double sum = 0;
    for (float v : samples) sum += v;
    const auto mean = float(sum / double(samples.size()));
    for (float& v : samples) v -= mean;
}

float Rms(const Samples& samples) {
    double sum = 0;
    for (float v : samples) sum += double(v) * v;
    return float(std::sqrt(sum / double(std::max<size_t>(samples.size(), 1))));
}

float Peak(const Samples& samples) {
    float top = 0;
    for (float v : samples) top = std::max(top, std::abs(v));
    return top;
}

void ScaleToPeak(Samples& samples, float peak) {
    const float top = Peak(samples);
    if (top == 0) return;
    const float k = peak / top;
    for (float& v : samples) v *= k;
}

Samples Interleave(const Samples& left, const Samples& right) {
    Samples both(2 * std::min(left.size(), right.size()));
    for (size_t i = 0; i < both.size() / 2; ++i) {
        both[2 * i] = left[i];
        both[2 * i + 1] = right[i];
    }
    return both;
}

}  // namespace assets::synth
