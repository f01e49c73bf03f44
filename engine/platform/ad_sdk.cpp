/*
 * Removes an owner's handlers from the SDK's events and ties the SDK to a world through AdSdkHost,
 * which Install adds and Find looks up.
 */
#include "engine/platform/ad_sdk.h"

#include "engine/core/world.h"

namespace engine {

// An event added to AdSdkCallbacks needs its line here too, or its handlers outlast this call.
void AdSdkCallbacks::RemoveAllOf(const Lived* owner) {
    initialized.RemoveAllOf(owner);
    bannerLoaded.RemoveAllOf(owner);
    bannerLoadFailed.RemoveAllOf(owner);
    interstitialLoaded.RemoveAllOf(owner);
    interstitialLoadFailed.RemoveAllOf(owner);
    interstitialDisplayFailed.RemoveAllOf(owner);
    interstitialHidden.RemoveAllOf(owner);
    rewardedLoaded.RemoveAllOf(owner);
    rewardedLoadFailed.RemoveAllOf(owner);
    rewardedDisplayFailed.RemoveAllOf(owner);
    rewardedDisplayed.RemoveAllOf(owner);
    rewardedClicked.RemoveAllOf(owner);
    rewardedHidden.RemoveAllOf(owner);
    rewardedRewardReceived.RemoveAllOf(owner);
}

AdSdk& AdSdkHost::Install(World& world, std::unique_ptr<AdSdk> sdk) {
    // The SDK must not be null, as sdk() dereferences it at once.
    return world.AddSystem<AdSdkHost>(std::move(sdk))->sdk();
}

AdSdk* AdSdkHost::Find(const World& world) {
    AdSdkHost* host = world.GetSystem<AdSdkHost>();
    return host ? &host->sdk() : nullptr;
}

}  // namespace engine
