/*
 * Carries one spin from its start to its payout. ApplyRotation chooses the sector first, aims the
 * rotation tween at it and raises isToGive; Update waits until the tween is no longer enabled,
 * then pays through GivePrize, raises the event and counts the achievement. The prize is therefore
 * fixed before the wheel moves. A spin is accepted only once Start has a tween and roulettePrizes
 * has been filled.
 */
#include "economy/prize_wheel/roulette.h"

#include "core/achievements_api.h"
#include "economy/prize_wheel/roulette_rules.h"
#include "economy/reward_manager.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace economy {
namespace {

// The sector layout in roulette_manager.cpp draws its random amounts under the same stream name.
constexpr const char* kRandomStream = "prize_wheel";

void Play(const core::SoundClip& clip) {
    if (!clip) return;
    if (core::SoundPlayerApi* player = core::SoundPlayerApi::Instance()) player->PlaySound(clip);
}

}  // namespace

Roulette* Roulette::Instance() {
    return engine::Instance<Roulette>::Get();
}

void Roulette::Awake() {
    engine::Instance<Roulette>::Set(this);
    engine::Instance<core::PrizeWheelApi>::Set(this);
}

void Roulette::Start() {
    isToRotate = false;
    if (!tr) tr = gameObject().GetComponent<engine::TweenRotation>();
    if (tr) {
        tr->from.z = 0;
        // NextSpin takes the full turns off the previous end, so this value makes the first spin
        // start at 1440 - 1440 = 0.
        tr->to.z = kSpinTurnsDegrees;
    }
    if (crystalsPriceLabel) crystalsPriceLabel->text = std::to_string(crystalPrice);
}

bool Roulette::CanSpin() const {
    return !roulettePrizes.empty() && tr;
}

bool Roulette::ApplyRotation() {
    // Sectors whose object is gone drop out before the choice, so destination is an index into
    // live sectors only.
    std::erase_if(roulettePrizes, [](const auto& prize) { return !prize; });
    if (!CanSpin()) {
        engine::log::Error("The prize wheel has no sectors to turn to; the spin is refused");
        return false;
    }
    Play(rollSound);
    const int r = world().random().Stream(kRandomStream).Range(0, 100);
    std::vector<int> chances;
    for (const auto& prize : roulettePrizes) chances.push_back(prize->chance);
    destination = ChooseSector(chances, r);
    const SpinAngles spin =
        NextSpin(tr->to.z, roulettePrizes[static_cast<size_t>(destination)]->angle);
    tr->from.z = spin.from;
    tr->to.z = spin.to;
    tr->ResetToBeginning();
    tr->PlayForward();
    isToGive = true;
    coins -= 1;
    SetButton(false);
    return true;
}

void Roulette::Update() {
    if (!isToGive || (tr && tr->enabled())) return;
    // Cleared before the payout: a listener of OnRouletteStopped that starts another spin sets it
    // again, and clearing it afterwards would lose that spin's prize.
    isToGive = false;
    GivePrize();
    OnRouletteStopped.Raise();
    if (core::AchievementsApi* achievements = core::AchievementsApi::Instance()) {
        achievements->AddLevel(core::TypeAchive::SpinWheel, 1);
    }
}

void Roulette::GivePrize() {
    // The list is public and can change while the wheel turns, so the index chosen at the start is
    // checked again before use.
    if (destination < 0 || destination >= static_cast<int>(roulettePrizes.size())) return;
    RoulettePrize* prize = roulettePrizes[static_cast<size_t>(destination)].get();
    if (!prize) return;
    Play(prize->sound ? prize->sound : getRewardSound);
    if (RewardManager* rewards = RewardManager::Instance()) {
        rewards->AddCurrency(prize->type, prize->num);
    }
}

void Roulette::AddCoin(int val) {
    coins += val;
    // A count that is still below 1 leaves the button as it was.
    if (coins >= 1) SetButton(true);
}

void Roulette::SetButton(bool on) {
    if (theButton) theButton->SetEnabled(on);
}

}  // namespace economy
