// The scripted SDK behaves like a phone's: answers on later frames, readiness used up by a show,
// the game paused under a full-screen ad, outcomes from a queue or from an input script.
#include "platform/headless/scripted_ad_sdk.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/ad_callback_log.h"
#include "tests/support/headless_world.h"

namespace platform {
namespace {

class ScriptedAdSdkTest : public test_support::HeadlessTest {
protected:
    void SetUp() override {
        // The log writes a line per callback, led by the number of the frame it arrived in; the
        // first RunFrame is frame 0.
        calls = world.CreateObject("Owner")->AddComponent<test_support::AdCallbackLog>();
        calls->Listen(sdk, true);
    }
    // Uses up frames 0 and 1 and leaves "r" loaded and the log empty, so a test goes on at frame
    // 2. The load has to wait for the frame that answers Initialize, because one asked for before
    // the start fails.
    void Start() {
        sdk.SetSdkKey("key");
        sdk.Initialize();
        runner.RunFrame();
        sdk.LoadRewardedAd("r");
        runner.RunFrame();
        calls->lines.clear();
    }

    // Installed while the fixture is being constructed, so it exists before SetUp passes it to
    // Listen.
    ScriptedAdSdk& sdk = ScriptedAdSdk::Install(world);
    test_support::AdCallbackLog* calls = nullptr;
};

TEST_F(ScriptedAdSdkTest, AnswersComeOnALaterFrameAndAShowUsesTheLoadedAd) {
    sdk.LoadRewardedAd("r");  // before the start
    sdk.SetSdkKey("key");
    sdk.Initialize();
    EXPECT_TRUE(calls->lines.empty());
    runner.RunFrame();
    // The early load is not answered at once: its failure arrives in the same frame as the start,
    // and ahead of it, in the order of the calls.
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"0 loadFailed -1", "0 initialized"}));

    calls->lines.clear();
    sdk.LoadRewardedAd("r");
    sdk.LoadRewardedAd("r");  // already loading: one answer
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    runner.RunFrame();
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"1 loaded"}));
    EXPECT_TRUE(sdk.IsRewardedAdReady("r"));

    calls->lines.clear();
    // Sets how the next show ends. Closed early means displayed and hidden with no reward line
    // between them.
    sdk.QueueShow(AdShowOutcome::ClosedEarly);
    sdk.ShowRewardedAd("r");
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    // The first show takes the ad at the moment of the call, so this one fails although no frame
    // has run yet. Both are answered in frame 2, in the order of the calls.
    sdk.ShowRewardedAd("r");  // nothing loaded any more
    runner.RunFrame();
    EXPECT_EQ(calls->lines,
              (std::vector<std::string>{"2 displayed", "2 hidden", "2 displayFailed -2"}));
    // Calls are counted whether they succeed or not.
    EXPECT_EQ(sdk.CountCalls("ShowRewardedAd r"), 2u);
}

TEST_F(ScriptedAdSdkTest, TheGameStandsStillUntilTheScriptEndsTheAd) {
    Start();
    // Half speed instead of the usual 1, so that an SDK that set the scale back to 1 instead of to
    // its former value would be caught.
    world.time().timeScale = 0.5f;
    // The runner passes on script events that are not input, and wait-ad gets to the SDK this way.
    runner.SetOtherEventHandler([this](const engine::ScriptEvent& e) { sdk.OnScriptEvent(e); });
    const engine::InputScript script = engine::ParseInputScript("10 wait-ad complete\n");
    ASSERT_TRUE(script.errors.empty());
    runner.SetScript(script.events);
    // No outcome has been queued, so the ad stays up until the script supplies one on frame 10.
    sdk.ShowRewardedAd("r");
    EXPECT_TRUE(sdk.IsShowingFullScreenAd());
    const double scaledAtShow = world.time().time;
    runner.RunFrames(8);  // frames 2 to 9
    EXPECT_TRUE(calls->lines.empty()) << "no outcome yet";
    EXPECT_TRUE(sdk.IsShowingFullScreenAd());
    EXPECT_EQ(world.time().time, scaledAtShow);
    runner.RunFrame();  // the script's frame: the player has watched to the end
    EXPECT_FALSE(sdk.IsShowingFullScreenAd());
    EXPECT_EQ(world.time().timeScale, 0.5f);
    EXPECT_EQ(calls->lines, (std::vector<std::string>{"10 displayed", "10 reward", "10 hidden"}));
}

TEST_F(ScriptedAdSdkTest, WithoutAKeyTheSdkNeverStarts) {
    engine::LogCapture log;
    sdk.Initialize();
    // Answers come on later frames, so a few must pass before the empty log means that none is
    // coming.
    runner.RunFrames(3);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(calls->lines.empty());
    EXPECT_TRUE(log.Contains("The ad SDK was started without an SDK key; ads stay off"));
}

}  // namespace
}  // namespace platform
