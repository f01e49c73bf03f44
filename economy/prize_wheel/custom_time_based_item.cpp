/*
 * Runs the wheel's button through three states: a free spin, a spin for a video and a spin for
 * crystals. UpdateEffect picks the state from available and the stored spin count, OnClick starts
 * the matching payment, and OnVideoShown turns the wheel and books the spin. When the wheel stops,
 * its event runs UpdateEffect again, which chooses the next state and wakes the button.
 */
#include "economy/prize_wheel/custom_time_based_item.h"

#include "core/ads_api.h"
#include "core/wallet_api.h"
#include "economy/custom_currency_controller.h"
#include "economy/prize_wheel/roulette.h"
#include "engine/core/world.h"

namespace economy {
namespace {

constexpr const char* kStoppedHandler = "UpdateEffect";

}  // namespace

void CustomTimeBasedItem::OnEnable() {
    Roulette::OnRouletteStopped.Add(this, kStoppedHandler, [this] { UpdateEffect(); });
}

void CustomTimeBasedItem::OnDisable() {
    Roulette::OnRouletteStopped.Remove(this, kStoppedHandler);
}

// Also the default for a missing spin count; 4 stands in when no wheel is set.
int CustomTimeBasedItem::MaxCoins() const {
    return rouletteScript ? rouletteScript->maxCoins : 4;
}

void CustomTimeBasedItem::UpdateEffect() {
    engine::KeyValueStore& store = world().store();
    rouletteVideoShown = store.GetInt(SpinsKey(), MaxCoins());
    if (available) {
        state = RouletteState::Free;
        rewardType = core::TypeOfReward::Free;
        if (timerLabel) timerLabel->gameObject().SetActive(false);
        // A free spin refills the wheel's coins, and the full count is stored below, so each
        // return to Free starts the count afresh.
        if (rouletteScript) rouletteScript->coins = MaxCoins();
        Show(freeButton, true);
        Show(videoButton, false);
        Show(crystalsButton, false);
        SetButton(true);
        store.SetInt(SpinsKey(), rouletteScript ? rouletteScript->coins : MaxCoins());
        return;
    }
    if (timerLabel) timerLabel->gameObject().SetActive(true);
    Show(freeButton, false);
    // With a maximum of 4, counts 1 to 3 ask for a video, while 0 and 4 ask for crystals.
    if (rouletteVideoShown >= 1 && rouletteVideoShown < MaxCoins()) {
        state = RouletteState::Video;
        rewardType = core::TypeOfReward::Video;
        Show(videoButton, true);
        Show(crystalsButton, false);
    } else {
        state = RouletteState::Crystals;
        // OnClick handles crystals itself and returns before it reads rewardType, so this value
        // does not reach the reward dialog from there.
        rewardType = core::TypeOfReward::Free;
        Show(videoButton, false);
        Show(crystalsButton, true);
    }
    SetButton(true);
}

void CustomTimeBasedItem::OnClick() {
    // A wheel that cannot turn takes nothing for a spin: no video, no crystals, no cooldown.
    if (!rouletteScript || !rouletteScript->CanSpin() || rouletteScript->isToGive) {
        if (core::WalletApi* wallet = core::WalletApi::Instance()) wallet->PlayDeny();
        return;
    }
    if (state == RouletteState::Crystals) {
        CustomCurrencyController* crystals = CustomCurrencyController::Instance();
        if (!crystals) return;
        if (crystals->SpinRoulette(rouletteScript->crystalPrice)) {
            // Called directly, since the crystals are already paid and no video has to be watched.
            OnVideoShown();
        } else if (core::WalletApi* wallet = core::WalletApi::Instance()) {
            wallet->PlayDeny();
        }
        return;
    }
    core::WalletApi* wallet = core::WalletApi::Instance();
    if (!wallet) return;
    // The wallet must know the item before its dialog opens. The dialog is then answered from
    // code, so free and video spins share one path.
    wallet->SetTimeBasedItem(this, false);
    wallet->ShowRewardDialog(rewardType, true);
    wallet->RewardDialogYes(false);
}

// A free or video spin is booked only after ApplyRotation succeeds: a refused turn keeps the
// stored count, and a free spin stays available with no cooldown started. A crystal spin stores no
// count.
void CustomTimeBasedItem::OnVideoShown() {
    switch (state) {
        case RouletteState::Free:
            if (rouletteScript && rouletteScript->ApplyRotation()) {
                world().store().SetInt(SpinsKey(), rouletteScript->coins);
                available = false;
                UpdateLastTime();
            }
            break;
        case RouletteState::Video:
            if (rouletteScript && rouletteScript->ApplyRotation()) {
                world().store().SetInt(SpinsKey(), rouletteScript->coins);
            }
            break;
        case RouletteState::Crystals:
            if (rouletteScript) rouletteScript->ApplyRotation();
            break;
    }
    // Runs in every state, also when the wheel did not turn, so the handler does not stay behind
    // for a later video.
    RemoveVideoShownHandler();
}

void CustomTimeBasedItem::Show(engine::Handle<engine::Object>& face, bool shown) {
    if (face) face->SetActive(shown);
}

// Never on while a spin is under way, whatever wakes the button: a second spin would start
// before the first one's prize is paid.
void CustomTimeBasedItem::SetButton(bool on) {
    if (!rouletteScript || !rouletteScript->theButton) return;
    rouletteScript->theButton->SetEnabled(on && !rouletteScript->isToGive);
}

}  // namespace economy
