#pragma once
// The ad-mediation SDK as the game uses it: a key and an initialisation callback, one banner at the
// bottom centre, and interstitial and rewarded ad units that are loaded, tested for readiness and
// shown. A phone's SDK answers on the main thread some time after the call, so every callback here
// comes on a later frame than the call that caused it; a rewarded video reports displayed, then the
// reward, then hidden. The back end installs one SDK in the world (AdSdkHost).
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/world_system.h"

namespace engine {

class World;

// Error codes of the failure callbacks. They only reach the log.
namespace ad_error {
inline constexpr int kNoFill = 204;
inline constexpr int kNotInitialized = -1;
inline constexpr int kNotReady = -2;
inline constexpr int kAnotherAdShowing = -3;
inline constexpr int kDisplayFailed = -4;
}  // namespace ad_error

enum class AdBannerPosition { BottomCenter };

// Handlers get the ad unit and, for failures, the error code. Providers register with themselves
// as owner, so a provider that goes away is never called again.
struct AdSdkCallbacks {
    using Unit = const std::string&;
    Event<> initialized;
    Event<Unit> bannerLoaded;
    Event<Unit, int> bannerLoadFailed;
    Event<Unit> interstitialLoaded;
    Event<Unit, int> interstitialLoadFailed;
    Event<Unit, int> interstitialDisplayFailed;
    Event<Unit> interstitialHidden;
    Event<Unit> rewardedLoaded;
    Event<Unit, int> rewardedLoadFailed;
    Event<Unit, int> rewardedDisplayFailed;
    Event<Unit> rewardedDisplayed;
    Event<Unit> rewardedClicked;
    Event<Unit> rewardedHidden;
    Event<Unit> rewardedRewardReceived;

    // Unregisters everything the owner registered.
    void RemoveAllOf(const Lived* owner);
};

class AdSdk {
public:
    virtual ~AdSdk() = default;

    AdSdkCallbacks& callbacks() { return callbacks_; }

    virtual void SetSdkKey(std::string key) = 0;
    // Reports `initialized` when done; an SDK without a usable key never does.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // The banner loads by itself once created and reloads (refreshes) now and then.
    virtual void CreateBanner(const std::string& adUnit, AdBannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 colour) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;

    // Readiness is consumed by a show: each loaded ad is shown once.
    virtual void LoadInterstitial(const std::string& adUnit) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit) = 0;
    virtual void LoadRewardedAd(const std::string& adUnit) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnit) = 0;

    // Runs at the end of every frame and delivers the callbacks that are due.
    virtual void Tick() = 0;

protected:
    AdSdkCallbacks callbacks_;
};

// Holds the world's SDK and ticks it at the end of every frame.
class AdSdkHost final : public WorldSystem {
public:
    explicit AdSdkHost(std::unique_ptr<AdSdk> sdk) : sdk_(std::move(sdk)) {}

    AdSdk& sdk() { return *sdk_; }
    void EndFrame(const Time&) override { sdk_->Tick(); }

    // Installs the SDK and returns it; it lives as long as the world.
    static AdSdk& Install(World& world, std::unique_ptr<AdSdk> sdk);
    // Null when the back end installed none.
    static AdSdk* Find(const World& world);

private:
    std::unique_ptr<AdSdk> sdk_;
};

}  // namespace engine
