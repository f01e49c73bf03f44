#pragma once
// A world with the scripted ad SDK and the three ad components on one object, as the main scene
// has them, with the test-mode values of the settings.
#include <gtest/gtest.h>

#include <string>

#include "ads/ad_mob.h"
#include "ads/ads_manager.h"
#include "ads/app_lovin_mediation_manager.h"
#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_ad_sdk.h"
#include "tests/support/headless_world.h"

namespace ads_test {

inline const std::string kKey(86, 'k');
inline const std::string kBanner = "7e57000000000b01";
inline const std::string kInterstitial = "7e57000000000101";
inline const std::string kRewarded = "7e57000000000e01";

// Counts how often it was called; owns the handlers a test registers.
class Counter : public engine::Component {
public:
    int runs = 0;
};

class AdsFixture : public test_support::HeadlessTest {
protected:
    void SetUp() override {
        engine::Object* object = world.CreateObject("Ads");
        facade = object->AddComponent<ads::AdsManager>();
        facade->SetKeys(kBanner, kInterstitial, kRewarded, kKey);
        provider = object->AddComponent<ads::AppLovinMediationManager>();
        adMob = object->AddComponent<ads::AdMob>();
    }

    // The SDK answers the start a frame after the provider's first run, and fills the first loads
    // a frame later.
    void StartAds() {
        runner.RunFrames(3);
        ASSERT_TRUE(ads::AdsManager::isInit());
    }

    // Runs frames of the fixture's length until `seconds` of real time have passed.
    void RunSeconds(double seconds) {
        const double until = world.time().unscaledTime + seconds - 1e-9;
        runner.RunUntil([&] { return world.time().unscaledTime >= until; }, 100000);
    }

    Counter* MakeCounter(const std::string& name) {
        return world.CreateObject(name)->AddComponent<Counter>();
    }

    platform::ScriptedAdSdk& sdk = platform::ScriptedAdSdk::Install(world);
    ads::AdsManager* facade = nullptr;
    ads::AppLovinMediationManager* provider = nullptr;
    ads::AdMob* adMob = nullptr;
};

}  // namespace ads_test
