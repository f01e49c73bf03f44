/*
 * Takes a promo code from typed text to payout. InitPromoCodes marks the codes whose key is
 * already in the store; CheckPromoCodeInList then matches the text against the unused ones, tests
 * the expiry, pays the rewards and records the use. That use is kept both in the code and in the
 * store, so the code is refused at once and also after a restart.
 */
#include "economy/promo_codes/promo_code_controller.h"

#include "core/game_clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace economy::PromoCodes {

void PromoCodeController::InitPromoCodes() {
    if (!userInputScript && userInputLabel) {
        userInputScript = userInputLabel->gameObject().GetComponent<engine::TextInput>();
    }
    for (PromoCode& code : promoCodes) code.used = LoadCodeUse(prefPrefix + code.promoWord);
}

void PromoCodeController::OpenPromoWindow() {
    if (promoWindow) promoWindow->SetActive(true);
}

void PromoCodeController::ClosePromoWindow() {
    if (promoWindow) promoWindow->SetActive(false);
    if (userInputScript) userInputScript->SetValue("");
    if (invalidCode) invalidCode->SetActive(false);
}

// The typed text is the input's value: its label shows the hint while the value is empty.
void PromoCodeController::CheckPromoCodeInList() {
    const std::string typed = userInputScript ? userInputScript->value() : std::string();
    // Shown before the checks, so each early return below leaves the notice on; only a redemption
    // reaches the lines that hide it.
    if (invalidCode) invalidCode->SetActive(true);
    if (typed.empty()) return;
    PromoCode* found = nullptr;
    for (PromoCode& code : promoCodes) {
        if (code.promoWord == typed && !code.used) {
            found = &code;
            break;
        }
    }
    if (!found) return;
    if (found->useExpireDate) {
        currentDate = core::Now();
        const std::optional<engine::StoredDate> expiry =
            GenerateDateTimeFromVector3(found->expireDate);
        if (!expiry) return;
        // Counted from the midnight that begins the expiry day: 0 during that day, so the code
        // still pays, and 1 from the next day on.
        difference = engine::StoredDate::WholeDaysBetween(*expiry, currentDate);
        if (difference >= 1) return;
    }
    for (const PromoRewardItem& item : found->rewardItems) item.GetReward();
    found->used = true;
    SaveCodeUse(prefPrefix + found->promoWord);
    engine::log::Info("Promo code \"" + found->promoWord + "\" redeemed");
    ClosePromoWindow();
    if (invalidCode) invalidCode->SetActive(false);
}

void PromoCodeController::SaveCodeUse(const std::string& prefKey) {
    world().store().SetInt(prefKey, 1);
}

bool PromoCodeController::LoadCodeUse(const std::string& prefKey) const {
    // The key's presence alone marks a code as used; the stored number is not read.
    return world().store().HasKey(prefKey);
}

}  // namespace economy::PromoCodes
