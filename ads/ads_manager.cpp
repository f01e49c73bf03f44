#include "ads/ads_manager.h"

#include <optional>

#include "engine/core/handle.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ads {
namespace {

constexpr float kDefaultThrottleSeconds = 60;

struct FacadeState {
    engine::Handle<IAds> adsScript;
    // Real time of the last throttled interstitial request. Real time goes on at time scale 0
    // and needs no owner to count it down.
    std::optional<double> lastThrottledRequest;
    // The game asked for the banner to stay away (a full-screen promotion): a provider that
    // starts later must not show it when it loads.
    bool bannerHeld = false;
};

FacadeState& State() {
    static FacadeState state;
    return state;
}

// Reads the clock through the provider's world, so a provider must be alive: both callers test
// isInit() before they get here.
double RealNow() {
    return State().adsScript->world().time().unscaledTime;
}

}  // namespace

AdsManager* AdsManager::Instance() {
    return engine::Instance<AdsManager>::Get();
}

IAds* AdsManager::adsScript() {
    return State().adsScript.get();
}

void AdsManager::Awake() {
    // A second facade (a scene that also runs alone, loaded over one that has ads) must not
    // switch the running ads off.
    if (AdsManager* running = Instance(); running && running != this) {
        engine::log::Info("A second AdsManager gives way to the one already running");
        world().Destroy(this);
        return;
    }
    engine::Instance<AdsManager>::Set(this);
    State().bannerHeld = false;
    if (dntDestroyOnLoad) world().DontDestroyOnLoad(&gameObject());
}

void AdsManager::SetKeys(std::string banner, std::string interstitial, std::string rewarded,
                         std::string key) {
    bannerID = std::move(banner);
    interstitialID = std::move(interstitial);
    rewardedID = std::move(rewarded);
    sdkKey = std::move(key);
}

void AdsManager::Log(const std::string& text) {
    if (AdsManager* m = Instance(); m && m->useLogging) engine::log::Info(text);
}

void AdsManager::InitAds(IAds* newAdsScript) {
    FacadeState& state = State();
    state.adsScript = engine::Handle<IAds>(newAdsScript);
    state.lastThrottledRequest.reset();
    if (state.bannerHeld) newAdsScript->HideBanner();
    newAdsScript->OnRewardedAdComplete.Add(newAdsScript, "AdsManager", [] {
        if (!OnRewardedVideoShown_Lock.empty()) OnRewardedVideoShown_Lock.Raise();
        OnRewardedVideoShown.Clear();
    });
    OnAdsInitEvent.Raise();
    Log("AdsManager initialized!");
}

void AdsManager::ShowBanner() {
    State().bannerHeld = false;
    if (!isInit()) return;
    Log("AdsManager ShowBanner!");
    adsScript()->ShowBanner();
}

void AdsManager::HideBanner() {
    State().bannerHeld = true;
    if (!isInit()) return;
    Log("AdsManager HideBanner!");
    adsScript()->HideBanner();
}

void AdsManager::DisableAds() {
    if (!isInit()) return;
    Log("AdsManager DisableAds!");
    adsScript()->DisableAds();
}

bool AdsManager::CanShowInterstitial() {
    const std::optional<double>& last = State().lastThrottledRequest;
    // Without a provider or a recorded request there is nothing to wait for. This test also
    // protects the RealNow() call below.
    if (!isInit() || !last) return true;
    const AdsManager* m = Instance();
    const float interval = m ? m->timeBetweenIntBanner : kDefaultThrottleSeconds;
    // With an interval of 60 and a request at 100 s, a call at 159 s is refused; one at 160 s
    // passes and forgets the request.
    if (RealNow() - *last < interval) return false;
    UpdateInterstitialAvailable();
    return true;
}

void AdsManager::UpdateInterstitialAvailable() {
    if (!isInit()) return;
    State().lastThrottledRequest.reset();
    Log("AdsManager Can Show Interstitial!");
}

void AdsManager::ShowInterstitial(bool instantShow) {
    // The short circuit matters: an instant request never calls CanShowInterstitial(), which could
    // lift the throttle as a side effect.
    if (!isInit() || !(instantShow || CanShowInterstitial())) return;
    Log(instantShow ? "AdsManager ShowInterstitial! Instant!" : "AdsManager ShowInterstitial!");
    adsScript()->ShowInterstitial();
    if (!instantShow) State().lastThrottledRequest = RealNow();
}

void AdsManager::ShowRewarded() {
    if (!isInit()) return;
    Log("AdsManager ShowRewarded!");
    // Handlers left in the list would be paid by whichever video comes next.
    if (!adsScript()->IsRewardedAvailable()) {
        OnRewardedVideoShown.Clear();
        return;
    }
    adsScript()->ShowRewarded([] { OnRewardedVideoShown.Raise(); });
}

bool AdsManager::IsRewardedAvailable() {
    if (!isInit()) return false;
    const bool available = adsScript()->IsRewardedAvailable();
    Log(std::string("AdsManager IsRewardedAvailable: ") + (available ? "True" : "False"));
    return available;
}

}  // namespace ads
