/*
 * Answers the game's ad calls from local state: each request changes a few flags here and is
 * answered by a callback queued with Post and run from Tick. Load asks DecideLoad how the load
 * ends and marks the unit ready when that answer arrives; Show spends the readiness, freezes the
 * world's time scale and hands over to OnShowStarted. The derived class ends the ad with
 * ReportHidden or ReportDisplayFailed, and both go through EndShow to restore the time scale.
 * Interstitials and rewarded ads share units_ and the single showing_ slot, while the banner has
 * its own state. Loads and shows are refused until Initialize has been answered in a Tick.
 */
#include "engine/platform/simulated_ad_sdk.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

void SimulatedAdSdk::SetSdkKey(std::string key) {
    OnCall("SetSdkKey");
    key_ = std::move(key);
}

void SimulatedAdSdk::Initialize() {
    OnCall("Initialize");
    // Without a key no callback is queued and initialized_ stays false, so SetSdkKey has to come
    // first.
    if (key_.empty()) {
        log::Error("The ad SDK was started without an SDK key; ads stay off");
        return;
    }
    // The answer already queued serves this call too.
    if (initializing_) return;
    if (initialized_) {
        Post([this] { callbacks_.initialized.Raise(); });
        return;
    }
    initializing_ = true;
    Post(
        [this] {
            // The flags change before the event is raised, so a handler can start loading ads from
            // inside it.
            initializing_ = false;
            initialized_ = true;
            callbacks_.initialized.Raise();
        },
        InitSeconds());
}

// ---- banner ---------------------------------------------------------------------------------

void SimulatedAdSdk::CreateBanner(const std::string& adUnit, AdBannerPosition) {
    OnCall("CreateBanner " + adUnit);
    if (!initialized_) {
        Post([this, adUnit] {
            callbacks_.bannerLoadFailed.Raise(adUnit, ad_error::kNotInitialized);
        });
        return;
    }
    // Asking for the same unit again keeps the banner with its colour, its shown flag and any load
    // under way.
    if (banner_ && banner_->unit == adUnit) return;
    banner_ = Banner{adUnit};
    LoadBanner();
}

void SimulatedAdSdk::SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 colour) {
    OnCall("SetBannerBackgroundColor " + adUnit);
    if (banner_ && banner_->unit == adUnit) banner_->background = colour;
}

void SimulatedAdSdk::ShowBanner(const std::string& adUnit) {
    OnCall("ShowBanner " + adUnit);
    // The wish is kept even before the load has ended: a banner shown early becomes visible once
    // it is filled.
    if (banner_ && banner_->unit == adUnit) banner_->shown = true;
}

void SimulatedAdSdk::HideBanner(const std::string& adUnit) {
    OnCall("HideBanner " + adUnit);
    if (banner_ && banner_->unit == adUnit) banner_->shown = false;
}

void SimulatedAdSdk::RefreshBanner() {
    if (banner_) LoadBanner();
}

// A newer load makes the answers and refreshes of older ones void.
void SimulatedAdSdk::LoadBanner() {
    const uint64_t generation = ++banner_->loadGeneration;
    // The outcome is fixed when the load starts, because its delay is needed to queue the answer.
    const LoadDecision decision = DecideLoad(AdFormat::Banner);
    Post(
        [this, generation, decision] {
            if (!banner_ || banner_->loadGeneration != generation) return;
            banner_->filled = decision.fill;
            // Copied because a handler may call CreateBanner and replace banner_ while the event
            // is being raised.
            const std::string unit = banner_->unit;
            if (decision.fill) {
                callbacks_.bannerLoaded.Raise(unit);
            } else {
                callbacks_.bannerLoadFailed.Raise(unit, ad_error::kNoFill);
            }
            // The refresh is timed from this answer whether or not it filled, so a banner without
            // an ad is tried again.
            if (BannerRefreshSeconds() > 0) {
                Post(
                    [this, generation] {
                        if (banner_ && banner_->loadGeneration == generation) LoadBanner();
                    },
                    BannerRefreshSeconds());
            }
        },
        decision.realSeconds);
}

// ---- full-screen ads ------------------------------------------------------------------------

void SimulatedAdSdk::LoadInterstitial(const std::string& adUnit) {
    OnCall("LoadInterstitial " + adUnit);
    Load(AdFormat::Interstitial, adUnit);
}

bool SimulatedAdSdk::IsInterstitialReady(const std::string& adUnit) const {
    return IsReady(adUnit);
}

void SimulatedAdSdk::ShowInterstitial(const std::string& adUnit) {
    OnCall("ShowInterstitial " + adUnit);
    Show(AdFormat::Interstitial, adUnit);
}

void SimulatedAdSdk::LoadRewardedAd(const std::string& adUnit) {
    OnCall("LoadRewardedAd " + adUnit);
    Load(AdFormat::Rewarded, adUnit);
}

bool SimulatedAdSdk::IsRewardedAdReady(const std::string& adUnit) const {
    return IsReady(adUnit);
}

void SimulatedAdSdk::ShowRewardedAd(const std::string& adUnit) {
    OnCall("ShowRewardedAd " + adUnit);
    Show(AdFormat::Rewarded, adUnit);
}

void SimulatedAdSdk::Load(AdFormat format, const std::string& adUnit) {
    // These refer to the events in callbacks_ themselves, so the queued lambdas can use them after
    // Load has returned.
    auto& loaded =
        format == AdFormat::Rewarded ? callbacks_.rewardedLoaded : callbacks_.interstitialLoaded;
    auto& failed = format == AdFormat::Rewarded ? callbacks_.rewardedLoadFailed
                                                : callbacks_.interstitialLoadFailed;
    if (!initialized_) {
        Post([&failed, adUnit] { failed.Raise(adUnit, ad_error::kNotInitialized); });
        return;
    }
    UnitState& unit = units_[adUnit];
    // A unit has one load at a time and stays ready until it is shown; a repeated request gets no
    // callback of its own.
    if (unit.loading || unit.ready) return;
    unit.loading = true;
    const LoadDecision decision = DecideLoad(format);
    Post(
        [this, &loaded, &failed, adUnit, decision] {
            UnitState& u = units_[adUnit];
            // The state is settled before the event, so a failure handler can load the same unit
            // again at once.
            u.loading = false;
            u.ready = decision.fill;
            if (decision.fill) {
                loaded.Raise(adUnit);
            } else {
                failed.Raise(adUnit, ad_error::kNoFill);
            }
        },
        decision.realSeconds);
}

bool SimulatedAdSdk::IsReady(const std::string& adUnit) const {
    auto it = units_.find(adUnit);
    return initialized_ && it != units_.end() && it->second.ready;
}

void SimulatedAdSdk::Show(AdFormat format, const std::string& adUnit) {
    auto& failed = format == AdFormat::Rewarded ? callbacks_.rewardedDisplayFailed
                                                : callbacks_.interstitialDisplayFailed;
    // The order decides which code is given: a unit that isn't ready, asked for while another ad
    // is up, gets kAnotherAdShowing.
    const int refusal = !initialized_      ? ad_error::kNotInitialized
                        : showing_         ? ad_error::kAnotherAdShowing
                        : !IsReady(adUnit) ? ad_error::kNotReady
                                           : 0;
    if (refusal != 0) {
        Post([&failed, adUnit, refusal] { failed.Raise(adUnit, refusal); });
        return;
    }
    // Spent at the start of the show, so the unit's next ad can be loaded while this one is up.
    units_[adUnit].ready = false;
    showing_ = Showing{format, adUnit};
    Time& time = world_.time();
    // A second show is refused above while one is up, so the saved scale can't be overwritten with
    // the 0 set here.
    pausedTimeScale_ = time.timeScale;
    time.timeScale = 0;
    // Called last because the derived class may end the ad from inside it, and EndShow needs
    // showing_ and the saved scale in place.
    OnShowStarted(format, adUnit);
}

std::optional<AdFormat> SimulatedAdSdk::showingFormat() const {
    if (!showing_) return std::nullopt;
    return showing_->format;
}

void SimulatedAdSdk::ReportDisplayed() {
    if (!showing_ || showing_->format != AdFormat::Rewarded) return;
    // The unit is copied into the lambda, as showing_ may be reset before the next Tick.
    Post([this, unit = showing_->unit] { callbacks_.rewardedDisplayed.Raise(unit); });
}

void SimulatedAdSdk::ReportClicked() {
    if (!showing_ || showing_->format != AdFormat::Rewarded) return;
    Post([this, unit = showing_->unit] { callbacks_.rewardedClicked.Raise(unit); });
}

void SimulatedAdSdk::ReportReward() {
    if (!showing_ || showing_->format != AdFormat::Rewarded || showing_->rewarded) return;
    // Marked now and not when the callback runs, so two reports in one frame still pay once.
    showing_->rewarded = true;
    Post([this, unit = showing_->unit] { callbacks_.rewardedRewardReceived.Raise(unit); });
}

void SimulatedAdSdk::ReportHidden() {
    if (!showing_) return;
    auto& hidden = showing_->format == AdFormat::Rewarded ? callbacks_.rewardedHidden
                                                          : callbacks_.interstitialHidden;
    // Queued ahead of EndShow, so whatever OnShowEnded posts comes after it in the queue.
    Post([&hidden, unit = showing_->unit] { hidden.Raise(unit); });
    EndShow();
}

void SimulatedAdSdk::ReportDisplayFailed(int code) {
    if (!showing_) return;
    auto& failed = showing_->format == AdFormat::Rewarded ? callbacks_.rewardedDisplayFailed
                                                          : callbacks_.interstitialDisplayFailed;
    Post([&failed, unit = showing_->unit, code] { failed.Raise(unit, code); });
    EndShow();
}

void SimulatedAdSdk::EndShow() {
    showing_.reset();
    world_.time().timeScale = pausedTimeScale_;
    OnShowEnded();
}

// ---- delivery -------------------------------------------------------------------------------

void SimulatedAdSdk::Post(std::function<void()> fn, double realSeconds) {
    const Time& time = world_.time();
    // Posted within frame 7, fn waits for frame 8 at the earliest; posted between frames, it may
    // run as soon as Tick sees the current count. Delays use unscaled time because scaled time
    // stands still under an ad.
    pending_.push_back({time.inFrame ? time.frameCount + 1 : time.frameCount,
                        time.unscaledTime + realSeconds, std::move(fn)});
}

void SimulatedAdSdk::Tick() {
    const Time& time = world_.time();
    // The entries are sorted out before any callback runs, since a callback that posts would
    // otherwise grow pending_ during the loop. Both lists keep the posting order, so callbacks due
    // in the same Tick run in that order.
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (Pending& p : pending_) {
        const bool ready = time.frameCount >= p.frame && time.unscaledTime >= p.realTime;
        (ready ? due : later).push_back(std::move(p));
    }
    pending_ = std::move(later);
    // Whatever these post goes to pending_ and waits for a later frame.
    for (Pending& p : due) p.fn();
}

}  // namespace engine
