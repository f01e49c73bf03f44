// Video-reward buttons: the cooldown from the stored time of the last use, across restarts and
// clock changes, and the mini-game buttons that start their video without a dialog.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_clock.h"
#include "core/mini_game_tbi.h"
#include "engine/core/log.h"
#include "engine/store/date_values.h"
#include "tests/economy/economy_fixture.h"

namespace economy_test {
namespace {

using core::TimeBasedItem;
using core::TypeOfReward;
using engine::StoredDate;
using platform::AdShowOutcome;

class TimeBasedItemTest : public EconomyTest {
protected:
    // The time is set but no game is started, since the tests prepare different saves and buttons
    // first.
    void SetUp() override { now = StoredDate::FromLocal(2025, 3, 14, 10, 0, 0); }

    GameRun& StartWithButton(bool sceneAvailable, TypeOfReward kind = TypeOfReward::Free) {
        // The two arguments are copied into the set-up, so it does not depend on this call still
        // being active when it runs. It also assigns the button pointer, which has to be renewed
        // for a newly built game.
        return Start([this, sceneAvailable, kind](GameRun& r) {
            r.wallet->noLockItems = true;
            button = r.AddButton("Chest", kind, 10000);
            // This is the scene's own value. It holds until a readable date of last use, or the
            // end of a full wait, overrules it.
            button->available = sceneAvailable;
            button->timeIndicator = button->gameObject().AddComponent<engine::SpriteWidget>();
        });
    }

    StoredDate now;
    // The clock reads the member at the moment it is asked, so assigning to now moves the game's
    // time without replacing the clock.
    core::ScopedClock clock{[this] { return now; }};
    TimeBasedItem* button = nullptr;
};

TEST_F(TimeBasedItemTest, CooldownRunsFromTheLastUseAcrossRestarts) {
    struct Case {
        double restartAfter;  // seconds after the use at 10:00
        bool available;
        const char* label;
    };
    const Case cases[] = {
        {1, false, "59m:59s"},
        {3599, false, "0m:01s"},  // 10:59:59
        {3600, true, "FREE!"},    // 11:00:00
        {86400 * 3, true, "FREE!"},
        {-3600, false, "2h:00m"},  // the clock was set back an hour: a full cooldown after 10:00
    };
    GameRun& first = StartWithButton(true);
    first.runner.RunFrame();
    button->ShowUserDialog();  // a free reward: used at once
    EXPECT_FALSE(button->available);
    const StoredDate used = now;
    EXPECT_EQ(engine::ReadDate(first.world.store(), "timebaseditem_10000"), used);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restartAfter);
        // The time is counted from the use and not from the previous row, so rows may be
        // reordered. The last one even goes back before the use.
        now = used.AddSeconds(c.restartAfter);
        GameRun& run = Restart();
        run.runner.RunFrame();
        EXPECT_EQ(button->available, c.available);
        EXPECT_EQ(button->timerLabel->text, c.label);
        // The indicator fills with elapsed time: 3599 of 3600 seconds is almost full. For the
        // clock set back, -3600 / 3600 is -1, which is held at 0.
        const double fill = c.available ? 1 : std::max(c.restartAfter / 3600, 0.0);
        EXPECT_NEAR(button->timeIndicator->fillAmount(), fill, 1e-6);
    }
}

TEST_F(TimeBasedItemTest, NeverUsedOrUnreadableDateKeepsTheSceneValueThenCountsFromTheStart) {
    struct Case {
        const char* name;
        const char* stored;  // null: never used
        bool sceneAvailable;
    };
    const Case cases[] = {
        {"never used, available", nullptr, true},
        {"never used, not available", nullptr, false},
        {"malformed date, available", "yesterday", true},
        {"malformed date, not available", "12x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WipeSave();
        // The store lives inside this block, so it is closed before the game opens the same file.
        if (c.stored) {
            auto store = engine::KeyValueStore::OpenFile(storeFile());
            store->SetString("timebaseditem_10000", c.stored);
        }
        // The capture starts before the game does, because the unreadable date is reported while
        // the button starts.
        engine::LogCapture log;
        const StoredDate start = now;
        GameRun& run = StartWithButton(c.sceneAvailable);
        run.runner.RunFrame();
        EXPECT_EQ(button->available, c.sceneAvailable);
        EXPECT_EQ(log.ContainsPart("\"timebaseditem_10000\" is unreadable"), c.stored != nullptr);
        // Without a usable date the hour runs from the start of this game. One second short of it
        // the scene's value still stands; at exactly 3600 the button is ready in all four cases.
        now = start.AddSeconds(3599);
        run.runner.RunFrame();
        EXPECT_EQ(button->available, c.sceneAvailable);
        now = start.AddSeconds(3600);
        run.runner.RunFrame();
        EXPECT_TRUE(button->available);
        // Even the malformed text is left as it was, so merely waiting out the hour does not
        // repair or replace it.
        EXPECT_EQ(run.world.store().GetString("timebaseditem_10000"), c.stored ? c.stored : "")
            << "only a use writes the date";
        // The time goes back to the start so that the next case begins at the same moment.
        now = start;
    }
}

TEST_F(TimeBasedItemTest, UseStoresTheTimeOfTheUseEvenForAHiddenButton) {
    GameRun& run = StartWithButton(true, TypeOfReward::Video);
    run.StartAds();
    button->ShowUserDialog();
    run.wallet->RewardDialogYesInspector();
    button->gameObject().SetActive(false);  // its per-frame step stops
    // Two hours pass between the confirmation and the end of the video. The date stored is 12:00,
    // when the reward was earned, and not 10:00, when the button was pressed. The hidden button
    // gets no frames, so the write has to come from the video's completion.
    now = now.AddSeconds(7200);
    run.FinishVideo(AdShowOutcome::Completed);
    EXPECT_EQ(run.wallet->currency, 2000);
    EXPECT_EQ(engine::ReadDate(run.world.store(), "timebaseditem_10000"), now);
}

using SkipLevelButton = CountingGameButton<true, false>;

TEST_F(TimeBasedItemTest, MiniGameButtonStartsItsVideoWithoutADialogAndRewardsTheGame) {
    SkipLevelButton* skip = nullptr;
    GameRun& run = Start([&](GameRun& r) {
        r.wallet->noLockItems = true;
        skip = r.AddButton<SkipLevelButton>("Skip", TypeOfReward::Video, 3);
        skip->available = true;
    });
    run.StartAds();
    // The early close comes first: it must leave the button available, or the second click could
    // not start a video. One reward in total then shows that the unfinished video counted for
    // nothing.
    for (AdShowOutcome outcome : {AdShowOutcome::ClosedEarly, AdShowOutcome::Completed}) {
        skip->OnClick();
        EXPECT_FALSE(run.wallet->rewardDialogUI->activeSelf());
        EXPECT_TRUE(run.sdk.IsShowingFullScreenAd());
        run.FinishVideo(outcome);
    }
    EXPECT_EQ(skip->rewards, 1);
    EXPECT_EQ(run.wallet->currency, 0) << "the game's reward, not coins";
    EXPECT_FALSE(skip->available);
    EXPECT_TRUE(run.world.store().HasKey("timebaseditem_3"));
}

}  // namespace
}  // namespace economy_test
