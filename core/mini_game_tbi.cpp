#include "core/mini_game_tbi.h"

#include "core/ads_api.h"
#include "core/wallet_api.h"

namespace core {

void MiniGameTBI::OnClick() {
    WalletApi* wallet = WalletApi::Instance();
    if (!wallet) return;
    const AdMobApi* ads = AdMobApi::Instance();
    const bool videoReady = ads && ads->IsRewardedVideoAvailable();
    wallet->SetTimeBasedItem(this, rule_.isClear);
    if (rule_.rewardKindBy == RewardKindBy::RewardDialog) {
        wallet->ShowRewardDialog(rewardType, true);
    } else {
        wallet->SetCurrentRewardType(rewardType);
    }
    // With no video ready the ads answer at once that none was shown (and the player is told so).
    wallet->RewardDialogYes(rule_.useSound);
    // A press that started no video is over, as after any video: waiting on, it would be paid
    // (and its cooldown spent) by the next video the player watches for something else.
    if (!videoReady) wallet->CloseRewardDialog();
}

void MiniGameTBI::OnVideoShown() {
    RewardGame();
    available = false;
    UpdateLastTime();
    RemoveVideoShownHandler();
}

}  // namespace core
