#pragma once
// The adapter the rest of the game calls: it forwards banner and interstitial requests to the
// facade and starts rewarded videos, paying the handlers registered for the next completed one.
#include "core/ads_api.h"

namespace ads {

class AdMob final : public core::AdMobApi {
public:
    static AdMob* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowInterstitialBanner() override;
    void ShowInterstitial() override;
    void ShowNormalBanner() override;
    void HideNormalBanner() override;
    void DisableAds() override;
    bool IsRewardedVideoAvailable() const override;
    void ShowVideoBanner() override;
    // Lets the handlers that refresh game state run after every rewarded video.
    void AdsInit();

private:
    bool gaveWay_ = false;
};

}  // namespace ads
