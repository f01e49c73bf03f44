// The interstitial throttle counts real time from the last throttled request.
#include <gtest/gtest.h>

#include "tests/ads/ads_fixture.h"

namespace ads_test {
namespace {

class InterstitialTest : public AdsFixture {
protected:
    size_t Shown() const { return sdk.CountCalls("ShowInterstitial " + kInterstitial); }
};

class ThrottleTest : public InterstitialTest, public ::testing::WithParamInterface<float> {};

struct Request {
    double atSecond;
    bool instant;
    bool shown;
};

// The game paused at time scale 0 must not hold the throttle forever.
TEST_P(ThrottleTest, ThrottledRequestsComeAtMostOncePerInterval) {
    const Request schedule[] = {
        {0, false, true},    // the first throttled request starts the throttle
        {10, false, false},  // refused within 60 s
        {15, true, true},    // instant: shown, and the throttle is left as it was
        {59, false, false},  // still within 60 s of the request at 0
        {60, false, true},   // the interval has passed
        {61, true, true},   {70, false, false}, {125, false, true},
    };
    StartAds();
    world.time().timeScale = GetParam();
    const double start = world.time().unscaledTime;
    size_t expectedShows = 0;
    for (const Request& r : schedule) {
        runner.RunUntil([&] { return world.time().unscaledTime - start >= r.atSecond; }, 100000);
        if (r.instant) {
            adMob->ShowInterstitial();
        } else {
            adMob->ShowInterstitialBanner();
        }
        expectedShows += r.shown ? 1 : 0;
        ASSERT_EQ(Shown(), expectedShows) << "request at " << r.atSecond << " s";
        if (r.shown) {
            EXPECT_EQ(world.time().timeScale, 0.0f) << "the game stands still under the ad";
            sdk.QueueShow(platform::AdShowOutcome::ClosedEarly);
        }
        // The reload after the ad fills before the next request.
        runner.RunFrames(3);
        EXPECT_EQ(world.time().timeScale, GetParam()) << "the ad gives the time scale back";
    }
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ThrottleTest, ::testing::Values(1.0f, 0.0f));

TEST_F(InterstitialTest, RequestsBeforeTheSdkStartedAreIgnoredAndStartNoThrottle) {
    adMob->ShowInterstitialBanner();
    adMob->ShowInterstitial();
    adMob->ShowNormalBanner();
    EXPECT_FALSE(adMob->IsRewardedVideoAvailable());
    EXPECT_EQ(Shown(), 0u);
    EXPECT_EQ(sdk.CountCalls("ShowBanner " + kBanner), 0u);

    StartAds();
    adMob->ShowInterstitialBanner();
    EXPECT_EQ(Shown(), 1u);
}

}  // namespace
}  // namespace ads_test
