#pragma once
// What the desktop and headless stand-ins for a phone's ad SDK share: the key and initialisation,
// the state of every ad unit (loading, ready, shown), one full-screen ad at a time, the banner and
// its refreshes, and callbacks queued for later frames. How loads end and how a shown ad ends is
// left to the stand-in: a script decides in tests, the player (or a script) on the desktop.
//
// While a full-screen ad is up the game's scaled time stands still, as a phone pauses the game
// under the ad; the time scale it had comes back when the ad goes.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/ad_sdk.h"

namespace engine {

class World;

enum class AdFormat { Banner, Interstitial, Rewarded };

class SimulatedAdSdk : public AdSdk {
public:
    explicit SimulatedAdSdk(World& world) : world_(world) {}

    void SetSdkKey(std::string key) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }

    void CreateBanner(const std::string& adUnit, AdBannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 colour) override;
    void ShowBanner(const std::string& adUnit) override;
    void HideBanner(const std::string& adUnit) override;

    void LoadInterstitial(const std::string& adUnit) override;
    bool IsInterstitialReady(const std::string& adUnit) const override;
    void ShowInterstitial(const std::string& adUnit) override;
    void LoadRewardedAd(const std::string& adUnit) override;
    bool IsRewardedAdReady(const std::string& adUnit) const override;
    void ShowRewardedAd(const std::string& adUnit) override;

    void Tick() override;

    // The banner is on screen: created, filled and asked to show.
    bool IsBannerVisible() const { return banner_ && banner_->filled && banner_->shown; }
    glm::vec4 bannerBackground() const { return banner_ ? banner_->background : glm::vec4(0); }
    bool IsShowingFullScreenAd() const { return showing_.has_value(); }
    std::optional<AdFormat> showingFormat() const;
    // Reloads the banner now, as the SDK does every so often.
    void RefreshBanner();

protected:
    struct LoadDecision {
        bool fill = true;
        double realSeconds = 0;  // on top of the one-frame delay every callback has
    };

    // How the next load of this format ends.
    virtual LoadDecision DecideLoad(AdFormat format) = 0;
    virtual double InitSeconds() const { return 0; }
    // Seconds between banner refreshes; 0 for none.
    virtual double BannerRefreshSeconds() const { return 0; }
    // A full-screen ad is up; the stand-in ends it with the Report calls below.
    virtual void OnShowStarted(AdFormat format, const std::string& adUnit) = 0;
    // The full-screen ad is gone (hidden or failed).
    virtual void OnShowEnded() {}
    // Every call of the game, as "Name unit", for call logs.
    virtual void OnCall(std::string_view call) { (void)call; }

    void ReportDisplayed();
    void ReportClicked();
    // Only a rewarded video earns a reward; it is paid once.
    void ReportReward();
    void ReportHidden();
    void ReportDisplayFailed(int code);

    // Runs fn at the end of a later frame, and no sooner than realSeconds from now.
    void Post(std::function<void()> fn, double realSeconds = 0);
    World& world() const { return world_; }

private:
    struct UnitState {
        bool loading = false;
        bool ready = false;
    };
    struct Banner {
        std::string unit;
        glm::vec4 background{0};
        bool filled = false;
        bool shown = false;
        uint64_t loadGeneration = 0;
    };
    struct Showing {
        AdFormat format;
        std::string unit;
        bool rewarded = false;
    };
    struct Pending {
        uint64_t frame;
        double realTime;
        std::function<void()> fn;
    };

    void Load(AdFormat format, const std::string& adUnit);
    bool IsReady(const std::string& adUnit) const;
    void Show(AdFormat format, const std::string& adUnit);
    void EndShow();
    void LoadBanner();

    World& world_;
    std::string key_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::string, UnitState, std::less<>> units_;
    std::optional<Banner> banner_;
    std::optional<Showing> showing_;
    float pausedTimeScale_ = 1;
    std::vector<Pending> pending_;
};

}  // namespace engine
