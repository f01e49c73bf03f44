// The desktop's test-mode ad SDK: a phone SDK's timing, and test ads on screen that take every
// touch and stop the game's time while they are up.
#include "platform/sdl/test_mode_ad_sdk.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_router.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/ad_callback_log.h"
#include "tests/support/headless_world.h"

namespace platform {
namespace {

// The fixture's base is constructed before its members, so the world exists when the initializer
// of sdk installs the SDK into it. SetUp then adds the callback log, so the log hears everything
// from Initialize on. The tests make time pass only by running frames, 60 to the second.
class TestModeAdSdkTest : public test_support::HeadlessTest {
protected:
    void SetUp() override {
        world.scenes().Register("Empty", 0, [](engine::World&, engine::Scene&) {});
        world.scenes().LoadSceneNow("Empty");
        calls = world.CreateObject("Owner")->AddComponent<test_support::AdCallbackLog>();
        // Listening starts before a test calls Initialize; otherwise "initialized" would be
        // missing from the lines compared later.
        calls->Listen(sdk);
    }
    // Adding 0.5 rounds to the nearest whole frame, so a product that falls just under a whole
    // number loses no frame: 1.1 s gives 66 frames, 3.9 s gives 234.
    void RunSeconds(double seconds) { runner.RunFrames(static_cast<int>(seconds * 60 + 0.5)); }
    // Starts the SDK and loads a rewarded video.
    void Ready() {
        sdk.SetSdkKey("test-key");
        sdk.Initialize();
        RunSeconds(0.5);
        sdk.LoadRewardedAd("r");
        RunSeconds(1.1);
        ASSERT_TRUE(sdk.IsRewardedAdReady("r"));
        // The start and the load have left their own lines; clearing them lets a test compare only
        // what its show causes.
        calls->lines.clear();
    }

    TestModeAdSdk& sdk = TestModeAdSdk::Install(world);
    test_support::AdCallbackLog* calls = nullptr;
};

// The checks bracket each wait: the start is unfinished after 18 frames and done after 30, the
// load unfinished after 54 and done after 66.
TEST_F(TestModeAdSdkTest, StartAndLoadsTakeTimeAndAShowUsesTheAd) {
    sdk.SetSdkKey("test-key");
    sdk.Initialize();
    RunSeconds(0.3);
    EXPECT_FALSE(sdk.IsInitialized());
    RunSeconds(0.2);
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.LoadRewardedAd("r");
    RunSeconds(0.9);
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    RunSeconds(0.2);
    EXPECT_TRUE(sdk.IsRewardedAdReady("r"));
    sdk.ShowRewardedAd("r");
    // The ad is used up inside the call. No frame has run since, and the log holds no "displayed"
    // yet, so that callback comes on a later frame.
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"initialized", "loaded"}));
}

TEST_F(TestModeAdSdkTest, ALoadCanComeBackEmpty) {
    // A world of its own, because the fixture's already has an SDK with the default settings. With
    // a fill rate of 0 the load ends in one failure callback carrying kNoFill, and no ad becomes
    // ready.
    engine::World other;
    HeadlessRunner otherRunner(other);
    TestModeAdSdk& empty = TestModeAdSdk::Install(other, {.fillRate = 0});
    int noFill = 0;
    empty.callbacks().rewardedLoadFailed.Add(nullptr, "count", [&](const std::string&, int code) {
        EXPECT_EQ(code, engine::ad_error::kNoFill);
        ++noFill;
    });
    empty.SetSdkKey("test-key");
    empty.Initialize();
    otherRunner.RunFrames(30);
    empty.LoadRewardedAd("r");
    otherRunner.RunFrames(70);
    EXPECT_EQ(noFill, 1);
    EXPECT_FALSE(empty.IsRewardedAdReady("r"));
}

TEST_F(TestModeAdSdkTest, RewardedAdCountsDownInRealTimeWhileTheGameStandsStill) {
    // A button of the game, where the ad will cover it.
    engine::Object* ui = world.CreateObject("GameUI");
    ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    engine::Object* gameButton = ui->CreateChild("GameButton");
    gameButton->transform().SetLocalPosition({100, 1200, 0});
    gameButton->AddComponent<engine::Widget>();
    gameButton->AddComponent<engine::HitArea>();
    int gameClicks = 0;
    gameButton->AddComponent<engine::Button>()->onClick.Add(calls, "count", [&] { ++gameClicks; });
    Ready();
    engine::UIRouter& router = engine::UIRouter::Of(world);
    // The button can be reached before the ad, so the misses below are the ad's doing.
    EXPECT_EQ(router.HitTest({100, 1200}), gameButton);

    sdk.ShowRewardedAd("r");
    // The game's time stops within the show call, before any frame runs.
    EXPECT_EQ(world.time().timeScale, 0.0f);
    // Script events carry frame numbers, so the tap is placed relative to the frames that Ready
    // has already run.
    runner.SetScript(
        engine::ParseInputScript(std::to_string(world.time().frameCount + 1) + " tap 100 1200\n")
            .events);
    runner.RunFrames(3);
    ASSERT_NE(router.modalPanel(), nullptr) << "the ad takes every touch";
    EXPECT_NE(router.HitTest({100, 1200}), gameButton);
    EXPECT_EQ(gameClicks, 0);
    // With the three frames above, about 3.95 s have passed at a time scale of 0, so the countdown
    // must run on real time. The next 72 frames take it past 5.1 s and down to zero.
    RunSeconds(3.9);
    EXPECT_GT(sdk.secondsLeft(), 0.5);
    RunSeconds(1.2);
    EXPECT_EQ(sdk.secondsLeft(), 0.0);
    // The reward is paid when the countdown ends, while the ad is still up; "hidden" waits for the
    // close.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"displayed", "reward"}));

    // The close button, centred under the card.
    runner.SetScript(
        engine::ParseInputScript(std::to_string(world.time().frameCount) + " tap 360 320\n")
            .events);
    // Closing undoes what the show did: the time scale returns to 1 and the modal panel goes.
    runner.RunFrames(4);
    EXPECT_FALSE(sdk.IsShowingFullScreenAd());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"displayed", "reward", "hidden"}));
    EXPECT_EQ(router.modalPanel(), nullptr);
}

// One SDK runs all the cases in turn, so each also shows that the ad before it ended well enough
// for a new load and show.
TEST_F(TestModeAdSdkTest, ClosedEarlyPaysNothingAndScriptOutcomesEndTheAd) {
    struct Case {
        const char* outcome;  // null: the close button before the countdown ends
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {nullptr, {"displayed", "hidden"}},
        {"close", {"displayed", "hidden"}},
        {"complete", {"displayed", "reward", "hidden"}},
        {"fail",
         {"displayed", "displayFailed " + std::to_string(engine::ad_error::kDisplayFailed)}},
    };
    sdk.SetSdkKey("test-key");
    sdk.Initialize();
    RunSeconds(0.5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outcome ? c.outcome : "close button");
        sdk.LoadRewardedAd("r");
        RunSeconds(1.1);
        calls->lines.clear();
        sdk.ShowRewardedAd("r");
        // One second in, the countdown is still running, so CloseAd earns nothing, while
        // "complete" pays without waiting for it.
        RunSeconds(1);
        if (c.outcome) {
            engine::ScriptEvent e;
            e.kind = engine::ScriptEvent::Kind::WaitAd;
            e.argument = c.outcome;
            // The event is handed straight to the SDK, with no script or frame number involved.
            sdk.OnScriptEvent(e);
        } else {
            sdk.CloseAd();
        }
        runner.RunFrames(2);
        EXPECT_EQ(calls->lines, c.seen);
        EXPECT_FALSE(sdk.IsShowingFullScreenAd());
    }
}

// The banner is shown before its load has finished and appears once it has. Some 32 s in all hold
// the first load and exactly one refresh.
TEST_F(TestModeAdSdkTest, BannerShowsAtTheBottomAndRefreshes) {
    int loads = 0;
    sdk.callbacks().bannerLoaded.Add(calls, "count", [&](const std::string&) { ++loads; });
    sdk.SetSdkKey("test-key");
    sdk.Initialize();
    RunSeconds(0.5);
    sdk.CreateBanner("b", engine::AdBannerPosition::BottomCenter);
    sdk.ShowBanner("b");
    RunSeconds(1.1);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(sdk.IsBannerVisible());
    engine::Object* banner = world.Find("TestBanner");
    ASSERT_NE(banner, nullptr);
    RunSeconds(31);
    EXPECT_EQ(loads, 2);
    sdk.HideBanner("b");
    runner.RunFrame();
    // Hiding switches the object off and keeps it, so the pointer found earlier still serves.
    EXPECT_FALSE(banner->activeSelf());
}

}  // namespace
}  // namespace platform
