// The economy on screen, driven the way a player drives it: taps on the scene's buttons and the
// ad outcomes of an input script, from an empty data folder to the saved balance.
#include "economy/ui/economy_ui.h"

#include <gtest/gtest.h>

#include "ads/ads_objects.h"
#include "assets/generators/pictures.h"
#include "assets/generators/sounds.h"
#include "core/cooldown_bar.h"
#include "core/game_clock.h"
#include "economy/custom_currency_data.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/ui/ui_root.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_ad_sdk.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"

namespace {

using economy::RewardedVideoController;

// Pixels of the default 720 × 1280 screen: the coin video button in the top bar, the confirming
// button of a dialog, and the close icon of its card.
constexpr const char* kScript = R"(# open the video reward dialog, confirm, watch to the end
10 tap 605 1220
20 tap 360 420
40 wait-ad complete
)";

// The main scene's economy and ads in a world on a data folder.
struct Game {
    explicit Game(const std::filesystem::path& folder)
        : world(test_support::SavedAt(folder / test_support::kSaveFile)) {
        assets::RegisterGeneratedPictures(world.resources());
        assets::RegisterGeneratedSounds(world.resources());
        engine::SettingsSystem::Install(world, test_support::ShippedSettings());
        runner.SetOtherEventHandler([this](const engine::ScriptEvent& e) { sdk.OnScriptEvent(e); });
        world.scenes().Register("Main", 0, [](engine::World& w, engine::Scene&) {
            engine::Object* ui = w.CreateObject("UI Root");
            ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
            ads::BuildAds(w);
            economy::BuildEconomyUi(w, *ui);
        });
        world.scenes().LoadSceneNow("Main");
    }

    engine::World world;
    platform::HeadlessRunner runner{world};
    platform::ScriptedAdSdk& sdk = platform::ScriptedAdSdk::Install(world);
};

TEST(EconomyUi, ScriptedVideoRewardFromAnEmptyDataFolderEndsInTheSaveFile) {
    test_support::TempFolder folder;
    {
        Game game(folder.path());
        const engine::InputScript script = engine::ParseInputScript(kScript);
        ASSERT_TRUE(script.errors.empty());
        game.runner.SetScript(script.events);
        RewardedVideoController* wallet = RewardedVideoController::Instance();
        ASSERT_NE(wallet, nullptr);
        const int start = wallet->startCurrency;

        game.runner.RunFrames(15);
        EXPECT_TRUE(wallet->rewardDialogUI->activeSelf()) << "the tap opened the dialog";
        EXPECT_EQ(wallet->rewardAmountLabel->text, "+2000");
        game.runner.RunFrames(10);
        EXPECT_TRUE(game.sdk.IsShowingFullScreenAd()) << "the tap confirmed";
        game.runner.RunFrames(30);
        EXPECT_FALSE(wallet->rewardDialogUI->activeSelf());
        EXPECT_EQ(wallet->currency, start + wallet->videoRewardAmount);
        game.runner.RunFrames(60);
        EXPECT_EQ(wallet->currencyLabel->text, std::to_string(start + 2000))
            << "the counter caught up";
    }
    auto save = engine::KeyValueStore::OpenFile(folder / test_support::kSaveFile);
    EXPECT_EQ(save->GetInt("shopcurrency"), 300 + 2000);
    EXPECT_TRUE(save->HasKey("timebaseditem_2"));
    EXPECT_EQ(save->GetInt("CustomCurrencyValue"), 10);
}

TEST(EconomyUi, DialogsTakeEveryTouchWhileShown) {
    test_support::TempFolder folder;
    Game game(folder.path());
    game.runner.RunFrames(5);
    RewardedVideoController* wallet = RewardedVideoController::Instance();
    wallet->ShowRewardDialog(core::TypeOfReward::Bonus_Coin, false);
    // A tap where the coin video button is, under the dialog.
    const engine::InputScript script = engine::ParseInputScript("6 tap 605 1220\n");
    game.runner.SetScript(script.events);
    game.runner.RunFrames(5);
    EXPECT_FALSE(wallet->rewardDialogUI->activeSelf());
    EXPECT_TRUE(wallet->bonusDialogUI_Coin->activeSelf());
    // The card's close icon.
    game.runner.SetScript(engine::ParseInputScript("12 tap 626 936\n").events);
    game.runner.RunFrames(5);
    EXPECT_FALSE(wallet->bonusDialogUI_Coin->activeSelf());
}

TEST(EconomyUi, CooldownBarShowsOnlyWhileTheButtonWaitsAndRunsDown) {
    test_support::TempFolder folder;
    engine::StoredDate now = engine::StoredDate::FromLocal(2026, 12, 31, 12, 0, 0);
    const core::ScopedClock clock([&now] { return now; });
    Game game(folder.path());
    game.runner.RunFrames(5);
    engine::Object* button = game.world.Find("CoinVideoButton");
    ASSERT_NE(button, nullptr);
    auto* bar = button->GetComponent<core::CooldownBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->track->activeInHierarchy()) << "a ready button has no bar";

    game.runner.SetScript(engine::ParseInputScript(kScript).events);
    game.runner.RunFrames(60);
    ASSERT_FALSE(bar->item->available) << "the video was watched";
    // The button waits an hour: after a quarter of it three quarters are left, and so on.
    struct Case {
        double minutesLater;
        bool shown;
        float fill;
    };
    const engine::StoredDate used = now;
    for (const Case c :
         {Case{0, true, 1.0f}, Case{15, true, 0.75f}, Case{45, true, 0.25f}, Case{60, false, 0}}) {
        SCOPED_TRACE(c.minutesLater);
        now = used.AddSeconds(c.minutesLater * 60);
        game.runner.RunFrames(2);
        EXPECT_EQ(bar->track->activeInHierarchy(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(bar->fill->fillAmount(), c.fill, 0.01f);
        }
    }
}

}  // namespace
