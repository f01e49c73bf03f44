#pragma once
// An ad provider: the component that drives one ad-mediation SDK for the facade. Game code never
// talks to a provider; it goes through AdMob and AdsManager.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ads {

class IAds : public engine::Component {
public:
    // Runs at the end of every rewarded video: at the reward, when it is hidden, when it fails.
    engine::Event<> OnRewardedAdComplete;

    virtual void InitAds() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void ShowInterstitial() = 0;
    // rewardCallback runs when the player has earned the reward; nothing happens when no video is
    // ready.
    virtual void ShowRewarded(std::function<void()> rewardCallback) = 0;
    virtual void DisableAds() = 0;
    virtual bool IsRewardedAvailable() const = 0;

    bool OnRewardedAdCompleteIsNull() const { return OnRewardedAdComplete.empty(); }
    void RewardedAdCompleteEvent() {
        if (!OnRewardedAdComplete.empty()) OnRewardedAdComplete.Raise();
    }
};

}  // namespace ads
