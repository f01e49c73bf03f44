// The SDL2_mixer back end, heard through SDL's "disk" audio driver: it writes
// what the device would play into a file, which the test reads back and listens
// to by frequency.
#include "platform/sdl/audio_sdl_mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/files.h"

namespace {

using engine::AudioClip;
using platform::SdlAudioMixer;

constexpr int kRate = SdlAudioMixer::kSampleRate;
// Counted in frames, so in interleaved stereo a window spans twice as many floats.
constexpr size_t kWindow = 2048;

// Writes the same sine, with a peak of 0.5, to every channel, interleaved. The length is cut to
// whole frames.
std::shared_ptr<const AudioClip> Sine(const char* name, float hz, float seconds, int channels) {
    const auto frames = static_cast<size_t>(seconds * kRate);
    std::vector<float> pcm(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        const float v = 0.5f * std::sin(2 * std::numbers::pi_v<float> * hz * i / kRate);
        for (int c = 0; c < channels; ++c) pcm[i * channels + c] = v;
    }
    return std::make_shared<AudioClip>(name, std::move(pcm), kRate, channels);
}

// Amplitude of the frequency in a Hann-windowed stretch of the left channel.
float AmplitudeAt(const std::vector<float>& stereo, size_t firstFrame, float hz) {
    // Correlates the stretch with a cosine and a sine; hypot combines the two, so the phase at
    // which the window starts does not matter. A sine of peak A correlates to A / 2 times the
    // summed weights, so doubling and dividing by that sum gives A back.
    double re = 0, im = 0, weight = 0;
    for (size_t i = 0; i < kWindow; ++i) {
        const double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (kWindow - 1));
        const double phase = 2 * std::numbers::pi * hz * i / kRate;
        re += w * stereo[2 * (firstFrame + i)] * std::cos(phase);
        im += w * stereo[2 * (firstFrame + i)] * std::sin(phase);
        weight += w;
    }
    return static_cast<float>(2 * std::hypot(re, im) / weight);
}

// Steps through windows that do not overlap. An incomplete one at the end is left out, and a
// recording shorter than one window gives 0.
int WindowsWith(const std::vector<float>& stereo, float hz, float atLeast) {
    int count = 0;
    for (size_t f = 0; f + kWindow <= stereo.size() / 2; f += kWindow) {
        if (AmplitudeAt(stereo, f, hz) >= atLeast) ++count;
    }
    return count;
}

void Wait(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TEST(SdlAudioMixerTest, ALoopAtAPitchAndAOneShotReachTheDevice) {
    const test_support::TempFolder folder;
    const auto file = folder / "device.raw";
    // Both variables must be set before Open, because SDL reads them when it opens the audio
    // device.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        std::string error;
        auto mixer = SdlAudioMixer::Open(error);
        ASSERT_NE(mixer, nullptr) << error;

        // 220 whole periods, so the loop itself has no seam; at pitch 1.5 it sounds
        // at 660 Hz.
        const engine::VoiceId loop = mixer->Play(Sine("hum", 440, 0.5f, 1), {0.8f, 1.5f, true});
        ASSERT_NE(loop, engine::kNoVoice);
        Wait(250);
        const engine::VoiceId chime = mixer->Play(Sine("chime", 2000, 0.12f, 2), {1, 1, false});
        ASSERT_NE(chime, engine::kNoVoice);
        EXPECT_TRUE(mixer->IsActive(chime));
        // More than three times the chime's 120 ms, so it has ended even if the device started
        // late.
        Wait(400);
        mixer->Update(0.4);
        EXPECT_FALSE(mixer->IsActive(chime)) << "a one-shot ends by itself";
        EXPECT_TRUE(mixer->IsActive(loop));
        mixer->Stop(loop);
        EXPECT_FALSE(mixer->IsActive(loop));
        // Keeps the device running after the stop, so the file ends in the silence that the tail
        // check needs.
        Wait(250);
    }
    // The mixer went out of scope with the block above, so the file is no longer being written to
    // when it is read.
    std::ifstream in(file, std::ios::binary);
    std::vector<float> out((std::filesystem::file_size(file)) / sizeof(float));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size() * 4));
    // Two channels for half a second. The waits add up to 900 ms, so this leaves room for a slow
    // start.
    ASSERT_GT(out.size(), 2 * kRate * 0.5) << "the device wrote about a second of sound";

    // Five windows are a little over 200 ms of the loop.
    EXPECT_GE(WindowsWith(out, 660, 0.3f), 5) << "the loop plays, at its pitch";
    // The loop's peak is 0.5 * 0.8 = 0.4, so the limit of 0.3 above allows for some loss, while
    // 0.05 here would catch even a faint trace of the unshifted pitch.
    EXPECT_EQ(WindowsWith(out, 440, 0.05f), 0) << "nothing plays at the clip's own pitch";
    // A window that the chime only partly fills can fall below 0.3, so the count is checked
    // against a range.
    const int chimeWindows = WindowsWith(out, 2000, 0.3f);
    EXPECT_GE(chimeWindows, 1) << "the one-shot plays";
    EXPECT_LE(chimeWindows, 4) << "once, for its 120 ms";

    float peak = 0, tail = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        peak = std::max(peak, std::abs(out[i]));
        // The last 2 * kWindow floats are one window of stereo frames.
        if (i + 2 * kWindow >= out.size()) tail = std::max(tail, std::abs(out[i]));
    }
    // The loop gives at most 0.4 and the chime 0.5, so their sum stays within 0.9 plus a little
    // for rounding. A voice played twice over could exceed it.
    EXPECT_LE(peak, 0.5f * 0.8f + 0.5f + 1e-3f);
    EXPECT_LT(tail, 1e-4f) << "the stopped loop is silent";
}

TEST(SdlAudioMixerTest, NoDeviceRunsSilentWithOneLine) {
    // SDL has no driver of this name, so opening the device fails and the fallback has to step in.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    auto mixer = platform::OpenAudioOrSilence();
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(log.ContainsPart("the game runs silent"));
    // The silent mixer hands out real voice ids too, so callers that compare with kNoVoice act as
    // they would with sound.
    EXPECT_NE(mixer->Play(Sine("hum", 440, 0.1f, 1), {}), engine::kNoVoice);
}

}  // namespace
