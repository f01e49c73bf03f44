// The sound switch is stored and survives a restart; vibration reaches the device or the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/vibration.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"
#include "platform/headless/recording_vibration.h"
#include "services/sound_volume_controller.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"

namespace {

using services::SoundVolumeController;

// One run of the game over a save file. Building a second one on the same file stands for a
// restart, as the file is all they share.
struct Game {
    explicit Game(const std::filesystem::path& file) : world(test_support::SavedAt(file)) {
        mixer = &test_support::InstallSilentMixer(world);
        engine::Object* o = world.CreateObject("SoundButton");
        // The controller's references are filled in before EndConstruction. Right after it, the
        // test already finds the stored state applied to the sprite and the volume.
        world.BeginConstruction();
        auto* sprite = o->AddComponent<engine::SpriteWidget>();
        auto* button = o->AddComponent<engine::Button>();
        auto* sounds = world.CreateObject("TouchSoundsButton")->AddComponent<engine::Button>();
        controller = o->AddComponent<SoundVolumeController>();
        controller->spr = sprite;
        controller->btn = button;
        controller->btnSounds = sounds;
        // Two separate sprites, since the tests tell on from off by comparing pointers.
        controller->spriteOn = engine::Sprite::Create(engine::Texture2D::Create(4, 4));
        controller->spriteOff = engine::Sprite::Create(engine::Texture2D::Create(4, 4));
        world.EndConstruction();
    }
    engine::World world;
    engine::NullAudioMixer* mixer = nullptr;
    SoundVolumeController* controller = nullptr;
};

TEST(SoundSwitch, OffMutesTheGameIsStoredAndHoldsAfterARestart) {
    const test_support::TempFolder folder;
    const auto file = folder / test_support::kSaveFile;
    {
        // The block ends this game before the next one opens the file, so what the second finds
        // must have come from the store.
        Game game(file);
        EXPECT_TRUE(game.controller->isOn);
        EXPECT_FLOAT_EQ(game.mixer->masterVolume(), 1);
        EXPECT_EQ(game.controller->spr->sprite, game.controller->spriteOn);

        // Raising the button's own event also checks that the controller subscribed to it; the
        // second game calls the handler directly.
        game.controller->btn->onClick.Raise();
        EXPECT_FALSE(game.controller->isOn);
        EXPECT_FLOAT_EQ(game.mixer->masterVolume(), 0);
        // The fallback is 1, so reading 0 proves the key was written.
        EXPECT_EQ(game.world.store().GetInt("SoundVolumeController_isOn", 1), 0);
        EXPECT_EQ(game.controller->spr->sprite, game.controller->spriteOff);
        // The off picture goes to the button's normal sprite as well as to the widget.
        EXPECT_EQ(game.controller->btn->normalSprite, game.controller->spriteOff);
        EXPECT_FALSE(game.controller->btnSounds->isEnabled());
    }
    {
        Game restarted(file);
        // Nothing has been clicked yet: the restarted game begins muted from the stored value
        // alone, and one click then brings back both the volume and the touch sounds button.
        EXPECT_FALSE(restarted.controller->isOn);
        EXPECT_FLOAT_EQ(restarted.mixer->masterVolume(), 0);
        restarted.controller->PublicOnClick();
        EXPECT_FLOAT_EQ(restarted.mixer->masterVolume(), 1);
        EXPECT_TRUE(restarted.controller->btnSounds->isEnabled());
    }
}

// The vibration calls name no world, yet they reach the device installed in this one. Six calls
// are made and three arrive.
TEST(Vibration, ReachesTheInstalledDeviceAndRefusesWhatAPhoneWouldThrowOn) {
    engine::World world;
    auto* device = static_cast<platform::RecordingVibration*>(
        &engine::VibratorHost::Install(world, std::make_unique<platform::RecordingVibration>()));
    engine::LogCapture log;
    core::Vibration::Vibrate(40);
    const long pattern[] = {0, 100, 50, 100};
    // The second argument is the index to repeat from; this pattern has indices 0 to 3, so 1 is
    // accepted.
    core::Vibration::Vibrate(pattern, 1);
    core::Vibration::Cancel();
    // From here three calls are refused before the device: a negative length, a pattern with a
    // negative entry, and a repeat index of 4, one past the pattern's end. They leave two warnings
    // between them.
    core::Vibration::Vibrate(-5);
    const long negative[] = {0, -1};
    core::Vibration::Vibrate(negative, -1);
    core::Vibration::Vibrate(pattern, 4);

    using Kind = platform::RecordingVibration::Call::Kind;
    // Asserted, because the lines below index the first three calls.
    ASSERT_EQ(device->calls().size(), 3u);
    EXPECT_EQ(device->calls()[0].kind, Kind::Duration);
    EXPECT_EQ(device->calls()[0].milliseconds, 40);
    EXPECT_EQ(device->calls()[1].pattern, std::vector<long>({0, 100, 50, 100}));
    EXPECT_EQ(device->calls()[1].repeat, 1);
    EXPECT_EQ(device->calls()[2].kind, Kind::Cancel);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(core::Vibration::HasVibrator());
}

// With no vibrator installed the call still returns normally, and the log line carries the length
// asked for.
TEST(Vibration, WithoutADeviceIsADebugLine) {
    engine::World world;
    engine::LogCapture log;
    core::Vibration::Vibrate(25);
    EXPECT_TRUE(log.Contains("Vibration: vibrate 25 ms (no vibrator)"));
}

}  // namespace
