#include "core/mini_game_tbi.h"

#include "core/wallet_api.h"

namespace core {

void MiniGameTBI::OnClick() {
    WalletApi* wallet = WalletApi::Instance();
    if (!wallet) return;
    wallet->SetTimeBasedItem(this, rule_.isClear);
    if (rule_.rewardKindBy == RewardKindBy::RewardDialog) {
        wallet->ShowRewardDialog(rewardType, true);
    } else {
        wallet->SetCurrentRewardType(rewardType);
    }
    wallet->RewardDialogYes(rule_.useSound);
}

void MiniGameTBI::OnVideoShown() {
    RewardGame();
    available = false;
    UpdateLastTime();
    RemoveVideoShownHandler();
}

}  // namespace core
