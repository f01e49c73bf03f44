/*
 * Offers a crystal video when the item is available and pays once the video has been shown.
 * ShowUserDialog hands the item to the controller, which subscribes OnVideoShown; that pays, marks
 * the item unavailable and closes the offer.
 */
#include "economy/custom_currency_tbi.h"

#include "economy/custom_currency_controller.h"
#include "economy/custom_currency_data.h"
#include "economy/rewarded_video_controller.h"

namespace economy {

void CustomCurrencyTBI::Start() {
    core::TimeBasedItem::Start();
    ccc = CustomCurrencyController::Instance();
}

void CustomCurrencyTBI::ShowUserDialog() {
    if (available) {
        if (ccc) ccc->ShowRewardDialog(this);
    } else if (vc) {
        vc->PlayDeny();
    }
}

void CustomCurrencyTBI::OnVideoShown() {
    if (!available) return;
    if (rewardType == core::TypeOfReward::Video) {
        if (CustomCurrencyData* store = CustomCurrencyData::Instance()) store->GetVideoReward();
    }
    UpdateLastTime();
    available = false;
    UpdateEffect();
    // CloseRewardDialog also drops the subscription; without a controller the item has to remove
    // it itself.
    if (ccc) {
        ccc->CloseRewardDialog();
    } else {
        RemoveVideoShownHandler();
    }
}

}  // namespace economy
