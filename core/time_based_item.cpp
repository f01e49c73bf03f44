/*
 * Runs the button's cooldown as a cycle between waiting and available. Start restores the state
 * from the stored date, Update measures the time since oldDate until the cooldown is over, and a
 * press on an available button opens the reward dialog and hands this button to the wallet.
 * OnVideoShown then pays, stores the new date and begins the next wait. UpdateEffect puts the
 * current state on the scene objects.
 */
#include "core/time_based_item.h"

#include "core/achievements_api.h"
#include "core/ads_api.h"
#include "core/bonus_star_api.h"
#include "core/game_clock.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/store/date_values.h"

namespace core {

void TimeBasedItem::Awake() {
    UpdateEffect();
}

void TimeBasedItem::Start() {
    vc = WalletApi::Instance();
    if (!vc) engine::log::Error("RewardedVideoController not found!");
    CheckLastTimeOnStart();
}

void TimeBasedItem::Update() {
    UpdateIndicator();
}

void TimeBasedItem::SetIndicatorFill(float fill) {
    if (updateEffects && timeIndicator) timeIndicator->SetFillAmount(fill);
}

void TimeBasedItem::CheckLastTimeOnStart() {
    currentDate = Now();
    // Never used (or a stored date that cannot be read): the scene's value of `available` stands
    // and the cooldown counts from now.
    if (const std::optional<engine::StoredDate> stored =
            engine::ReadDate(world().store(), StoreKey())) {
        oldDate = *stored;
        difference = currentDate.SecondsSince(oldDate);
        // With the default 3600, a use 1800 seconds ago gives a difference of 1800, so the button
        // stays unavailable; the fill starts at 0 and the next UpdateIndicator sets it to 0.5.
        available = difference >= timeBetweenOperations;
        SetIndicatorFill(available ? 1.0f : 0.0f);
    } else {
        oldDate = currentDate;
    }
    UpdateEffect();
}

void TimeBasedItem::UpdateIndicator() {
    currentDate = Now();
    if (!available) {
        difference = currentDate.SecondsSince(oldDate);
        // A clock set back makes the ratio negative: the button waits a full cooldown after the
        // stored time.
        const double ratio = timeBetweenOperations > 0 ? difference / timeBetweenOperations : 1.0;
        SetIndicatorFill(static_cast<float>(ratio));
        // Reached once per wait: with available set, later frames skip this block and the effects
        // are not redone.
        if (ratio >= 1) {
            available = true;
            UpdateEffect();
        }
    }
    UpdateTimer();
}

void TimeBasedItem::UpdateTimer() {
    // Relies on UpdateIndicator having just refreshed difference: 900 seconds into a cooldown of
    // 3600 shows 2700 left.
    if (timerLabel && !available) {
        timerLabel->text =
            WalletApi::SecondsToTime(static_cast<float>(timeBetweenOperations - difference));
    }
}

// The time of this moment, not of the last frame the button ran: a hidden button's date is old.
void TimeBasedItem::UpdateLastTime() {
    currentDate = Now();
    engine::WriteDate(world().store(), StoreKey(), currentDate);
    oldDate = currentDate;
}

void TimeBasedItem::UpdateEffect() {
    if (!updateEffects) return;
    if (availableEffect) availableEffect->SetActive(available);
    if (rewardType == TypeOfReward::Bonus_Coin || rewardType == TypeOfReward::Bonus_Crystal) {
        if (auto* star = gameObject().GetComponent<BonusStarApi>()) {
            star->BonusSetActive(available);
        }
    }
    // During the wait the label belongs to UpdateTimer; the bonus kinds leave its text as it is.
    if (!available || !timerLabel) return;
    if (rewardType == TypeOfReward::Free) timerLabel->text = "FREE!";
    if (rewardType == TypeOfReward::Video) timerLabel->text = availableVideoText;
}

void TimeBasedItem::ShowUserDialog() {
    if (!vc) {
        engine::log::Error("RewardedVideoController not found!");
        return;
    }
    if (!available) {
        vc->PlayDeny();
        return;
    }
    vc->ShowRewardDialog(rewardType, false);
    vc->SetTimeBasedItem(this, false);
    // A free reward needs no answer from the player, so it is confirmed here, after the wallet has
    // been given this button.
    if (rewardType == TypeOfReward::Free) vc->RewardDialogYes(true);
}

void TimeBasedItem::OnVideoShown() {
    switch (rewardType) {
        case TypeOfReward::Bonus_Coin:
        case TypeOfReward::Bonus_Crystal:
            if (auto* star = gameObject().GetComponent<BonusStarApi>()) star->ActivateBonus();
            break;
        case TypeOfReward::Free:
            if (vc) vc->FreeReward();
            break;
        case TypeOfReward::Video:
            if (vc) vc->VideoReward();
            break;
    }
    UpdateLastTime();
    available = false;
    // Reads available, so it has to follow the line that clears it.
    UpdateEffect();
    // Left registered, the handler would pay again on the next completed video.
    RemoveVideoShownHandler();
    // The chests are the buttons numbered 0, 1 and 10000.
    if (itemIndex == 0 || itemIndex == 1 || itemIndex == 10000) {
        if (AchievementsApi* achievements = AchievementsApi::Instance()) {
            achievements->AddLevel(TypeAchive::OpenChest, 1);
        }
    }
}

void TimeBasedItem::RemoveVideoShownHandler() {
    AdMobApi::OnRewardedVideoShown.Remove(this, kVideoShownHandler);
}

}  // namespace core
