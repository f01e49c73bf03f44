#pragma once
// The game's one ad provider: drives the ad-mediation SDK the back end installed (banner,
// interstitial and rewarded video). It starts the SDK when first run and, once the SDK reports it
// is initialised, hands itself to the facade and loads its ads. The key and the unit ids come from
// the facade (filled from the settings); the provider's own values are used only where the facade
// has none.
#include <functional>
#include <string>

#include "ads/i_ads.h"
#include "engine/core/routine.h"
#include "engine/platform/ad_sdk.h"

namespace ads {

class AppLovinMediationManager final : public IAds {
public:
    std::string MaxSdkKey;
    std::string InterstitialAdUnitId;
    std::string RewardedAdUnitId;
    std::string BannerAdUnitId;
    bool isBannerShowing = false;
    // Lasts until the program ends; rewarded videos still play.
    bool adsDisabled = false;
    bool useLogging = false;
    // The reward of the rewarded video being shown.
    std::function<void()> currentRewardCallback;

    static AppLovinMediationManager* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitAds() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ToggleBannerVisibility();
    void ShowInterstitial() override;
    void ShowRewarded(std::function<void()> rewardCallback) override;
    void DisableAds() override;
    bool IsRewardedAvailable() const override;

    void LoadInterstitial();
    void LoadRewardedAd();

private:
    void TakeFacadeValues();
    void RegisterInterstitialCallbacks();
    void RegisterRewardedCallbacks();
    void RegisterBannerCallbacks();
    void SetBannerShown(bool shown);
    void EndRewardedVideo();
    void Log(const std::string& text) const;
    engine::Routine RetryAfterDelay(void (AppLovinMediationManager::*load)());
    engine::Routine HideBannerAtEndOfFrame();

    engine::AdSdk* sdk_ = nullptr;  // a world system: lives as long as the world
    // A banner the game hid stays hidden when the SDK refreshes it.
    bool bannerHiddenByGame_ = false;
    bool gaveWay_ = false;
};

}  // namespace ads
