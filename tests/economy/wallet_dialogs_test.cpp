// Each of the wallet's dialogs from opening to confirming or closing, with the video outcomes.
#include <gtest/gtest.h>

#include "core/rewarded_ads_checker.h"
#include "tests/economy/economy_fixture.h"

namespace economy_test {
namespace {

using core::TimeBasedItem;
using core::TypeOfLock;
using core::TypeOfReward;
using economy::LockItem;
using platform::AdShowOutcome;

// StartScene fills the four pointers below. The shop and buffering tests call Start with their own
// setup instead, so there the pointers stay null and must not be used.
class WalletDialogsTest : public EconomyTest {
protected:
    // A scene with a video button, a free button and two simple lock items needing 3 videos.
    GameRun& StartScene() {
        // What the callback sets is in place before the wallet starts, so it acts like values
        // saved in the scene.
        GameRun& run = Start([this](GameRun& r) {
            r.wallet->noLockItems = true;
            videoButton = r.AddButton("VideoButton", TypeOfReward::Video, 7);
            videoButton->available = true;
            freeButton = r.AddButton("FreeButton", TypeOfReward::Free, 8);
            freeButton->available = true;
            // The loop walks the addresses of the two members, so the assignment through item
            // fills the fixture's own field; comparing the address with &itemA picks the name and
            // index.
            for (LockItem** item : {&itemA, &itemB}) {
                *item = r.AddLockItem(item == &itemA ? "ItemA" : "ItemB", TypeOfLock::Simple);
                (*item)->itemIndex = item == &itemA ? 1 : 2;
                (*item)->startCountAds = 3;
            }
        });
        // Without this no video is ready: the buffering test at the end shows the button hidden
        // until StartAds has run.
        run.StartAds();
        return run;
    }

    bool Shown(const engine::Handle<engine::Object>& dialog) const { return dialog->activeSelf(); }
    // Reads the save rather than the item's fields. The default -1 means that no count was ever
    // written, which a stored 0 would not tell apart from an opened lock.
    int CountLeft(const LockItem* item) const {
        return run_->world.store().GetInt(item->CountAdsKey(), -1);
    }

    // Each StartScene call points these at the new run's objects.
    TimeBasedItem* videoButton = nullptr;
    TimeBasedItem* freeButton = nullptr;
    LockItem* itemA = nullptr;
    LockItem* itemB = nullptr;
};

TEST_F(WalletDialogsTest, VideoRewardPaysOnceOnlyForACompletedVideo) {
    struct Case {
        AdShowOutcome outcome;
        int coins;
        bool buttonUsed;
        size_t rewardSounds;
    };
    // All cases share one scene, so Completed has to come last: it uses the button up and writes
    // its store key, and a failed video after it would find both and break the checks.
    const Case cases[] = {
        {AdShowOutcome::ClosedEarly, 0, false, 0},
        {AdShowOutcome::DisplayFailed, 0, false, 0},
        {AdShowOutcome::Completed, 2000, true, 1},
    };
    GameRun& run = StartScene();
    auto* wallet = run.wallet;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        // The cases are judged by the change in balance, so a payment in one does not shift the
        // next.
        const int before = wallet->currency;
        // Forgets the sounds of the case before, so that Played counts this case alone.
        run.mixer.ClearCalls();
        videoButton->ShowUserDialog();
        EXPECT_TRUE(Shown(wallet->rewardDialogUI));
        EXPECT_EQ(wallet->rewardAmountLabel->text, "+2000");
        wallet->RewardDialogYesInspector();
        // Confirming only puts the ad on screen; whether anything is paid is decided by the
        // outcome given to FinishVideo.
        EXPECT_TRUE(run.sdk.IsShowingFullScreenAd());
        run.FinishVideo(c.outcome);
        EXPECT_EQ(wallet->currency - before, c.coins);
        EXPECT_FALSE(Shown(wallet->rewardDialogUI)) << "every dialog closes after every video";
        // The button's live state and its key in the save must agree: a failed video leaves it
        // available with no key, a completed one does both.
        EXPECT_EQ(!videoButton->available, c.buttonUsed);
        EXPECT_EQ(run.world.store().HasKey(videoButton->StoreKey()), c.buttonUsed);
        EXPECT_EQ(run.Played("reward"), c.rewardSounds);
        EXPECT_TRUE(core::AdMobApi::OnRewardedVideoShown.empty())
            << "nothing is left to be paid by a later video";
    }
}

// Leaves a reward dialog in two ways, then completes a video for something else; a handler still
// waiting from either attempt would show up as coins, a used button or a reward sound.
TEST_F(WalletDialogsTest, UnwatchedDialogsLeaveNothingForALaterVideo) {
    GameRun& run = StartScene();
    // Closed without watching.
    videoButton->ShowUserDialog();
    run.wallet->CloseRewardDialog();
    // Confirmed, but the video was closed early: its sound must not come with a later video.
    videoButton->ShowUserDialog();
    run.wallet->RewardDialogYesInspector();
    run.FinishVideo(AdShowOutcome::ClosedEarly);
    // Cleared after both abandoned attempts, so the zero at the end covers only the unlock video.
    run.mixer.ClearCalls();

    itemA->ShowLockDialog();
    run.wallet->SimpleLockDialogYes();
    run.FinishVideo(AdShowOutcome::Completed);
    // 3 - 1 = 2 proves that the video did complete and was credited, so the unpaid balance below
    // is not just the result of a missing video.
    EXPECT_EQ(CountLeft(itemA), 2);
    EXPECT_EQ(run.wallet->currency, 0) << "the video button is not paid by the unlock video";
    EXPECT_TRUE(videoButton->available);
    EXPECT_EQ(run.Played("reward"), 0u);
}

TEST_F(WalletDialogsTest, FreeRewardIsPaidAtOnce) {
    GameRun& run = StartScene();
    // The press itself pays, with no confirm call and no video; the balance is checked before a
    // single frame has run.
    freeButton->ShowUserDialog();
    EXPECT_EQ(run.wallet->currency, 500);
    EXPECT_FALSE(Shown(run.wallet->rewardDialogUIFree));
    EXPECT_FALSE(freeButton->available);
    EXPECT_FALSE(run.sdk.IsShowingFullScreenAd());
    // The balance changes at once, but the sound is looked for only after a frame has run.
    run.runner.RunFrame();
    EXPECT_EQ(run.Played("reward"), 1u);

    freeButton->ShowUserDialog();  // cooling down now
    run.runner.RunFrame();
    EXPECT_EQ(run.wallet->currency, 500);
    EXPECT_EQ(run.Played("deny"), 1u);
}

TEST_F(WalletDialogsTest, SimpleLockCountsEachCompletedVideoUntilItOpens) {
    GameRun& run = StartScene();
    int unlocks = 0;
    // The event is static and shared by all lock items, so a final count of 1 also shows that
    // itemB never raised it.
    LockItem::OnLockItemUnlock.Add(run.wallet, "test", [&] { ++unlocks; });
    // The values are the videos left after each round: 3 at the start, then 2, 1 and 0, where the
    // item opens.
    for (int left : {2, 1, 0}) {
        itemA->ShowLockDialog();
        EXPECT_TRUE(Shown(run.wallet->simpleLockDialogUI));
        run.wallet->SimpleLockDialogYes();
        run.FinishVideo(AdShowOutcome::Completed);
        EXPECT_FALSE(Shown(run.wallet->simpleLockDialogUI));
        EXPECT_EQ(CountLeft(itemA), left);
        // The label is checked only while videos are still needed; at 0 the item is open and the
        // checks after the loop take over.
        if (left > 0) {
            EXPECT_EQ(itemA->currentCountAdsLabelUI->text, std::to_string(left));
        }
    }
    EXPECT_TRUE(itemA->available);
    EXPECT_EQ(run.world.store().GetInt(itemA->UnlockKey()), 1);
    EXPECT_EQ(unlocks, 1) << "the refreshes after the video find it open already";
    EXPECT_EQ(CountLeft(itemB), -1) << "the other item is untouched";
}

// A press on another item always takes it, whatever became of the first one.
TEST_F(WalletDialogsTest, ALockPressAfterAnotherItemWasOpenedCountsForTheNewItem) {
    struct Case {
        const char* name;
        std::function<void(GameRun&)> leaveFirst;
    };
    const Case cases[] = {
        {"first dialog closed", [](GameRun& r) { r.wallet->CloseSimpleLockDialog(); }},
        {"first dialog left open", [](GameRun&) {}},
        {"first video closed early",
         [](GameRun& r) {
             r.wallet->SimpleLockDialogYes();
             r.FinishVideo(AdShowOutcome::ClosedEarly);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round before saved a count of 2 for itemB. Without the wipe the next round would go
        // on from there and end at 1 instead of 2.
        WipeSave();
        GameRun& run = StartScene();
        itemA->ShowLockDialog();
        c.leaveFirst(run);
        itemB->ShowLockDialog();
        // SimpleLockDialogYes takes no item, so the wallet must already have switched to itemB
        // when the player confirms.
        EXPECT_EQ(run.wallet->currentLockItem.get(), itemB);
        run.wallet->SimpleLockDialogYes();
        run.FinishVideo(AdShowOutcome::Completed);
        // One video is credited to the new item only: 3 becomes 2 for itemB, while itemA has no
        // saved count, even where its own video was closed early.
        EXPECT_EQ(CountLeft(itemB), 2);
        EXPECT_EQ(CountLeft(itemA), -1);
    }
}

TEST_F(WalletDialogsTest, ShopLockOpensTheNoMoneyDialogOrBuys) {
    LockItem* item = nullptr;
    // The start balance of 1000 is below the price of 3000, so the first press cannot buy.
    GameRun& run = Start([&](GameRun& r) {
        r.wallet->noLockItems = true;
        r.wallet->currency = 1000;
        r.wallet->useCustomCurrency = true;
        item = r.AddLockItem("ShopItem", TypeOfLock::Shop);
        item->itemIndex = 5;
        item->price = 3000;
    });
    EXPECT_EQ(item->priceLabel->text, "3000");
    item->ShowLockDialog();
    EXPECT_TRUE(Shown(run.wallet->noMoneyDialogUI));
    EXPECT_FALSE(Shown(run.wallet->shopLockDialogUI));
    // Confirms although the shop dialog is hidden: the purchase has to check the balance itself,
    // refuse with the deny sound and leave the item locked.
    run.wallet->ShopLockDialogYes();
    run.runner.RunFrame();
    EXPECT_EQ(run.Played("deny"), 1u);
    EXPECT_FALSE(item->available);
    run.wallet->CloseNoMoneyDialog();

    // 1000 + 4000 = 5000 now covers the price, and buying leaves 5000 - 3000 = 2000.
    run.wallet->AddCurrency(4000, false);
    item->ShowLockDialog();
    EXPECT_TRUE(Shown(run.wallet->shopLockDialogUI));
    EXPECT_EQ(run.wallet->currentLockItemPriceLabel->text, "3000");
    EXPECT_EQ(run.wallet->buyPriceLabel->text, "-3000");
    run.wallet->ShopLockDialogYes();
    run.runner.RunFrame();
    EXPECT_EQ(run.wallet->currency, 2000);
    EXPECT_TRUE(item->available);
    EXPECT_FALSE(Shown(run.wallet->shopLockDialogUI));
    EXPECT_EQ(run.Played("success"), 1u);
}

TEST_F(WalletDialogsTest, BonusOffersOpenTheirDialogAndPlayTheSuccessSoundAfterTheVideo) {
    GameRun& run = StartScene();
    // Each kind has its own dialog, but both are confirmed by the same method, so the wallet has
    // to remember which one it opened.
    for (TypeOfReward kind : {TypeOfReward::Bonus_Coin, TypeOfReward::Bonus_Crystal}) {
        run.mixer.ClearCalls();
        run.wallet->ShowRewardDialog(kind, false);
        const auto& dialog = kind == TypeOfReward::Bonus_Coin ? run.wallet->bonusDialogUI_Coin
                                                              : run.wallet->bonusDialogUI_Crystal;
        EXPECT_TRUE(Shown(dialog));
        run.wallet->RewardDialogYesInspector();
        run.FinishVideo(AdShowOutcome::Completed);
        EXPECT_FALSE(Shown(dialog));
        EXPECT_EQ(run.Played("success"), 1u);
    }
}

TEST_F(WalletDialogsTest, VideoButtonsWaitBehindABufferingIconWhileNoVideoIsReady) {
    core::RewardedAdsChecker* checker = nullptr;
    engine::Object* button = nullptr;
    engine::Object* icon = nullptr;
    // StartAds is not called here, so the first check finds no video: the button, created visible,
    // is hidden and the icon takes its place.
    GameRun& run = Start([&](GameRun& r) {
        engine::Object* panel = r.world.CreateObject("Panel");
        button = panel->CreateChild("VideoButton");
        icon = panel->CreateChild("Buffering");
        checker = panel->AddComponent<core::RewardedAdsChecker>();
        checker->objectsToDisable = {button};
        checker->bufferingIcon = icon;
    });
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(icon->activeSelf());
    run.StartAds();
    // At 60 frames a second 2 s are 120 frames; one more makes sure that the check is not missed
    // by rounding.
    run.runner.RunFrames(121);  // the next check, 2 s later
    EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(icon->activeSelf());
    // Raised by hand, without a wallet dialog. The swap back to the icon must come at once, as no
    // frame runs before the checks.
    core::WalletApi::OnRewardDialogYes.Raise();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(icon->activeSelf());
}

}  // namespace
}  // namespace economy_test
