/*
 * Polls the ads for a loaded video and shows either the buttons or the buffering icon. A confirmed
 * video switches to the icon at once, without touching the timer.
 */
#include "economy/rewarded_ads_checker.h"

#include "core/ads_api.h"
#include "core/wallet_api.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace economy {

void RewardedAdsChecker::OnEnable() {
    // Zero makes the first check due immediately.
    timer = 0;
    TimerStep();
    core::WalletApi::OnRewardDialogYes.Add(this, "EnableBuffering", [this] { EnableBuffering(); });
}

void RewardedAdsChecker::OnDisable() {
    core::WalletApi::OnRewardDialogYes.Remove(this, "EnableBuffering");
}

void RewardedAdsChecker::Update() {
    TimerStep();
}

void RewardedAdsChecker::TimerStep() {
    // Unscaled time keeps the checks going while the game's time is slowed or stopped.
    timer -= world().time().unscaledDeltaTime;
    if (timer > 0) return;
    const core::AdMobApi* ads = core::AdMobApi::Instance();
    ShowButtons(ads && ads->IsRewardedVideoAvailable());
    timer = checkRepeatTime;
}

void RewardedAdsChecker::ShowButtons(bool shown) {
    for (const auto& object : objectsToDisable) {
        if (object) object->SetActive(shown);
    }
    if (bufferingIcon) bufferingIcon->SetActive(!shown);
}

}  // namespace economy
