// The rate prompt: counted play time and its autosave, one prompt or many, the real-time wait of
// Both, Offline, pause, and the prompt in the main scene.
#include "economy/rate/rate_dialog.h"

#include <gtest/gtest.h>

#include "core/game_clock.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/settings.h"
#include "engine/store/date_values.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/recording_url_opener.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"
#include "tests/support/main_scene.h"

namespace {

using economy::RateDialog;
using economy::TimeCountType;

// What this key holds depends on the kind of prompt: counted seconds as a float for InGame, a date
// for Both. A reader has to know the kind before choosing how to read it.
constexpr const char* kLastKey = "RateDialogReminderLastDate";
constexpr const char* kCountKey = "RateDialogReminderShowCount";

// One start of the game on the save: a prompt of the given kind, stepped `frameSeconds` a frame.
struct GameStart {
    GameStart(const std::filesystem::path& save, TimeCountType type, bool showOnce,
              double frameSeconds = 1.0 / 60.0)
        : world(test_support::SavedAt(save)), runner(world, frameSeconds) {
        // The kind, the once-only flag and the window are set during construction, so they are in
        // place when the first frame runs. That frame is part of the constructor, and a test that
        // sets the timer afterwards starts from a prompt already running.
        world.BeginConstruction();
        rate = world.CreateObject("Rate")->AddComponent<RateDialog>();
        rate->timeCountType = type;
        rate->showOnce = showOnce;
        rate->dialogContainer = world.CreateObject("Window");
        world.EndConstruction();
        runner.RunFrame();
    }
    bool Shown() const { return rate->dialogContainer->activeSelf(); }

    // The world is declared before the runner that works on it, so it is built first and destroyed
    // last. Ending a GameStart stands for quitting the game.
    engine::World world;
    platform::HeadlessRunner runner;
    RateDialog* rate = nullptr;
};

class RateDialogTest : public ::testing::Test {
protected:
    test_support::TempFolder folder;
    // The path is built from the folder, so it has to be declared after it.
    std::filesystem::path save = folder / "progress.db";
};

TEST_F(RateDialogTest, ThePlayTimeIsSavedOnlyOnAFrameEndingWithinTenMillisecondsOfThePeriod) {
    // With a period of 30, 60.005 is 5 ms past a multiple and saves, while 60.012 is 12 ms past
    // and does not.
    EXPECT_TRUE(economy::IsAutoSaveMoment(60.005f, 30));
    EXPECT_FALSE(economy::IsAutoSaveMoment(60.012f, 30));
    EXPECT_TRUE(economy::IsAutoSaveMoment(90.001f, 30));

    // From 59.995 a frame of 0.010 ends at 60.005, inside the window. A frame of 0.017 ends at
    // 60.012 and steps right over it.
    for (const auto& [step, saved] : {std::pair{0.010, true}, std::pair{0.017, false}}) {
        GameStart run(folder / (std::to_string(step) + ".db"), TimeCountType::InGame, true, step);
        run.rate->ingameTimer = 59.995f;
        // The key is removed first, so finding it afterwards can only be the work of the one frame
        // that follows.
        run.world.store().DeleteKey(kLastKey);
        run.runner.RunFrame();
        EXPECT_EQ(run.world.store().HasKey(kLastKey), saved) << step;
    }
}

TEST_F(RateDialogTest, OnePromptAfterAnHourOfPlayAndNoCountingAfterARestart) {
    {
        GameStart run(save, TimeCountType::InGame, true);
        // One frame of 1/60 second carries 3599.99 to about 3600.007, just past the hour.
        run.rate->ingameTimer = 3599.99f;
        run.runner.RunFrame();
        EXPECT_TRUE(run.Shown());
        EXPECT_EQ(run.world.store().GetInt(kCountKey), 1);
        // Showing the prompt stores a count of zero seconds. The default of -1 makes a missing key
        // fail here.
        EXPECT_EQ(run.world.store().GetFloat(kLastKey, -1), 0) << "seconds stay seconds";
        run.rate->CloseUserDialog();
    }
    // The second start reads the show count from the save. With showOnce set, a count of 1 keeps
    // the timer at 0 for all 60 frames.
    GameStart again(save, TimeCountType::InGame, true);
    again.runner.RunFrames(60);
    EXPECT_EQ(again.rate->showCounts, 1);
    EXPECT_EQ(again.rate->ingameTimer, 0) << "no timer runs once the one prompt was shown";
    EXPECT_FALSE(again.Shown());
}

TEST_F(RateDialogTest, WithManyPromptsEachOneWaitsItsOwnTimeAfterTheLast) {
    GameStart run(save, TimeCountType::InGame, false);
    // The first prompt still needs the full hour; this shorter wait applies to the later ones.
    // After the close, 5 seconds are too few, and 6 more make 11, past the 10.
    run.rate->secondShowTime = 10;
    run.rate->ingameTimer = 3599.99f;
    run.runner.RunFrame();
    ASSERT_TRUE(run.Shown());
    run.rate->CloseUserDialog();
    run.runner.RunFrames(5 * 60);
    EXPECT_FALSE(run.Shown()) << "a close is not followed by the prompt the next frame";
    run.runner.RunFrames(6 * 60);
    EXPECT_TRUE(run.Shown());
    EXPECT_EQ(run.world.store().GetInt(kCountKey), 2);
}

TEST_F(RateDialogTest, BothWaitsRealTimeFromTheFirstRunAndOpensAtTheFirstRunWhenItIsOver) {
    const engine::StoredDate start = engine::StoredDate::FromUtc(2027, 1, 2, 10, 0, 0);
    {
        // The clock is set before the run is created, because the constructor's first frame
        // already reads the time and stores it as the start of the wait.
        core::ScopedClock clock([start] { return start; });
        GameStart run(save, TimeCountType::Both, true);
        EXPECT_FALSE(run.Shown());
        EXPECT_EQ(engine::ReadDate(run.world.store(), kLastKey), start);
    }
    const engine::StoredDate later = start.AddSeconds(3601);
    core::ScopedClock clock([later] { return later; });
    // No frame is run by hand: the wait of 3601 seconds passed between the two starts, and the
    // constructor's frame opens the prompt.
    GameStart run(save, TimeCountType::Both, true);
    EXPECT_TRUE(run.Shown());
    EXPECT_EQ(run.world.store().GetInt(kCountKey), 1);
}

TEST_F(RateDialogTest, OfflineNeverOpensByItself) {
    GameStart run(save, TimeCountType::Offline, true);
    // A million seconds is far beyond the hour, so it is the kind and not a short timer that keeps
    // the prompt closed.
    run.rate->ingameTimer = 1e6f;
    run.runner.RunFrames(30);
    EXPECT_FALSE(run.Shown());
    EXPECT_FALSE(run.world.store().HasKey(kCountKey));
}

TEST_F(RateDialogTest, PauseStoresTheCountedTime) {
    GameStart run(save, TimeCountType::InGame, true);
    run.rate->ingameTimer = 123.25f;
    // The pause is reported with no frame in between, so the stored value is the timer as set,
    // with no play time added.
    engine::AppLifecycle::Of(run.world).ReportPause(true);
    EXPECT_FLOAT_EQ(run.world.store().GetFloat(kLastKey), 123.25f);
}

TEST_F(RateDialogTest, QuittingStoresTheCountedTimeForTheNextStart) {
    {
        GameStart run(save, TimeCountType::InGame, true);
        run.rate->ingameTimer = 123.25f;
    }
    GameStart again(save, TimeCountType::InGame, true);
    // Read at the first run, then one frame of play counted on top.
    EXPECT_NEAR(again.rate->ingameTimer, 123.25f + 1.0f / 60.0f, 1e-3f);
}

TEST_F(RateDialogTest, TheRateButtonOpensTheStorePageFromTheSettings) {
    GameStart run(save, TimeCountType::InGame, true);
    engine::Settings settings;
    settings.storeHost = "https://play.example/";
    settings.applicationId = "com.squishbox.game";
    engine::SettingsSystem::Install(run.world, settings);
    // Install takes over the opener and returns a reference to it, which is cast back to the
    // recording type to read the opened addresses.
    auto& opener = static_cast<platform::RecordingUrlOpener&>(engine::UrlOpenerHost::Install(
        run.world, std::make_unique<platform::RecordingUrlOpener>()));
    // Start is called again by hand, because the settings and the opener were installed after the
    // constructor had already run the first frame.
    run.rate->Start();
    run.rate->ShowDialog();
    run.rate->Rate();
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened()[0], "https://play.example/store/apps/details?id=com.squishbox.game");
    EXPECT_FALSE(run.Shown());
}

TEST(RateDialogInTheMainScene, ItOpensByItselfInTheMenusButNotOnThePlayScreen) {
    for (const bool onPlayScreen : {false, true}) {
        test_support::MainScene scene;
        ASSERT_TRUE(scene.Open());
        if (onPlayScreen) {
            ASSERT_TRUE(scene.OpenPlayScreen());
        }
        scene.runner.RunFrames(3);
        RateDialog* rate = RateDialog::Instance();
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(rate->canShowInRuntime, !onPlayScreen);
        // The timer is put at the full hour on both screens, so the difference in outcome comes
        // from canShowInRuntime alone.
        rate->ingameTimer = 3600;
        scene.runner.RunFrame();
        EXPECT_EQ(rate->dialogOpened, !onPlayScreen) << onPlayScreen;
    }
}

}  // namespace
