#pragma once
// One run of the game on a data folder: the scripted ad SDK, a silent mixer that records what it
// plays, the ad components and a wallet with its dialogs, built in one construction batch as a
// scene is. A test adds its lock items and buttons to the batch and may restart the game on the
// same save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/ad_mob.h"
#include "ads/ads_manager.h"
#include "ads/app_lovin_mediation_manager.h"
#include "core/mini_game_tbi.h"
#include "core/time_based_item.h"
#include "economy/lock_item.h"
#include "economy/rewarded_video_controller.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/world.h"
#include "engine/store/key_value_store.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_ad_sdk.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"

namespace economy_test {

// A mini-game's video button with a game's press rule, counting the rewards it is paid.
template <bool isClear, bool useSound>
class CountingGameButton final : public core::MiniGameTBI {
public:
    CountingGameButton() : MiniGameTBI({RewardKindBy::RewardDialog, isClear, useSound}) {}
    int rewards = 0;

protected:
    void RewardGame() override { ++rewards; }
};

struct GameRun;
using SceneSetup = std::function<void(GameRun&)>;

struct GameRun {
    // `early` runs before the scene's batch: what it makes is created and enabled at once.
    GameRun(const std::filesystem::path& storeFile, const SceneSetup& setup,
            const SceneSetup& early = {})
        : world(test_support::SavedAt(storeFile)),
          sdk(platform::ScriptedAdSdk::Install(world)),
          mixer(test_support::InstallSilentMixer(world)) {
        if (early) early(*this);
        world.BeginConstruction();
        engine::Object* adsObject = world.CreateObject("Ads");
        adsObject->AddComponent<ads::AdsManager>()->SetKeys(
            "7e57000000000b01", "7e57000000000101", "7e57000000000e01", std::string(86, 'k'));
        adsObject->AddComponent<ads::AppLovinMediationManager>();
        adsObject->AddComponent<ads::AdMob>();

        engine::Object* ui = world.CreateObject("UI");
        wallet = world.CreateObject("Wallet")->AddComponent<economy::RewardedVideoController>();
        wallet->rewardDialogUI = Dialog(ui, "RewardDialog");
        wallet->rewardDialogUIFree = Dialog(ui, "FreeRewardDialog");
        wallet->bonusDialogUI_Coin = Dialog(ui, "BonusCoinDialog");
        wallet->bonusDialogUI_Crystal = Dialog(ui, "BonusCrystalDialog");
        wallet->simpleLockDialogUI = Dialog(ui, "SimpleLockDialog");
        wallet->shopLockDialogUI = Dialog(ui, "ShopLockDialog");
        wallet->noMoneyDialogUI = Dialog(ui, "NoMoneyDialog");
        wallet->simpleLockUI = Dialog(ui, "SimpleLockOverlay");
        wallet->shopLockUI = Dialog(ui, "ShopLockOverlay");
        wallet->currencyLabel = AddLabel(ui, "Coins");
        wallet->rewardAmountLabel = AddLabel(wallet->rewardDialogUI.get(), "Amount");
        wallet->rewardAmountLabelFree = AddLabel(wallet->rewardDialogUIFree.get(), "Amount");
        wallet->currentLockItemPriceLabel = AddLabel(wallet->shopLockDialogUI.get(), "Price");
        wallet->buyPriceLabel = AddLabel(wallet->shopLockDialogUI.get(), "BuyPrice");
        wallet->multiplierLabel = AddLabel(ui->CreateChild("MultiplierBadge"), "Multiplier");
        wallet->successSound = test_support::Clip("success", 0.01f);
        wallet->denySound = test_support::Clip("deny", 0.01f);
        wallet->addRewardSound = test_support::Clip("reward", 0.01f);
        if (setup) setup(*this);
        world.EndConstruction();
    }

    engine::Object* Dialog(engine::Object* parent, const std::string& name) {
        engine::Object* dialog = parent->CreateChild(name);
        dialog->SetActive(false);
        return dialog;
    }

    engine::Label* AddLabel(engine::Object* parent, const std::string& name) {
        return parent->CreateChild(name)->AddComponent<engine::Label>();
    }

    // A lock item with a price badge and a video counter badge, as the catalogue makes them.
    economy::LockItem* AddLockItem(const std::string& name, core::TypeOfLock kind) {
        engine::Object* object = world.CreateObject(name);
        auto* item = object->AddComponent<economy::LockItem>();
        item->typeLock = kind;
        item->lockOnStart = true;
        item->priceLabel = AddLabel(object->CreateChild("PriceBadge"), "Price");
        item->currentCountAdsLabelUI = AddLabel(object->CreateChild("CountBadge"), "Count");
        return item;
    }

    template <class Button = core::TimeBasedItem>
    Button* AddButton(const std::string& name, core::TypeOfReward kind, int itemIndex) {
        auto* button = world.CreateObject(name)->AddComponent<Button>();
        button->rewardType = kind;
        button->itemIndex = itemIndex;
        button->timerLabel = AddLabel(&button->gameObject(), "Timer");
        return button;
    }

    // The SDK starts and fills its first ads.
    void StartAds() { runner.RunFrames(4); }

    // Plays a rewarded video to the outcome once something has asked for one.
    void FinishVideo(platform::AdShowOutcome outcome) {
        sdk.QueueShow(outcome);
        runner.RunFrames(3);
    }

    size_t Played(const std::string& clip) const {
        size_t n = 0;
        for (const engine::MixerCall& c : mixer.calls()) {
            n += c.kind == engine::MixerCall::Kind::Play && c.clip == clip ? 1 : 0;
        }
        return n;
    }

    engine::World world;
    platform::HeadlessRunner runner{world};
    platform::ScriptedAdSdk& sdk;
    engine::NullAudioMixer& mixer;
    economy::RewardedVideoController* wallet = nullptr;
};

class EconomyTest : public ::testing::Test {
protected:
    GameRun& Start(SceneSetup setup = {}, SceneSetup early = {}) {
        setup_ = std::move(setup);
        early_ = std::move(early);
        return Restart();
    }
    // Quits (which saves) and starts again on the same save, with the same scene. One run at a
    // time: a second one's single instances would give way to the first's.
    GameRun& Restart() {
        run_.reset();
        run_ = std::make_unique<GameRun>(storeFile(), setup_, early_);
        return *run_;
    }
    // Quits and deletes the save, for a table whose rows each start from a new installation.
    void WipeSave() {
        run_.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
            std::filesystem::remove(entry.path());
        }
    }
    std::filesystem::path storeFile() const { return folder_ / test_support::kSaveFile; }

    test_support::TempFolder folder_;
    SceneSetup setup_;
    SceneSetup early_;
    std::unique_ptr<GameRun> run_;
};

}  // namespace economy_test
