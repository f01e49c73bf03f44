/*
 * Runs the dialogs in which crystals are earned and spent: the video offer, the purchase of a
 * locked item and the notice that the balance is too low. An item passes itself in, is held in
 * currentTBI or currentLI while its dialog is open, and is subscribed to the rewarded video event
 * for that time. Closing the dialog unsubscribes and forgets it. Payments are checked with
 * CanBuyForCrystals first and then taken from the crystal store, which itself does not refuse a
 * spend.
 */
#include "economy/custom_currency_controller.h"

#include "core/ads_api.h"
#include "economy/custom_currency_data.h"
#include "economy/custom_currency_li.h"
#include "economy/custom_currency_tbi.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"

namespace economy {
namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

CustomCurrencyController* CustomCurrencyController::Instance() {
    return engine::Instance<CustomCurrencyController>::Get();
}

void CustomCurrencyController::Awake() {
    engine::Instance<CustomCurrencyController>::Set(this);
}

void CustomCurrencyController::Start() {
    ccd = CustomCurrencyData::Instance();
}

// The no-crystals dialog closes after a completed video; every crystal dialog closes after any
// video, as the wallet's do, so one that failed to play leaves nothing open behind it.
void CustomCurrencyController::OnEnable() {
    core::AdMobApi::OnRewardedVideoShown.Add(this, "CloseNoCrystalsDialog",
                                             [this] { CloseNoCrystalsDialog(); });
    core::AdsManagerLists::OnRewardedVideoShown_Lock.Add(this, "CloseRewardDialog",
                                                         [this] { CloseRewardDialog(); });
}

void CustomCurrencyController::OnDisable() {
    core::AdMobApi::OnRewardedVideoShown.Remove(this, "CloseNoCrystalsDialog");
    core::AdsManagerLists::OnRewardedVideoShown_Lock.Remove(this, "CloseRewardDialog");
}

// Start fills ccd, so a call made before it falls back to the registered store; the result may be
// null.
CustomCurrencyData* CustomCurrencyController::Store() const {
    return ccd ? ccd.get() : CustomCurrencyData::Instance();
}

// A price equal to the balance is affordable: 50 crystals buy an item of 50. Without a store
// nothing is.
bool CustomCurrencyController::CanBuyForCrystals(int price) const {
    const CustomCurrencyData* store = Store();
    return store && store->currentValue >= price;
}

bool CustomCurrencyController::SpinRoulette(int spinPrice) {
    if (!CanBuyForCrystals(spinPrice)) return false;
    // Store() needs no null check here, because CanBuyForCrystals returns false when there is
    // none.
    Store()->AddCustomCurrency(-spinPrice);
    return true;
}

// ---- crystal video offer --------------------------------------------------------------------

void CustomCurrencyController::ShowRewardDialog(CustomCurrencyTBI* tbi) {
    if (const CustomCurrencyData* store = Store(); store && rewardRewardLabel) {
        rewardRewardLabel->text = "+" + std::to_string(store->videoRewardAmount);
    }
    SetTimeBasedItem(tbi);
    SetShown(rewardDialogUI, true);
}

void CustomCurrencyController::CloseRewardDialog() {
    ClearTimeBasedItem();
    SetShown(rewardDialogUI, false);
}

void CustomCurrencyController::SetTimeBasedItem(CustomCurrencyTBI* tbi) {
    // The earlier item is unsubscribed first; otherwise one video would reward both.
    ClearTimeBasedItem();
    if (!tbi) return;
    currentTBI = tbi;
    core::AdMobApi::OnRewardedVideoShown.Add(tbi, core::TimeBasedItem::kVideoShownHandler,
                                             [tbi] { tbi->OnVideoShown(); });
}

void CustomCurrencyController::ClearTimeBasedItem() {
    // A destroyed item reads as null through the handle, so only a living one is unsubscribed.
    if (CustomCurrencyTBI* tbi = currentTBI.get()) {
        core::AdMobApi::OnRewardedVideoShown.Remove(tbi, core::TimeBasedItem::kVideoShownHandler);
    }
    currentTBI = nullptr;
}

void CustomCurrencyController::ShowVideoBanner() {
    if (core::AdMobApi* adMob = core::AdMobApi::Instance()) {
        adMob->ShowVideoBanner();
    } else {
        engine::log::Info("Video Show");
    }
}

// ---- buying for crystals --------------------------------------------------------------------

void CustomCurrencyController::ShowBuyDialog(CustomCurrencyLI* li) {
    if (!li) return;
    if (!CanBuyForCrystals(li->price)) {
        OpenNoCrystalsDialog();
        return;
    }
    if (buyPriceLabel) buyPriceLabel->text = std::to_string(li->price);
    // SetLockItem does not detach the item before it, so ClearLockItem must run first or a later
    // video would unlock that one too.
    ClearLockItem();
    SetLockItem(li);
    SetShown(buyDialogUI, true);
}

void CustomCurrencyController::OpenBuyDialog() {
    SetShown(buyDialogUI, true);
}

// The balance may have changed, and the item gone or opened, while the dialog stood open.
void CustomCurrencyController::BuyDialogYes() {
    CustomCurrencyLI* li = currentLI.get();
    if (!li || li->available) {
        CloseBuyDialog();
        return;
    }
    // For example, the dialog opened with 60 crystals for an item of 50; if 20 were spent since,
    // 40 are left and the notice opens instead.
    if (!CanBuyForCrystals(li->price)) {
        CloseBuyDialog();
        OpenNoCrystalsDialog();
        return;
    }
    Store()->AddCustomCurrency(-li->price);
    li->Unlock();
    CloseBuyDialog();
}

void CustomCurrencyController::CloseBuyDialog() {
    ClearLockItem();
    SetShown(buyDialogUI, false);
}

void CustomCurrencyController::SetLockItem(CustomCurrencyLI* li) {
    currentLI = li;
    // While the item is held, a rewarded video opens it without crystals.
    if (li) {
        core::AdMobApi::OnRewardedVideoShown.Add(li, LockItem::kUnlockHandler,
                                                 [li] { li->Unlock(); });
    }
}

void CustomCurrencyController::ClearLockItem() {
    if (CustomCurrencyLI* li = currentLI.get()) {
        core::AdMobApi::OnRewardedVideoShown.Remove(li, LockItem::kUnlockHandler);
    }
    currentLI = nullptr;
}

void CustomCurrencyController::OpenNoCrystalsDialog() {
    SetShown(noCrystalsDialogUI, true);
}

void CustomCurrencyController::CloseNoCrystalsDialog() {
    SetShown(noCrystalsDialogUI, false);
}

}  // namespace economy
