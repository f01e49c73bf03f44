#pragma once
// The play screen on the slime, as a scene builds them, with the sound player, a wallet and a
// crystal store that only count what they are paid, on the headless back end at 1/60 s a frame.
// Fingers go down at the screen points above points of the slime, through the real touch input.
#include <gtest/gtest.h>

#include <vector>

#include "assets/generators/pictures.h"
#include "assets/generators/sounds.h"
#include "engine/ui/ui_root.h"
#include "services/sound_player.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"
#include "slime/zod_game_scene.h"
#include "tests/slime/slime_scene_fixture.h"
#include "tests/support/counting_money.h"
#include "tests/support/headless_world.h"

namespace slime_test {

using test_support::CountingCrystals;
using test_support::CountingWallet;

class PlayScreenFixture : public SlimeSceneFixture {
protected:
    // Builds the scene; the screen is not open yet.
    void BuildPlayScreen() {
        test_support::InstallSilentMixer(world, false);
        assets::RegisterGeneratedPictures(world.resources());
        assets::RegisterGeneratedSounds(world.resources());
        world.scenes().Register("Play", 0, [this](engine::World& w, engine::Scene&) {
            sound = services::CreateSoundPlayer(w);
            engine::Object* slimeObject =
                slime::BuildSlime(w, {.startKind = 1, .activateAtStart = false});
            engine::Object* ui = w.CreateObject("UI Root");
            ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
            engine::Object* bank = w.CreateObject("Bank");
            wallet = bank->AddComponent<CountingWallet>();
            crystals = bank->AddComponent<CountingCrystals>();
            game = slime::BuildPlayScreen(w, *ui, *slimeObject);
        });
        world.scenes().LoadSceneNow("Play");
        deformer = slime::MeshDeformer::Instance();
        settings = slime::SlimeSettings::Instance();
        controller = slime::SwimmingObjectsController::Instance();
    }

    // Opens the screen and lets the slime come on (two frame ends), with nothing dropped on it.
    void OpenQuietly() {
        runner.RunFrame();
        game->Open();
        game->timer_SpawnCoin = game->timer_SpawnCrystal = 1e9f;
        runner.RunFrames(3);
    }

    services::SoundPlayer* sound = nullptr;
    slime::ZodGame* game = nullptr;
    slime::SwimmingObjectsController* controller = nullptr;
    CountingWallet* wallet = nullptr;
    CountingCrystals* crystals = nullptr;
};

}  // namespace slime_test
