// The scripted SDK behaves like a phone's: answers on later frames, readiness used up by a show,
// the game paused under a full-screen ad, outcomes from a queue or from an input script.
#include "platform/headless/scripted_ad_sdk.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"

namespace platform {
namespace {

// Records the callbacks of the scripted SDK as lines of text with the frame number in front, so
// one comparison checks what arrived, in which order and when. The fixture subscribes through an
// Owner component, and the tests then call the SDK and step the runner, since answers are
// delivered while a frame runs. Start spends frames 0 and 1 on initialising and loading, so a test
// that uses it goes on at frame 2 with an ad ready and an empty record.
class Owner : public engine::Component {};

class ScriptedAdSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner = world.CreateObject("Owner")->AddComponent<Owner>();
        auto& c = sdk.callbacks();
        c.initialized.Add(owner, "log", [this] { Note("initialized"); });
        c.rewardedLoaded.Add(owner, "log", [this](const std::string&) { Note("loaded"); });
        c.rewardedLoadFailed.Add(owner, "log", [this](const std::string&, int code) {
            Note("loadFailed " + std::to_string(code));
        });
        c.rewardedDisplayFailed.Add(owner, "log", [this](const std::string&, int code) {
            Note("displayFailed " + std::to_string(code));
        });
        c.rewardedDisplayed.Add(owner, "log", [this](const std::string&) { Note("displayed"); });
        c.rewardedRewardReceived.Add(owner, "log", [this](const std::string&) { Note("reward"); });
        c.rewardedHidden.Add(owner, "log", [this](const std::string&) { Note("hidden"); });
    }
    void Note(std::string what) {
        // The count is read when the callback runs, so it is the frame of the answer, not of the
        // request.
        seen.push_back(std::to_string(world.time().frameCount) + " " + what);
    }
    void Start() {
        sdk.SetSdkKey("key");
        sdk.Initialize();
        runner.RunFrame();
        sdk.LoadRewardedAd("r");
        runner.RunFrame();
        seen.clear();
    }

    // The world must stay the first member: the runner and the SDK are made from it, and members
    // are built in the order of declaration and destroyed in reverse.
    engine::World world;
    HeadlessRunner runner{world};
    ScriptedAdSdk& sdk = ScriptedAdSdk::Install(world);
    Owner* owner = nullptr;
    std::vector<std::string> seen;
};

TEST_F(ScriptedAdSdkTest, AnswersComeOnALaterFrameAndAShowUsesTheLoadedAd) {
    sdk.LoadRewardedAd("r");  // before the start
    sdk.SetSdkKey("key");
    sdk.Initialize();
    EXPECT_TRUE(seen.empty());
    runner.RunFrame();
    // The load asked for before the start fails with -1, and its answer comes first because it was
    // requested first.
    EXPECT_EQ(seen, (std::vector<std::string>{"0 loadFailed -1", "0 initialized"}));

    seen.clear();
    sdk.LoadRewardedAd("r");
    sdk.LoadRewardedAd("r");  // already loading: one answer
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    runner.RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"1 loaded"}));
    EXPECT_TRUE(sdk.IsRewardedAdReady("r"));

    seen.clear();
    // The outcome is queued before the show that uses it. Closing early gives displayed and hidden
    // with no reward between them.
    sdk.QueueShow(AdShowOutcome::ClosedEarly);
    sdk.ShowRewardedAd("r");
    // Readiness is gone as soon as the show is called, before a frame has run. That is why the
    // second show fails with -2.
    EXPECT_FALSE(sdk.IsRewardedAdReady("r"));
    sdk.ShowRewardedAd("r");  // nothing loaded any more
    runner.RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"2 displayed", "2 hidden", "2 displayFailed -2"}));
    // Calls are counted even when they fail.
    EXPECT_EQ(sdk.CountCalls("ShowRewardedAd r"), 2u);
}

TEST_F(ScriptedAdSdkTest, TheGameStandsStillUntilTheScriptEndsTheAd) {
    Start();
    // A scale other than 1 shows that the pause puts back the earlier value and does not simply
    // reset it to 1.
    world.time().timeScale = 0.5f;
    // The runner hands events such as wait-ad to this handler; without it the SDK would not hear
    // of the script's outcome and the ad would stay up.
    runner.SetOtherEventHandler([this](const engine::ScriptEvent& e) { sdk.OnScriptEvent(e); });
    const engine::InputScript script = engine::ParseInputScript("10 wait-ad complete\n");
    ASSERT_TRUE(script.errors.empty());
    runner.SetScript(script.events);
    sdk.ShowRewardedAd("r");
    EXPECT_TRUE(sdk.IsShowingFullScreenAd());
    const double scaledAtShow = world.time().time;
    runner.RunFrames(8);  // frames 2 to 9
    EXPECT_TRUE(seen.empty()) << "no outcome yet";
    EXPECT_TRUE(sdk.IsShowingFullScreenAd());
    // Exact equality is meant: scaled time must not move at all under the ad.
    EXPECT_EQ(world.time().time, scaledAtShow);
    runner.RunFrame();  // the script's frame: the player has watched to the end
    EXPECT_FALSE(sdk.IsShowingFullScreenAd());
    EXPECT_EQ(world.time().timeScale, 0.5f);
    // With no outcome queued, even "displayed" waits for the script, so all three carry frame 10.
    EXPECT_EQ(seen, (std::vector<std::string>{"10 displayed", "10 reward", "10 hidden"}));
}

TEST_F(ScriptedAdSdkTest, WithoutAKeyTheSdkNeverStarts) {
    // The capture has to exist before Initialize, which is where the missing key may be reported.
    engine::LogCapture log;
    sdk.Initialize();
    runner.RunFrames(3);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Contains("The ad SDK was started without an SDK key; ads stay off"));
}

}  // namespace
}  // namespace platform
