#pragma once
// The play screen on the slime, as a scene builds them, with the sound player, a wallet and a
// crystal store that only count what they are paid, on the headless back end at 1/60 s a frame.
// Fingers go down at the screen points above points of the slime, through the real touch input.
#include <gtest/gtest.h>

#include <vector>

#include "assets/generators/pictures.h"
#include "assets/generators/sounds.h"
#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/instance.h"
#include "engine/ui/ui_root.h"
#include "services/sound_player.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"
#include "slime/zod_game_scene.h"
#include "tests/slime/slime_scene_fixture.h"

namespace slime_test {

class CountingWallet : public core::WalletApi {
public:
    void Awake() override { engine::Instance<core::WalletApi>::Set(this); }
    int AddCurrency(int value, bool isAddAchievement) override {
        coins += value;
        achievementCoins += isAddAchievement ? value : 0;
        paid.push_back(value);
        return value;
    }
    bool CanBuy(int price) const override { return coins >= price; }
    int GetCurrency() const override { return coins; }
    void ShowCoinCounter() override {}
    // The video-reward buttons find no dialogs and no videos here.
    void PlayDeny() override {}
    void ShowRewardDialog(core::TypeOfReward, bool) override {}
    void SetTimeBasedItem(core::TimeBasedItem*, bool) override {}
    void SetCurrentRewardType(core::TypeOfReward) override {}
    void RewardDialogYes(bool) override {}
    void CloseRewardDialog() override {}
    void FreeReward() override {}
    void VideoReward() override {}
    int coins = 0;
    int achievementCoins = 0;
    std::vector<int> paid;
};

class CountingCrystals : public core::CrystalApi {
public:
    void Awake() override { engine::Instance<core::CrystalApi>::Set(this); }
    void AddCustomCurrency(int value) override { crystals += value; }
    int GetCurrentValue() const override { return crystals; }
    int crystals = 0;
};

class PlayScreenFixture : public SlimeSceneFixture {
protected:
    // Builds the scene; the screen is not open yet.
    void BuildPlayScreen() {
        world.AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioMixer>(false));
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
