// A mini-game's video button (second chance, level skip, ...) is paid by the video its press
// starts and by no other: a press made while no video is ready, or one whose video ended unpaid,
// leaves nothing behind for the next video the player watches, such as the crystal offer's, and
// keeps its cooldown.
#include <gtest/gtest.h>

#include "economy/custom_currency_controller.h"
#include "economy/custom_currency_data.h"
#include "economy/custom_currency_tbi.h"
#include "tests/economy/economy_fixture.h"

namespace economy_test {
namespace {

using platform::AdShowOutcome;

// The press rule of the helix game's second chance.
using SecondChanceButton = CountingGameButton<false, true>;

constexpr int kCrystalVideoReward = 100;

class MiniGameVideoTest : public EconomyTest {
protected:
    // The wallet, the crystal store with its video offer and a mini-game's button; the rewarded
    // video is not filled when `videoReady` is false, until the provider's retry 3 s later.
    GameRun& StartGame(bool videoReady) {
        return Start(
            [this](GameRun& r) {
                r.wallet->noLockItems = true;
                engine::Object* object = r.world.CreateObject("Crystals");
                crystals = object->AddComponent<economy::CustomCurrencyData>();
                crystals->useStartValue = false;
                controller = object->AddComponent<economy::CustomCurrencyController>();
                controller->rewardDialogUI = r.Dialog(object, "RewardDialog");
                crystalButton = r.AddButton<economy::CustomCurrencyTBI>(
                    "CrystalButton", core::TypeOfReward::Video, 3);
                crystalButton->available = true;
                gameButton =
                    r.AddButton<SecondChanceButton>("SecondChance", core::TypeOfReward::Video, 701);
                gameButton->timeBetweenOperations = 600;
                gameButton->available = true;
            },
            [videoReady](GameRun& r) {
                if (videoReady) return;
                r.sdk.QueueLoad(platform::AdLoadOutcome::Fill);    // interstitial
                r.sdk.QueueLoad(platform::AdLoadOutcome::NoFill);  // rewarded
            });
    }
    bool GameButtonPending() const {
        return core::AdMobApi::OnRewardedVideoShown.Contains(
            gameButton, core::TimeBasedItem::kVideoShownHandler);
    }
    // The crystal offer's video, watched to the end once a video is ready again.
    void WatchCrystalVideo(GameRun& run) {
        run.runner.RunFrames(200);  // past the provider's retry
        ASSERT_TRUE(core::AdMobApi::Instance()->IsRewardedVideoAvailable());
        crystalButton->ShowUserDialog();
        controller->RewardDialogYes();
        run.FinishVideo(AdShowOutcome::Completed);
    }

    economy::CustomCurrencyData* crystals = nullptr;
    economy::CustomCurrencyController* controller = nullptr;
    economy::CustomCurrencyTBI* crystalButton = nullptr;
    SecondChanceButton* gameButton = nullptr;
};

TEST_F(MiniGameVideoTest, APressWhileNoVideoIsReadyLeavesNothingForTheNextVideo) {
    GameRun& run = StartGame(false);
    run.StartAds();
    ASSERT_FALSE(core::AdMobApi::Instance()->IsRewardedVideoAvailable());
    int notShown = 0;
    core::AdMobApi::OnRewardedVideoNotShown.Add(run.wallet, "count", [&] { ++notShown; });

    gameButton->OnClick();
    EXPECT_EQ(notShown, 1);
    EXPECT_FALSE(GameButtonPending());

    WatchCrystalVideo(run);
    EXPECT_EQ(crystals->currentValue, kCrystalVideoReward);
    EXPECT_EQ(gameButton->rewards, 0) << "the crystal video paid the game's old press";
    EXPECT_TRUE(gameButton->available) << "its cooldown was spent";
    EXPECT_EQ(run.Played("reward"), 0u) << "the press's reward sound waited for a later video";
    core::AdMobApi::OnRewardedVideoNotShown.Remove(run.wallet, "count");
}

TEST_F(MiniGameVideoTest, APressIsPaidByItsOwnCompletedVideoOnly) {
    struct Row {
        const char* what;
        AdShowOutcome outcome;
        int rewards;
    };
    const Row rows[] = {
        {"completed", AdShowOutcome::Completed, 1},
        {"closed early", AdShowOutcome::ClosedEarly, 0},
        {"failed to display", AdShowOutcome::DisplayFailed, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WipeSave();
        GameRun& run = StartGame(true);
        run.StartAds();
        gameButton->OnClick();
        EXPECT_TRUE(GameButtonPending());
        run.FinishVideo(row.outcome);
        EXPECT_EQ(gameButton->rewards, row.rewards);
        EXPECT_EQ(gameButton->available, row.rewards == 0);
        EXPECT_FALSE(GameButtonPending());

        WatchCrystalVideo(run);
        EXPECT_EQ(crystals->currentValue, kCrystalVideoReward);
        EXPECT_EQ(gameButton->rewards, row.rewards) << "paid again by the crystal video";
    }
}

}  // namespace
}  // namespace economy_test
