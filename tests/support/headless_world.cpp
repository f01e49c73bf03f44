/*
 * Sets up worlds for tests that run without a window, and drives taps through their input.
 * InstallUnattendedServices builds on the smaller helpers here and hands back references to the
 * services a test may want to inspect.
 */
#include "tests/support/headless_world.h"

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/screen_sleep.h"
#include "engine/scene/data_folder.h"
#include "engine/store/key_value_store.h"
#include "platform/headless/fixed_screen.h"

namespace test_support {

void Tap(engine::World& world, platform::HeadlessRunner& runner, glm::vec2 pixel) {
    world.input().PointerDown(0, pixel);
    // The press needs a frame of its own before the release; with both set ahead of one frame, the
    // world would not run a frame with the finger down.
    runner.RunFrame();
    world.input().PointerUp(0, pixel);
    runner.RunFrames(2);
}

engine::WorldConfig SavedAt(const std::filesystem::path& file) {
    engine::WorldConfig config;
    config.store = engine::KeyValueStore::OpenFile(file);
    return config;
}

engine::NullAudioMixer& InstallSilentMixer(engine::World& world, bool recordCalls) {
    auto* audio =
        world.AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioMixer>(recordCalls));
    // The cast holds because the audio system was just given a NullAudioMixer; another mixer type
    // above would make it undefined.
    return static_cast<engine::NullAudioMixer&>(audio->mixer());
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    constexpr int kRate = 8000;
    return std::make_shared<engine::AudioClip>(
        name, std::vector<float>(static_cast<size_t>(seconds * kRate), 0.25f), kRate, 1);
}

engine::Settings ShippedSettings() {
    // The lookup answers nullopt for every name, so variables set on the machine running the tests
    // cannot change the result.
    return engine::LoadSettings(engine::DataFile("settings.default.json"), {},
                                [](std::string_view) { return std::nullopt; });
}

UnattendedServices InstallUnattendedServices(engine::World& world) {
    engine::NullAudioMixer& mixer = InstallSilentMixer(world);
    auto& screenSleep =
        static_cast<platform::RecordingScreenSleep&>(engine::ScreenSleepHost::Install(
            world, std::make_unique<platform::RecordingScreenSleep>()));
    engine::ScreenCaptureHost::Install(world, std::make_unique<platform::FixedScreen>(world));
    engine::SettingsSystem::Install(world, ShippedSettings());
    return {mixer, screenSleep, platform::ScriptedAdSdk::Install(world)};
}

}  // namespace test_support
