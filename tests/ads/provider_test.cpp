// Start-up of the provider: where the key and the unit ids come from, what a second facade or
// provider does, banners across refreshes, and retries of failed loads.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

using platform::AdLoadOutcome;
using platform::AdShowOutcome;

class ProviderTest : public AdsFixture {};

TEST_F(ProviderTest, FacadeValuesOverrideOnlyWhenSetAndTheKeyIsNeverLogged) {
    // Logging is switched on as well, so that the search for the key at the end has the start-up
    // messages to look through.
    engine::LogCapture log;
    facade->useLogging = true;
    // Replaces the fixture's values before the first frame. The empty banner and rewarded ids
    // leave the provider's own in place, while the interstitial id overrides it. The key comes
    // from the facade even though the provider holds one.
    facade->SetKeys("", kInterstitial, "", kKey);
    provider->BannerAdUnitId = "00000000000000b2";
    provider->RewardedAdUnitId = "00000000000000e2";
    provider->MaxSdkKey = "provider-key-is-not-used";
    StartAds();
    EXPECT_EQ(sdk.sdkKey(), kKey);
    EXPECT_EQ(provider->BannerAdUnitId, "00000000000000b2");
    EXPECT_EQ(provider->RewardedAdUnitId, "00000000000000e2");
    EXPECT_EQ(provider->InterstitialAdUnitId, kInterstitial);
    EXPECT_EQ(sdk.CountCalls("LoadRewardedAd 00000000000000e2"), 1u);
    EXPECT_EQ(sdk.CountCalls("CreateBanner 00000000000000b2"), 1u);
    EXPECT_TRUE(log.Contains("AdsManager initialized!"));
    for (const engine::LogEntry& e : log.entries()) {
        EXPECT_EQ(e.text.find(kKey), std::string::npos) << e.text;
    }
}

TEST_F(ProviderTest, WithoutAKeyAdsStayOffAndSaySo) {
    facade->SetKeys(kBanner, kInterstitial, kRewarded, "");
    engine::LogCapture log;
    int notInit = 0;
    Counter* owner = MakeCounter("Owner");
    ads::AdsManager::OnAdsNotInitEvent.Add(owner, "count", [&] { ++notInit; });
    // StartAds is not used here because it asserts that the ads did start. The event must come
    // once in these three frames, not once a frame.
    runner.RunFrames(3);
    EXPECT_FALSE(ads::AdsManager::isInit());
    EXPECT_EQ(notInit, 1);
    EXPECT_TRUE(log.Contains("The settings hold no ad SDK key; ads stay off"));
    EXPECT_EQ(sdk.CountCalls("Initialize"), 0u);
}

TEST_F(ProviderTest, NewcomersGiveWayAndCallbacksGoWithTheirProvider) {
    StartAds();
    // A second set of all three components, added after the first is running. The first instances
    // stay in charge and the SDK is not started again.
    engine::Object* second = world.CreateObject("SceneThatAlsoRunsAlone");
    second->AddComponent<ads::AdsManager>()->SetKeys(kBanner, kInterstitial, kRewarded, kKey);
    second->AddComponent<ads::AppLovinMediationManager>();
    second->AddComponent<ads::AdMob>();
    runner.RunFrames(3);
    EXPECT_TRUE(ads::AdsManager::isInit());
    EXPECT_EQ(ads::AdsManager::Instance(), facade);
    EXPECT_EQ(ads::AppLovinMediationManager::Instance(), provider);
    EXPECT_EQ(ads::AdMob::Instance(), adMob);
    EXPECT_EQ(sdk.CountCalls("Initialize"), 1u);

    Counter* payee = MakeCounter("Payee");
    Counter* afterVideo = MakeCounter("AfterVideo");
    ads::AdMob::OnRewardedVideoShown.Add(payee, "pay", [&] { ++payee->runs; });
    ads::AdsManager::OnRewardedVideoShown_Lock.Add(afterVideo, "count",
                                                   [&] { ++afterVideo->runs; });
    sdk.QueueShow(AdShowOutcome::Completed);
    adMob->ShowVideoBanner();
    runner.RunFrames(2);
    EXPECT_EQ(payee->runs, 1);
    // The after-video list runs twice for a completed video, at the reward and again when it is
    // hidden, while the payee is paid once.
    EXPECT_EQ(afterVideo->runs, 2);

    // All three components sit on this object, so the fixture's pointers to them must not be used
    // after this line. The SDK remains, and a callback left in its lists would call into a
    // destroyed provider.
    world.DestroyImmediate(&provider->gameObject());
    EXPECT_FALSE(ads::AdsManager::isInit());
    EXPECT_TRUE(sdk.callbacks().rewardedHidden.empty());
    EXPECT_TRUE(sdk.callbacks().initialized.empty());
}

TEST_F(ProviderTest, BannerHiddenByTheGameStaysHiddenAcrossRefreshes) {
    StartAds();
    // One more frame after the start lets the first banner load arrive.
    runner.RunFrame();
    EXPECT_TRUE(sdk.IsBannerVisible()) << "a loaded banner shows";
    EXPECT_EQ(sdk.bannerBackground(), glm::vec4(0, 0, 0, 1));

    adMob->HideNormalBanner();
    // A refresh delivers a newly loaded banner, and a loaded banner normally shows. The hidden
    // state therefore has to be remembered and applied to each refresh, not just to the banner on
    // screen at the time.
    for (int refresh = 0; refresh < 3; ++refresh) {
        sdk.RefreshBanner();
        runner.RunFrames(2);
        EXPECT_FALSE(sdk.IsBannerVisible()) << "refresh " << refresh;
    }
    adMob->ShowNormalBanner();
    sdk.RefreshBanner();
    runner.RunFrames(2);
    EXPECT_TRUE(sdk.IsBannerVisible());

    adMob->DisableAds();
    EXPECT_TRUE(sdk.IsBannerVisible()) << "hidden at the end of the frame";
    runner.RunFrame();
    EXPECT_FALSE(sdk.IsBannerVisible());
    // Disabling is stronger than hiding: neither a refresh nor an explicit request to show brings
    // the banner back.
    sdk.RefreshBanner();
    runner.RunFrames(2);
    adMob->ShowNormalBanner();
    EXPECT_FALSE(sdk.IsBannerVisible()) << "disabled ads stay off";
}

// Unlike a request to show, which is ignored before the SDK has started, a request to hide is kept
// until the banner loads.
TEST_F(ProviderTest, BannerHiddenBeforeTheProviderStartsStaysHiddenWhenItLoads) {
    adMob->HideNormalBanner();  // a promotion shown in the scene's first frame
    StartAds();
    runner.RunFrames(3);
    EXPECT_FALSE(sdk.IsBannerVisible());
    adMob->ShowNormalBanner();
    EXPECT_TRUE(sdk.IsBannerVisible());
}

// Outcomes are used up in the order of the loads, so the rewarded case needs a Fill for the
// interstitial ahead of its own NoFill. Loads beyond the queue fill, which is how the retry
// succeeds.
struct RetryCase {
    const char* name;
    std::vector<AdLoadOutcome> firstLoads;  // in the order of the start: interstitial, rewarded
    std::string loadCall;

    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const RetryCase& c, std::ostream* os) { *os << c.name; }
};

class RetryTest : public AdsFixture, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryTest, FailedLoadIsRetriedOnceAfterThreeSecondsEvenWhenPaused) {
    // Outcomes are queued before the start because the first loads are requested during it.
    for (AdLoadOutcome o : GetParam().firstLoads) sdk.QueueLoad(o);
    world.time().timeScale = 0;
    StartAds();
    const std::string& call = GetParam().loadCall;
    EXPECT_EQ(sdk.CountCalls(call), 1u);
    // The two waits stop at 2.9 s and 3.1 s, on either side of the 3 s delay. The margins allow
    // for the few frames between the failed load and the start of this count.
    RunSeconds(2.9);
    EXPECT_EQ(sdk.CountCalls(call), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(sdk.CountCalls(call), 2u);
    // Long enough for three more retries, near 6, 9 and 12 s, if the timer kept repeating after a
    // load that filled.
    RunSeconds(10);
    EXPECT_EQ(sdk.CountCalls(call), 2u) << "the retry filled; no more loads";
}

INSTANTIATE_TEST_SUITE_P(Formats, RetryTest,
                         ::testing::Values(RetryCase{"interstitial",
                                                     {AdLoadOutcome::NoFill},
                                                     "LoadInterstitial " + kInterstitial},
                                           RetryCase{"rewarded",
                                                     {AdLoadOutcome::Fill, AdLoadOutcome::NoFill},
                                                     "LoadRewardedAd " + kRewarded}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ads_test
