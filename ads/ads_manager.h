#pragma once
// The ads facade: one scene instance over static state. It knows whether a provider has started,
// throttles interstitials in real time, and keeps the lists of handlers that a rewarded video runs.
// Every operation does nothing until a provider has started, but for a banner hidden before then,
// which stays hidden when the provider starts.
#include <string>

#include "ads/i_ads.h"
#include "core/ads_api.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ads {

class AdsManager final : public engine::Component, public core::AdsManagerLists {
public:
    bool useLogging = false;
    bool dntDestroyOnLoad = false;
    // Seconds of real time during which a further throttled interstitial is refused.
    float timeBetweenIntBanner = 60;
    std::string bannerID;
    std::string interstitialID;
    std::string rewardedID;
    std::string sdkKey;

    static AdsManager* Instance();
    // The provider in use; null before one has started and after it has gone.
    static IAds* adsScript();
    static bool isInit() { return adsScript() != nullptr; }

    // The reward of the rewarded video being shown; emptied after every video.
    static inline engine::Event<> OnRewardedVideoShown;
    static inline engine::Event<> OnAdsInitEvent;
    // No provider could start (no SDK in the build, no key in the settings).
    static inline engine::Event<> OnAdsNotInitEvent;

    void SetKeys(std::string banner, std::string interstitial, std::string rewarded,
                 std::string key);

    static void InitAds(IAds* newAdsScript);
    static void ShowBanner();
    static void HideBanner();
    // Instant requests are not throttled and do not start the throttle.
    static void ShowInterstitial(bool instantShow);
    // True once the interval has passed since the last throttled request, which lifts the throttle.
    static bool CanShowInterstitial();
    // Lifts the throttle at once.
    static void UpdateInterstitialAvailable();
    static void ShowRewarded();
    static void DisableAds();
    static bool IsRewardedAvailable();

    void Awake() override;

private:
    static void Log(const std::string& text);
};

}  // namespace ads
