/*
 * Keeps an interstitial and a rewarded video loaded ahead of need and shows or hides the banner,
 * all driven by SDK callbacks. Start finds the SDK, registers for its initialised report and
 * starts it; that report leads to InitAds, which joins the facade and then registers callbacks and
 * loads ads for each kind that has a unit id. From then on a dismissed or failed ad asks for its
 * successor, and a failed load tries again after a delay. The pending reward is shared state:
 * ShowRewarded stores it, and the reward, hidden and display-failed callbacks consume or drop it.
 */
#include "ads/app_lovin_mediation_manager.h"

#include "ads/ads_manager.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ads {
namespace {

constexpr float kRetrySeconds = 3;
constexpr glm::vec4 kBannerBackground{0, 0, 0, 1};

// The facade's value where it has one; an empty one would wipe out the provider's own.
void TakeIfSet(std::string& target, const std::string& fromFacade) {
    if (!fromFacade.empty()) target = fromFacade;
}

}  // namespace

AppLovinMediationManager* AppLovinMediationManager::Instance() {
    return engine::Instance<AppLovinMediationManager>::Get();
}

void AppLovinMediationManager::Awake() {
    // A second provider would register every SDK callback again and pay each video twice.
    if (AppLovinMediationManager* running = Instance(); running && running != this) {
        // Start checks this flag and returns with sdk_ still null, so an instance that gave way
        // neither starts the SDK nor has callbacks to remove in OnDestroy.
        gaveWay_ = true;
        engine::log::Info("A second AppLovinMediationManager gives way to the one already running");
        world().Destroy(this);
        return;
    }
    engine::Instance<AppLovinMediationManager>::Set(this);
}

void AppLovinMediationManager::Start() {
    if (gaveWay_) return;
    sdk_ = engine::AdSdkHost::Find(world());
    if (!sdk_) {
        engine::log::Error("This build has no ad SDK; ads stay off");
        AdsManager::OnAdsNotInitEvent.Raise();
        return;
    }
    // A key from the facade replaces the provider's own; with no facade, or an empty key there,
    // MaxSdkKey stays as it was set.
    if (const AdsManager* facade = AdsManager::Instance()) TakeIfSet(MaxSdkKey, facade->sdkKey);
    if (MaxSdkKey.empty()) {
        engine::log::Error("The settings hold no ad SDK key; ads stay off");
        AdsManager::OnAdsNotInitEvent.Raise();
        return;
    }
    // Registered before Initialize(), so the report is not missed even if it arrives during that
    // call.
    sdk_->callbacks().initialized.Add(this, "InitAds", [this] { InitAds(); });
    sdk_->SetSdkKey(MaxSdkKey);
    sdk_->Initialize();
}

void AppLovinMediationManager::OnDestroy() {
    // The callbacks capture this, and the SDK lives as long as the world, so they must go before
    // the component does. sdk_ is null when Start never ran or found no SDK.
    if (sdk_) sdk_->callbacks().RemoveAllOf(this);
}

void AppLovinMediationManager::Log(const std::string& text) const {
    if (useLogging) engine::log::Info(text);
}

void AppLovinMediationManager::TakeFacadeValues() {
    const AdsManager* facade = AdsManager::Instance();
    if (!facade) return;
    // The logging switch is copied even when it is false, unlike the ids below, which replace the
    // provider's own only when they are not empty.
    useLogging = facade->useLogging;
    TakeIfSet(InterstitialAdUnitId, facade->interstitialID);
    TakeIfSet(RewardedAdUnitId, facade->rewardedID);
    TakeIfSet(BannerAdUnitId, facade->bannerID);
}

void AppLovinMediationManager::InitAds() {
    // Comes before AdsManager::InitAds because that call raises OnAdsInitEvent, and a handler
    // there may already ask for an ad, which needs the unit ids.
    TakeFacadeValues();
    AdsManager::InitAds(this);
    Log("Ad SDK initialized");

    if (InterstitialAdUnitId.empty()) {
        engine::log::Warning("No interstitial ad unit id in the settings; no interstitials");
    } else {
        RegisterInterstitialCallbacks();
        LoadInterstitial();
    }
    if (RewardedAdUnitId.empty()) {
        engine::log::Warning("No rewarded ad unit id in the settings; no rewarded videos");
    } else {
        RegisterRewardedCallbacks();
        LoadRewardedAd();
    }
    if (BannerAdUnitId.empty()) {
        engine::log::Warning("No banner ad unit id in the settings; no banner");
    } else {
        // Creating the banner does not mark it as shown; the loaded callback does that through
        // SetBannerShown.
        sdk_->CreateBanner(BannerAdUnitId, engine::AdBannerPosition::BottomCenter);
        sdk_->SetBannerBackgroundColor(BannerAdUnitId, kBannerBackground);
        RegisterBannerCallbacks();
    }
}

// ---- callbacks ------------------------------------------------------------------------------
// Failures always reach the log; the rest only with useLogging.

void AppLovinMediationManager::RegisterInterstitialCallbacks() {
    engine::AdSdkCallbacks& c = sdk_->callbacks();
    c.interstitialLoaded.Add(this, "loaded",
                             [this](const std::string&) { Log("Interstitial loaded"); });
    c.interstitialLoadFailed.Add(this, "loadFailed", [this](const std::string&, int code) {
        engine::log::Warning("Interstitial failed to load with error code: " +
                             std::to_string(code));
        // The routine's name acts as a lock: a failure that arrives while a retry is waiting
        // starts no second one. Rewarded ads use another name, so the two kinds wait
        // independently.
        if (!IsRoutineRunning("RetryInterstitial")) {
            StartRoutine(RetryAfterDelay(&AppLovinMediationManager::LoadInterstitial),
                         "RetryInterstitial");
        }
    });
    c.interstitialDisplayFailed.Add(this, "displayFailed", [this](const std::string&, int code) {
        engine::log::Warning("Interstitial failed to display with error code: " +
                             std::to_string(code));
        LoadInterstitial();
    });
    c.interstitialHidden.Add(this, "hidden", [this](const std::string&) {
        Log("Interstitial dismissed");
        // An ad is used up once shown, so the next one is requested as soon as this one closes.
        LoadInterstitial();
    });
}

void AppLovinMediationManager::RegisterRewardedCallbacks() {
    engine::AdSdkCallbacks& c = sdk_->callbacks();
    c.rewardedLoaded.Add(this, "loaded", [this](const std::string&) { Log("Rewarded ad loaded"); });
    c.rewardedLoadFailed.Add(this, "loadFailed", [this](const std::string&, int code) {
        engine::log::Warning("Rewarded ad failed to load with error code: " + std::to_string(code));
        if (!IsRoutineRunning("RetryRewarded")) {
            StartRoutine(RetryAfterDelay(&AppLovinMediationManager::LoadRewardedAd),
                         "RetryRewarded");
        }
    });
    // A video that never played pays nothing; its pending reward would otherwise be paid by the
    // next one, and the dialogs that started it would stay open.
    c.rewardedDisplayFailed.Add(this, "displayFailed", [this](const std::string&, int code) {
        engine::log::Warning("Rewarded ad failed to display with error code: " +
                             std::to_string(code));
        LoadRewardedAd();
        EndRewardedVideo();
    });
    c.rewardedDisplayed.Add(this, "displayed",
                            [this](const std::string&) { Log("Rewarded ad displayed"); });
    c.rewardedClicked.Add(this, "clicked",
                          [this](const std::string&) { Log("Rewarded ad clicked"); });
    c.rewardedRewardReceived.Add(this, "reward", [this](const std::string&) {
        Log("Rewarded ad received reward");
        // Empty when the reward was already paid or dropped, so a repeated notice for the same
        // video pays nothing.
        if (currentRewardCallback) {
            // Cleared first: a handler may start the next video.
            const std::function<void()> reward = std::move(currentRewardCallback);
            // A moved-from std::function has an unspecified value, so it is emptied explicitly;
            // the test above depends on that.
            currentRewardCallback = nullptr;
            reward();
        }
        // Must follow the reward: the facade answers this event by clearing OnRewardedVideoShown,
        // the list that the reward callback has just raised.
        RewardedAdCompleteEvent();
    });
    c.rewardedHidden.Add(this, "hidden", [this](const std::string&) {
        Log("Rewarded ad dismissed");
        LoadRewardedAd();
        // A video closed before its reward loses it here. If the reward came first, the callback
        // is already empty, but the completion event runs a second time, so its handlers must cope
        // with two runs for one video.
        EndRewardedVideo();
    });
}

void AppLovinMediationManager::RegisterBannerCallbacks() {
    engine::AdSdkCallbacks& c = sdk_->callbacks();
    c.bannerLoaded.Add(this, "loaded", [this](const std::string& unit) {
        Log("Banner ad loaded! " + unit);
        // Runs for refreshes too. SetBannerShown ignores the call when the banner is already up or
        // ads are disabled.
        if (!bannerHiddenByGame_) SetBannerShown(true);
    });
    c.bannerLoadFailed.Add(this, "loadFailed", [this](const std::string& unit, int code) {
        engine::log::Warning("Banner ad failed to load! " + unit + "|" + std::to_string(code));
        // Leaves bannerHiddenByGame_ alone, so the next successful load brings the banner back
        // unless the game itself hid it.
        SetBannerShown(false);
    });
}

void AppLovinMediationManager::EndRewardedVideo() {
    // Dropped before the event, so a handler that starts another video from there does not have
    // its new callback wiped.
    currentRewardCallback = nullptr;
    RewardedAdCompleteEvent();
}

engine::Routine AppLovinMediationManager::RetryAfterDelay(
    void (AppLovinMediationManager::*load)()) {
    // Real seconds: the retry must not wait for a game paused at time scale 0.
    co_await engine::WaitRealSeconds{kRetrySeconds};
    (this->*load)();
}

// ---- operations -----------------------------------------------------------------------------

void AppLovinMediationManager::LoadInterstitial() {
    if (sdk_ && !InterstitialAdUnitId.empty()) sdk_->LoadInterstitial(InterstitialAdUnitId);
}

void AppLovinMediationManager::LoadRewardedAd() {
    if (sdk_ && !RewardedAdUnitId.empty()) sdk_->LoadRewardedAd(RewardedAdUnitId);
}

void AppLovinMediationManager::ShowBanner() {
    bannerHiddenByGame_ = false;
    SetBannerShown(true);
}

void AppLovinMediationManager::HideBanner() {
    // Set even when no banner is up, so that a banner still loading does not appear later.
    bannerHiddenByGame_ = true;
    SetBannerShown(false);
}

void AppLovinMediationManager::ToggleBannerVisibility() {
    if (isBannerShowing) {
        HideBanner();
    } else {
        ShowBanner();
    }
}

// The one place that calls the SDK's show and hide, so isBannerShowing matches what was last
// requested. It acts on changes only: a second show or hide does nothing. adsDisabled blocks
// showing but not hiding, which lets DisableAds take down a visible banner.
void AppLovinMediationManager::SetBannerShown(bool shown) {
    if (!sdk_ || BannerAdUnitId.empty()) return;
    if (shown && !isBannerShowing && !adsDisabled) {
        sdk_->ShowBanner(BannerAdUnitId);
        isBannerShowing = true;
    } else if (!shown && isBannerShowing) {
        sdk_->HideBanner(BannerAdUnitId);
        isBannerShowing = false;
    }
}

void AppLovinMediationManager::ShowInterstitial() {
    if (sdk_ && !adsDisabled && sdk_->IsInterstitialReady(InterstitialAdUnitId)) {
        sdk_->ShowInterstitial(InterstitialAdUnitId);
    }
}

bool AppLovinMediationManager::IsRewardedAvailable() const {
    return sdk_ && sdk_->IsRewardedAdReady(RewardedAdUnitId);
}

void AppLovinMediationManager::ShowRewarded(std::function<void()> rewardCallback) {
    if (!IsRewardedAvailable()) return;
    // Stored before the show call, so a callback that arrives during the call already finds it.
    // With no video ready, the early return leaves any earlier callback untouched.
    currentRewardCallback = std::move(rewardCallback);
    sdk_->ShowRewardedAd(RewardedAdUnitId);
}

void AppLovinMediationManager::DisableAds() {
    Log("RemoveAds!");
    // Takes effect at once, while the banner goes at the end of the frame; a ShowBanner in between
    // can no longer bring one up.
    adsDisabled = true;
    StartRoutine(HideBannerAtEndOfFrame(), "HideBannerAtEndOfFrame");
}

engine::Routine AppLovinMediationManager::HideBannerAtEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
    SetBannerShown(false);
}

}  // namespace ads
