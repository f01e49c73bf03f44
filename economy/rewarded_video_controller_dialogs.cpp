// The wallet's dialogs: what each button of the reward, lock and no-money dialogs does.
#include <cstdio>

#include "core/ads_api.h"
#include "core/time_based_item.h"
#include "economy/lock_item.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace economy {
namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The label's parent is switched, so whatever else sits under that parent appears and disappears
// with the text.
void SetParentShown(const engine::Handle<engine::Label>& label, bool shown) {
    if (label && label->gameObject().parent()) label->gameObject().parent()->SetActive(shown);
}

// A multiplier as the player reads it: 1.25, 2.
std::string FormatMultiplier(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// Both reward sounds share this name, so ForgetPendingSound can remove either without knowing
// which was chosen.
constexpr const char* kRewardSoundHandler = "RewardSound";

}  // namespace

// ---- reward dialogs -------------------------------------------------------------------------

void RewardedVideoController::ShowRewardDialog(core::TypeOfReward rewardType,
                                               bool changeRewardTypeOnly) {
    // Stored even when no dialog opens, because RewardDialogYes picks its branch from it.
    currentRewardType = rewardType;
    if (changeRewardTypeOnly) return;
    switch (rewardType) {
        case core::TypeOfReward::Free:
            UpdateRewardLabelFree(freeRewardAmount);
            SetShown(rewardDialogUIFree, true);
            break;
        case core::TypeOfReward::Video:
            UpdateRewardLabel(videoRewardAmount);
            SetShown(rewardDialogUI, true);
            break;
        case core::TypeOfReward::Bonus_Coin:
            SetShown(bonusDialogUI_Coin, true);
            break;
        case core::TypeOfReward::Bonus_Crystal:
            SetShown(bonusDialogUI_Crystal, true);
            break;
    }
}

// Hides all four dialogs whatever the current type is. The pending item and sound go too, so a
// later video cannot pay or play them.
void RewardedVideoController::CloseRewardDialog() {
    ClearTimeBasedItem();
    ForgetPendingSound();
    SetShown(rewardDialogUI, false);
    SetShown(rewardDialogUIFree, false);
    SetShown(bonusDialogUI_Coin, false);
    SetShown(bonusDialogUI_Crystal, false);
}

void RewardedVideoController::RewardDialogYes(bool useSoundOnVideoShown) {
    // A pending lock item must not be paid by this video.
    const engine::Handle<LockItem> remembered = currentLockItem;
    ClearLockItem();
    switch (currentRewardType) {
        case core::TypeOfReward::Free:
            // The free reward needs no video, so the item is paid directly. This has to come
            // before CloseRewardDialog, which clears currentTimeBasedItem.
            if (currentTimeBasedItem) currentTimeBasedItem->OnVideoShown();
            CloseRewardDialog();
            if (useSoundOnVideoShown) PlayAddRewardSound();
            // Only the handle comes back, which is enough for ShopLockDialogYes to buy the item.
            // The unlock handler removed by ClearLockItem is not added again here.
            currentLockItem = remembered;
            return;
        case core::TypeOfReward::Video:
            if (useSoundOnVideoShown)
                PlayOnNextCompletedVideo(&RewardedVideoController::PlayAddRewardSound);
            break;
        case core::TypeOfReward::Bonus_Coin:
        case core::TypeOfReward::Bonus_Crystal:
            if (useSoundOnVideoShown)
                PlayOnNextCompletedVideo(&RewardedVideoController::PlaySuccess);
            break;
        default:
            return;
    }
    OnRewardDialogYes.Raise();
    // Comes last, so the sound handler and the listeners of OnRewardDialogYes are in place before
    // the video is asked for.
    ShowVideoBanner();
}

// Paid with the video's other handlers; the dialogs closing after the video take it back, so a
// video closed early leaves no sound behind for a later one.
void RewardedVideoController::PlayOnNextCompletedVideo(void (RewardedVideoController::*play)()) {
    core::AdMobApi::OnRewardedVideoShown.Add(this, kRewardSoundHandler, [this, play] {
        (this->*play)();
        // The handler takes itself off after one use. It does so after the sound, when the
        // captured values are no longer needed.
        ForgetPendingSound();
    });
}

void RewardedVideoController::ForgetPendingSound() {
    core::AdMobApi::OnRewardedVideoShown.Remove(this, kRewardSoundHandler);
}

// With no ads object only a log line is written; this method then raises no video event, so it
// leads to no payment.
void RewardedVideoController::ShowVideoBanner() {
    if (core::AdMobApi* adMob = core::AdMobApi::Instance()) {
        adMob->ShowVideoBanner();
    } else {
        engine::log::Info("Video Show");
    }
}

// ---- lock dialogs ---------------------------------------------------------------------------

void RewardedVideoController::ShowSimpleLockDialog() {
    SetShown(simpleLockDialogUI, true);
}

// The lock item stays set, since its unlock handler is what the video pays. The dialog is not
// hidden here: the handler from OnEnable does that after the video.
void RewardedVideoController::SimpleLockDialogYes() {
    OnRewardDialogYes.Raise();
    // A pending video-reward button must not be paid by the unlock video.
    ClearTimeBasedItem();
    ShowVideoBanner();
}

void RewardedVideoController::CloseSimpleLockDialog() {
    SetShown(simpleLockDialogUI, false);
    // Its unlock would otherwise count the next video the player watches for something else.
    if (currentLockItem && currentLockItem->typeLock == core::TypeOfLock::Simple) ClearLockItem();
}

void RewardedVideoController::ShowShopLockDialog() {
    if (!currentLockItem) return;
    // A balance equal to the price is enough: at a price of 500, 500 coins open the shop dialog
    // and 499 the no-money one.
    SetShown(currency < currentLockItem->price ? noMoneyDialogUI : shopLockDialogUI, true);
}

void RewardedVideoController::ShopLockDialogYes() {
    // Checked again at the press, because the item or the balance may have changed since the
    // dialog opened.
    if (!currentLockItem || currency < currentLockItem->price) {
        PlayDeny();
        return;
    }
    // Hiding the dialog leaves currentLockItem set, so Buy on the next line still has its item.
    CloseShopLockDialog();
    currentLockItem->Buy();
    // Asked after Buy, so that the recount can include this purchase.
    CheckForVideoRewardIncrease();
    PlaySuccess();
}

void RewardedVideoController::CloseShopLockDialog() {
    SetShown(shopLockDialogUI, false);
}

void RewardedVideoController::CloseNoMoneyDialog() {
    SetShown(noMoneyDialogUI, false);
}

// The flag works in reverse: true hides the lock UI and false shows it. Types other than Simple
// use the shop one.
void RewardedVideoController::UpdateLockUI(core::TypeOfLock typeLock, bool flag) {
    SetShown(typeLock == core::TypeOfLock::Simple ? simpleLockUI : shopLockUI, !flag);
}

void RewardedVideoController::CloseLockUI(core::TypeOfLock typeLock) {
    SetShown(typeLock == core::TypeOfLock::Simple ? simpleLockUI : shopLockUI, false);
    // SetLockItem may have shown the multiplier, so it is hidden along with the lock.
    SetParentShown(multiplierLabel, false);
}

// ---- current items --------------------------------------------------------------------------

// A press always takes the new item: the previous one's unlock must not be paid by a video
// watched for this one.
void RewardedVideoController::SetLockItem(LockItem* item) {
    // Runs before the null check, so passing null simply drops the current item and its handler.
    ClearLockItem();
    if (!item) return;
    currentLockItem = item;
    if (item->typeLock == core::TypeOfLock::Shop) {
        if (currentLockItemPriceLabel)
            currentLockItemPriceLabel->text = std::to_string(item->price);
        if (buyPriceLabel) buyPriceLabel->text = "-" + std::to_string(item->price);
    } else {
        // The item is the handler's owner as well as its target; ClearLockItem needs the same
        // pointer and name to remove it.
        core::AdMobApi::OnRewardedVideoShown.Add(item, LockItem::kUnlockHandler,
                                                 [item] { item->Unlock(); });
    }
    const int p = item->itemIndex - 1;
    // An itemIndex of 4 gives p = 3, which shows 2 from the default table. The range test also
    // guards the table access below.
    if (!dontUseMultipliers && item->itemIndex != 1 && multiplierLabel && p >= 1 &&
        p < static_cast<int>(itemsRewardMultiplier.size())) {
        multiplierLabel->text = FormatMultiplier(itemsRewardMultiplier[static_cast<size_t>(p)]);
        SetParentShown(multiplierLabel, true);
    }
}

// The handler must go before the handle is reset, since the handle is the only way here to find
// its owner.
void RewardedVideoController::ClearLockItem() {
    if (LockItem* item = currentLockItem.get()) {
        core::AdMobApi::OnRewardedVideoShown.Remove(item, LockItem::kUnlockHandler);
    }
    currentLockItem = nullptr;
}

// The second argument is ignored; a null item is what clears. The old item is dropped first, so
// one video does not pay two buttons.
void RewardedVideoController::SetTimeBasedItem(core::TimeBasedItem* item, bool) {
    ClearTimeBasedItem();
    if (!item) return;
    currentTimeBasedItem = item;
    core::AdMobApi::OnRewardedVideoShown.Add(item, core::TimeBasedItem::kVideoShownHandler,
                                             [item] { item->OnVideoShown(); });
}

void RewardedVideoController::ClearTimeBasedItem() {
    if (core::TimeBasedItem* item = currentTimeBasedItem.get()) {
        core::AdMobApi::OnRewardedVideoShown.Remove(item, core::TimeBasedItem::kVideoShownHandler);
    }
    // Reset even if the item is already gone and there was no handler to remove.
    currentTimeBasedItem = nullptr;
}

}  // namespace economy
