#include "ads/ad_mob.h"

#include "ads/ads_manager.h"
#include "core/wallet_api.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ads {

AdMob* AdMob::Instance() {
    return dynamic_cast<AdMob*>(core::AdMobApi::Instance());
}

void AdMob::Awake() {
    // Like the facade: a second adapter would forward every refresh twice.
    if (core::AdMobApi* running = core::AdMobApi::Instance(); running && running != this) {
        gaveWay_ = true;
        engine::log::Info("A second AdMob gives way to the one already running");
        world().Destroy(this);
        return;
    }
    engine::Instance<core::AdMobApi>::Set(this);
}

void AdMob::OnEnable() {
    if (gaveWay_) return;
    core::WalletApi::OnRewardedVideoControllerLoad.Add(this, "AdsInit", [this] { AdsInit(); });
    if (const core::WalletApi* wallet = core::WalletApi::Instance(); wallet && wallet->started()) {
        AdsInit();
    }
}

void AdMob::OnDisable() {
    core::WalletApi::OnRewardedVideoControllerLoad.Remove(this, "AdsInit");
    AdsManager::OnRewardedVideoShown_Lock.Remove(this, "DontClear");
}

// Forwarded live, so the handlers registered later run too and removed ones stop.
void AdMob::AdsInit() {
    AdsManager::OnRewardedVideoShown_Lock.Add(this, "DontClear",
                                              [] { OnRewardedVideoShown_DontClear.Raise(); });
}

void AdMob::ShowInterstitialBanner() {
    AdsManager::ShowInterstitial(false);
}
void AdMob::ShowInterstitial() {
    AdsManager::ShowInterstitial(true);
}
void AdMob::ShowNormalBanner() {
    AdsManager::ShowBanner();
}
void AdMob::HideNormalBanner() {
    AdsManager::HideBanner();
}
void AdMob::DisableAds() {
    AdsManager::DisableAds();
}
bool AdMob::IsRewardedVideoAvailable() const {
    return AdsManager::IsRewardedAvailable();
}

void AdMob::ShowVideoBanner() {
    if (!IsRewardedVideoAvailable()) {
        OnRewardedVideoNotShown.Raise();
        return;
    }
    // Appending keeps one entry per owner and key, so a handler registered twice is paid once.
    OnRewardedVideoShown.AppendTo(AdsManager::OnRewardedVideoShown);
    AdsManager::ShowRewarded();
}

}  // namespace ads
