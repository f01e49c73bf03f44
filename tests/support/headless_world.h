#pragma once
// Worlds on the headless back end as the program makes them: on a save file, with a silent
// mixer, the shipped settings and the scripted ad SDK.
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recording_screen_sleep.h"
#include "platform/headless/scripted_ad_sdk.h"

namespace test_support {

// A finger down on one frame and up on the next at a pixel of the screen, then two frames for
// what the tap opens.
void Tap(engine::World& world, platform::HeadlessRunner& runner, glm::vec2 pixel);

// A test on a fresh world on the headless back end, stepped at 1/60 s a frame.
class HeadlessTest : public ::testing::Test {
protected:
    void Tap(glm::vec2 pixel) { test_support::Tap(world, runner, pixel); }

    engine::World world;
    platform::HeadlessRunner runner{world};
};

// The name of the save file in the program's data folder.
inline constexpr const char* kSaveFile = "progress.db";

// A world whose store is the save file `file` (made when missing), as the program opens it.
engine::WorldConfig SavedAt(const std::filesystem::path& file);

// A mixer that plays nothing but keeps every voice's timing, installed as the world's audio.
// With `recordCalls` it also writes down every call, for tests that ask what played.
engine::NullAudioMixer& InstallSilentMixer(engine::World& world, bool recordCalls = true);

// A clip of `seconds` of a steady level at 8000 samples a second.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds);

// The settings the game ships with, as a test world should see them: the data folder's
// defaults with nothing from the environment.
engine::Settings ShippedSettings();

// What the program gives a world it runs with no window: a silent mixer that records its calls,
// a screen-sleep recorder, a fixed screen picture, the shipped settings and the scripted ad SDK.
struct UnattendedServices {
    engine::NullAudioMixer& mixer;
    platform::RecordingScreenSleep& screenSleep;
    platform::ScriptedAdSdk& ads;
};
UnattendedServices InstallUnattendedServices(engine::World& world);

}  // namespace test_support
