/*
 * Keeps the running total of one achievement kind, pays its steps and draws its entry. A report
 * passes through AddLevel or SetLevel, which update level, save it and redraw; Load takes the same
 * state back from the store, so type must be set before Load or Save. The total is not reset when
 * a step is claimed: GetReward only raises rewardNum, and UpdateUI then measures the same level
 * against the next target.
 */
#include "economy/achievements/achieve.h"

#include <cmath>
#include <string>

#include "core/crystal_api.h"
#include "economy/achievements/achieve_progress.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace economy {
namespace {

std::string WholeNumber(float value) {
    return std::to_string(std::llround(value));
}

std::string TwoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// Progress only grows; a broken report must not poison the stored value.
bool IsSoundIncrease(float val, core::TypeAchive type) {
    // Zero passes. A NaN would stay in level for good and make each later comparison with a target
    // false.
    if (std::isfinite(val) && val >= 0) return true;
    engine::log::Warning("Achievement " + std::string(core::TypeAchiveName(type)) +
                         ": the report " + std::to_string(val) + " is not a gain and is ignored");
    return false;
}

void NotPaidLog(core::TypeAchive type, const char* currency, int reward) {
    engine::log::Error("Achievement " + std::string(core::TypeAchiveName(type)) +
                       ": nowhere to pay " + std::to_string(reward) + " " + currency +
                       " into; the step stays open");
}

void Show(const engine::Handle<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void Achieve::Load() {
    const AchieveProgress progress = ReadAchieveProgress(world().store(), type);
    level = progress.level;
    rewardNum = progress.rewardNum;
    UpdateUI();
}

void Achieve::Save() {
    WriteAchieveProgress(world().store(), type, {level, rewardNum});
}

void Achieve::AddLevel(float val) {
    if (!IsSoundIncrease(val, type)) return;
    level += val;
    Save();
    UpdateUI();
}

void Achieve::AddLevel(int val) {
    // The cast picks the float overload; without it this function would call itself.
    AddLevel(static_cast<float>(val));
}

void Achieve::SetLevel(int val) {
    const float reached = static_cast<float>(val);
    if (reached > level) level = reached;
    Save();
    UpdateUI();
}

// Call it only once the current target is reached; UpdateUI shows btnGet from that moment.
void Achieve::GetReward() {
    if (rewardNum < 0 || rewardNum >= kAchieveSteps) return;
    const int reward = rewards[static_cast<size_t>(rewardNum)];
    // Without the store to pay into, the step stays open rather than be paid into nothing.
    if (typeReward == core::TypeRewardAchieve::Money) {
        RewardedVideoController* wallet = RewardedVideoController::Instance();
        if (!wallet) return NotPaidLog(type, "coins", reward);
        wallet->AddCurrency(reward, true);
        wallet->PlayAddRewardSound();
    } else {
        core::CrystalApi* crystals = core::CrystalApi::Instance();
        if (!crystals) return NotPaidLog(type, "crystals", reward);
        crystals->AddCustomCurrency(reward);
    }
    // Reached only after a payment call. Claiming the fifth step makes this 5, which UpdateUI
    // treats as finished.
    rewardNum += 1;
    Save();
    UpdateUI();
}

void Achieve::UpdateUI() {
    const bool asTime = type == core::TypeAchive::TimeInGame;
    const auto number = [asTime](float v) { return asTime ? TimeParser(v) : WholeNumber(v); };
    engine::Object* bar =
        statusFill ? statusFill->gameObject().parent() : static_cast<engine::Object*>(nullptr);
    if (rewardNum < kAchieveSteps) {
        const auto s = static_cast<size_t>(rewardNum);
        if (rewardAmount) rewardAmount->text = std::to_string(rewards[s]);
        Show(btnGetParent, true);
        Show(btnGet, level >= levels[s]);
        if (bar) bar->SetActive(true);
        // A target of 0 counts as full instead of dividing by zero; a level of 3 against 5 fills
        // 0.6.
        if (statusFill) statusFill->SetFillAmount(levels[s] > 0 ? level / levels[s] : 1.0f);
        if (label) label->text = achieveName + ": " + number(level) + "/" + number(levels[s]);
    } else {
        // With the last step claimed the label shows that target over itself, whatever the level
        // has grown to since.
        const float last = levels[kAchieveSteps - 1];
        if (rewardAmount) rewardAmount->text.clear();
        Show(btnGetParent, false);
        if (bar) bar->SetActive(false);
        if (statusFill) statusFill->SetFillAmount(1);
        if (label) label->text = achieveName + ": " + number(last) + "/" + number(last);
    }
    for (size_t i = 0; i < dots.size(); ++i) Show(dots[i], static_cast<int>(i) < rewardNum);
}

std::string Achieve::TimeParser(float seconds) {
    // Converting a float outside int's range is undefined, so a value of 2.0e9 or more, like a
    // negative or broken one, reads 0:00:00.
    const int t =
        std::isfinite(seconds) && seconds > 0 && seconds < 2.0e9f ? static_cast<int>(seconds) : 0;
    const int h = t / 3600;
    const int m = t / 60 - 60 * h;
    const int s = t % 60;
    return std::to_string(h) + ":" + TwoDigits(m) + ":" + TwoDigits(s);
}

}  // namespace economy
