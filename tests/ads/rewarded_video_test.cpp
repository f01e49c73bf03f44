// A rewarded video pays its handlers once when completed, never otherwise, and always ends with
// the facade's list empty and the after-video list run.
#include <gtest/gtest.h>

#include "core/wallet_api.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

using platform::AdShowOutcome;

class RewardedVideoTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        payee = MakeCounter("Payee");
        afterVideo = MakeCounter("AfterVideo");
        ads::AdsManager::OnRewardedVideoShown_Lock.Add(afterVideo, "count",
                                                       [this] { ++afterVideo->runs; });
    }

    // A handler for the next completed video that removes itself once paid, as game code does.
    void RegisterPayee() {
        ads::AdMob::OnRewardedVideoShown.Add(payee, "pay", [this] {
            ++payee->runs;
            ads::AdMob::OnRewardedVideoShown.Remove(payee, "pay");
        });
    }

    void PlayVideo(AdShowOutcome outcome) {
        sdk.QueueShow(outcome);
        adMob->ShowVideoBanner();
        runner.RunFrames(3);
    }

    Counter* payee = nullptr;
    Counter* afterVideo = nullptr;
};

struct OutcomeCase {
    const char* name;
    AdShowOutcome outcome;
    int paid;
    int afterVideoRuns;
};

TEST_F(RewardedVideoTest, EveryOutcomeEmptiesTheListAndTheNextVideoPaysExactlyOnce) {
    const OutcomeCase cases[] = {
        {"completed", AdShowOutcome::Completed, 1, 2},  // at the reward and when hidden
        {"closed early", AdShowOutcome::ClosedEarly, 0, 1},
        {"display failure", AdShowOutcome::DisplayFailed, 0, 1},
    };
    StartAds();
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        payee->runs = afterVideo->runs = 0;
        RegisterPayee();
        ASSERT_TRUE(adMob->IsRewardedVideoAvailable());
        PlayVideo(c.outcome);
        EXPECT_EQ(payee->runs, c.paid);
        EXPECT_EQ(afterVideo->runs, c.afterVideoRuns);
        EXPECT_TRUE(ads::AdsManager::OnRewardedVideoShown.empty());
        EXPECT_EQ(world.time().timeScale, 1.0f);

        // The handler stays registered with AdMob until paid, so the next video pays it; a paid
        // one registers again, as a second press would.
        RegisterPayee();
        ASSERT_TRUE(adMob->IsRewardedVideoAvailable()) << "a new video was loaded";
        PlayVideo(AdShowOutcome::Completed);
        EXPECT_EQ(payee->runs, c.paid + 1);
        ads::AdMob::OnRewardedVideoShown.Remove(payee, "pay");
    }
}

TEST_F(RewardedVideoTest, HandlerAddedWhileNoVideoWasReadyIsPaidOnce) {
    sdk.QueueLoad(platform::AdLoadOutcome::Fill);    // interstitial
    sdk.QueueLoad(platform::AdLoadOutcome::NoFill);  // rewarded
    StartAds();
    int notShown = 0;
    ads::AdMob::OnRewardedVideoNotShown.Add(payee, "notShown", [&] { ++notShown; });

    RegisterPayee();
    adMob->ShowVideoBanner();  // nothing ready: the press does nothing
    EXPECT_EQ(notShown, 1);
    RegisterPayee();  // pressed again
    RunSeconds(3.5);  // the retry fills
    ASSERT_TRUE(adMob->IsRewardedVideoAvailable());
    PlayVideo(AdShowOutcome::Completed);
    EXPECT_EQ(payee->runs, 1);
}

TEST_F(RewardedVideoTest, AfterVideoHandlersOfAdMobAreForwardedLive) {
    StartAds();
    core::WalletApi::OnRewardedVideoControllerLoad.Raise();  // the wallet has run
    Counter* early = MakeCounter("Early");
    Counter* late = MakeCounter("Late");
    ads::AdMob::OnRewardedVideoShown_DontClear.Add(early, "refresh", [&] { ++early->runs; });
    PlayVideo(AdShowOutcome::ClosedEarly);
    EXPECT_EQ(early->runs, 1);

    ads::AdMob::OnRewardedVideoShown_DontClear.Add(late, "refresh", [&] { ++late->runs; });
    ads::AdMob::OnRewardedVideoShown_DontClear.Remove(early, "refresh");
    PlayVideo(AdShowOutcome::Completed);
    EXPECT_EQ(early->runs, 1) << "removed handlers stop";
    EXPECT_EQ(late->runs, 2) << "later registrations run, at the reward and when hidden";
}

TEST_F(RewardedVideoTest, RewardedCallbacksComeInTheOrderOfAPhone) {
    StartAds();
    std::vector<std::string> seen;
    auto& c = sdk.callbacks();
    c.rewardedDisplayed.Add(payee, "log", [&](const std::string&) { seen.push_back("displayed"); });
    c.rewardedRewardReceived.Add(payee, "log",
                                 [&](const std::string&) { seen.push_back("reward"); });
    c.rewardedHidden.Add(payee, "log", [&](const std::string&) { seen.push_back("hidden"); });
    sdk.QueueShow(AdShowOutcome::Completed);
    adMob->ShowVideoBanner();
    EXPECT_TRUE(seen.empty()) << "nothing is answered in the frame of the call";
    runner.RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "reward", "hidden"}));
}

}  // namespace
}  // namespace ads_test
