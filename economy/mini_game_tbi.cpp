/*
 * Starts a mini-game's video on the press and, after it, gives the game's reward, restarts the
 * wait and drops the handler.
 */
#include "economy/mini_game_tbi.h"

#include "economy/rewarded_video_controller.h"

namespace economy {

void MiniGameTBI::OnClick() {
    RewardedVideoController* wallet = RewardedVideoController::Instance();
    if (!wallet) return;
    // The wallet learns the button and the reward kind before the video is confirmed.
    wallet->SetTimeBasedItem(this, rule_.isClear);
    if (rule_.rewardKindBy == RewardKindBy::RewardDialog) {
        wallet->ShowRewardDialog(rewardType, true);
    } else {
        wallet->currentRewardType = rewardType;
    }
    wallet->RewardDialogYes(rule_.useSound);
}

void MiniGameTBI::OnVideoShown() {
    RewardGame();
    available = false;
    UpdateLastTime();
    RemoveVideoShownHandler();
}

}  // namespace economy
