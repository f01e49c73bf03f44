// The play screen's speaker is the switch of every sound of the game: heard through SDL's "disk"
// audio driver, which writes what the device would play into a file, the music, the coin and the
// squish all fall silent after it, and the switch holds after a restart.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "catalogue/zod_select.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/platform/screen_capture.h"
#include "engine/platform/screen_sleep.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"
#include "game/game_scenes.h"
#include "platform/headless/fixed_screen.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recording_screen_sleep.h"
#include "platform/headless/scripted_ad_sdk.h"
#include "platform/sdl/audio_sdl_mixer.h"
#include "services/sound_volume_controller.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"

namespace {

// The main scene on a save, with SDL's mixer as its sound, opened on the play screen.
struct Game {
    explicit Game(const std::filesystem::path& save) : world(test_support::SavedAt(save)) {
        std::string error;
        auto mixer = platform::SdlAudioMixer::Open(error);
        EXPECT_NE(mixer, nullptr) << error;
        if (!mixer) return;
        audio = world.AddSystem<engine::AudioSystem>(std::move(mixer));
        engine::ScreenSleepHost::Install(world, std::make_unique<platform::RecordingScreenSleep>());
        engine::ScreenCaptureHost::Install(world, std::make_unique<platform::FixedScreen>(world));
        engine::SettingsSystem::Install(world, test_support::ShippedSettings());
        platform::ScriptedAdSdk::Install(world);
        game::RegisterScenes(world);
        opened = world.scenes().LoadSceneNow(game::kMainScene);
        runner.RunFrame();
        if (catalogue::ZodSelect* select = catalogue::ZodSelect::Instance()) {
            select->LoadGame();
            runner.RunFrames(3);
        }
        playScreen = slime::ZodGame::Instance();
    }

    // Frames at the device's pace, so the file gets what they played.
    void Play(int frames) {
        for (int f = 0; f < frames; ++f) {
            runner.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }

    services::SoundVolumeController* Switch() const {
        if (!playScreen || !playScreen->btnSoundSwitch) return nullptr;
        return playScreen->btnSoundSwitch->gameObject()
            .GetComponent<services::SoundVolumeController>();
    }

    engine::World world;
    platform::HeadlessRunner runner{world};
    engine::AudioSystem* audio = nullptr;
    bool opened = false;
    slime::ZodGame* playScreen = nullptr;
};

float PeakFrom(const std::filesystem::path& file, std::uintmax_t fromByte) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(fromByte));
    std::vector<float> samples;
    float value = 0;
    while (in.read(reinterpret_cast<char*>(&value), sizeof value)) samples.push_back(value);
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

TEST(MasterSoundSwitch, SilencesMusicCoinAndSquishAndHoldsAfterARestart) {
    const test_support::TempFolder folder;
    const auto device = folder / "device.raw";
    const auto save = folder / test_support::kSaveFile;
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", device.c_str(), 1);
    std::uintmax_t switchedAt = 0;
    {
        Game game(save);
        ASSERT_TRUE(game.opened);
        ASSERT_NE(game.playScreen, nullptr);
        services::SoundVolumeController* soundSwitch = game.Switch();
        ASSERT_NE(soundSwitch, nullptr) << "the speaker is the game's sound switch";
        EXPECT_TRUE(soundSwitch->isOn);
        game.Play(20);
        game.playScreen->btnSoundSwitch->onClick.Raise();
        EXPECT_FALSE(soundSwitch->isOn);
        EXPECT_EQ(game.world.store().GetInt("SoundVolumeController_isOn", 1), 0);
        game.runner.RunFrame();
        switchedAt = std::filesystem::file_size(device);
        // Every voice after the switch: the music goes on, a coin is picked up, the slime is
        // squished under a finger.
        slime::SwimmingObjectsController::Instance()->coinSound->Play();
        const glm::vec2 middle = glm::vec2(game.world.screenSize()) * 0.5f;
        game.world.input().PointerDown(0, middle);
        game.Play(10);
        game.world.input().PointerMove(0, middle + glm::vec2(40, 30));
        game.Play(20);
        game.world.input().PointerUp(0, middle + glm::vec2(40, 30));
        game.Play(5);
    }
    // The device buffer that was already mixed when the switch went off (1024 frames of two
    // channels) and SDL's own queue of as much again still sound.
    const std::uintmax_t settled = switchedAt + 4 * 1024 * 2 * sizeof(float);
    ASSERT_GT(std::filesystem::file_size(device), settled + 8192 * sizeof(float))
        << "the device went on writing after the switch";
    std::ifstream whole(device, std::ios::binary);
    std::vector<float> before(switchedAt / sizeof(float));
    whole.read(reinterpret_cast<char*>(before.data()),
               static_cast<std::streamsize>(before.size() * sizeof(float)));
    float peakBefore = 0;
    for (float s : before) peakBefore = std::max(peakBefore, std::abs(s));
    EXPECT_GT(peakBefore, 0.02f) << "the music played while sound was on";
    EXPECT_LT(PeakFrom(device, settled), 1e-4f) << "nothing sounds after the switch";

    Game restarted(save);
    ASSERT_NE(restarted.Switch(), nullptr);
    EXPECT_FALSE(restarted.Switch()->isOn);
    ASSERT_NE(restarted.audio, nullptr);
    EXPECT_FLOAT_EQ(restarted.audio->listener().volume(), 0);
    EXPECT_EQ(restarted.playScreen->soundSwitchIcon->sprite, restarted.Switch()->spriteOff);
}

}  // namespace
