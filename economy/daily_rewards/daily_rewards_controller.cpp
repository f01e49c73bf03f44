/*
 * Runs the daily reward calendar on a time server's date. InitRewards asks for the time, and Init
 * then prepares the days, reads the stored day and date, decides whether a claim is open and fills
 * the cells. After that Update moves currentDate on by frame time and asks the server again when
 * the next claim moment comes. A claim pays, saves the result and redraws the cells. The state
 * kept between runs is the day last claimed, a mark for each claimed day and the next claim date.
 */
#include "economy/daily_rewards/daily_rewards_controller.h"

#include <cmath>

#include "core/stored_values.h"
#include "economy/daily_rewards/claim_button.h"
#include "economy/daily_rewards/daily_reward_item_mono.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/store/date_values.h"

namespace economy {
namespace {

constexpr double kSecondsPerDay = 86400;
// Add and Remove must use the same key, or OnDisable would leave the handler behind.
constexpr const char* kResumeHandler = "DailyRewardsResume";

}  // namespace

DailyRewardsController* DailyRewardsController::Instance() {
    return engine::Instance<DailyRewardsController>::Get();
}

void DailyRewardsController::Awake() {
    engine::Instance<DailyRewardsController>::Set(this);
    engine::Instance<core::DailyRewardsApi>::Set(this);
    if (closeDailyRewardContainerOnStart) CloseRewardsWindow();
    if (!debug && debugCoundownLabel) debugCoundownLabel->gameObject().SetActive(false);
}

// Back from the background the time may have moved on by hours: it is asked for anew.
void DailyRewardsController::OnEnable() {
    engine::AppLifecycle::Of(world()).onPause.Add(this, kResumeHandler, [this](bool paused) {
        if (!paused) {
            InternetTime::GetInternetTimeSafe(
                *this, [this](const TrustedTime& time) { OnResumeTime(time); });
        }
    });
}

void DailyRewardsController::OnDisable() {
    engine::AppLifecycle::Of(world()).onPause.Remove(this, kResumeHandler);
}

void DailyRewardsController::OnResumeTime(const TrustedTime& time) {
    if (time.offline) {
        ShowContainer(false);
        return;
    }
    currentDate = time.date;
}

void DailyRewardsController::InitRewards() {
    // The button stays off until the time arrives, so no claim can start on an old date.
    SetClaimButton(false);
    InternetTime::GetInternetTimeSafe(*this, [this](const TrustedTime& time) {
        if (time.offline) {
            ShowContainer(false);
            return;
        }
        currentDate = time.date;
        Init();
        ShowContainer(true);
    });
}

void DailyRewardsController::Init() {
    GenerateDailyRewards();
    for (int i = 0; i < days(); ++i) {
        const DailyRewardItem& item = dailyRewards[static_cast<size_t>(i)];
        const bool paysAmount = item.rewardType == DailyRewardType::Money ||
                                item.rewardType == DailyRewardType::Crystals;
        if (paysAmount && !RewardAmount(item.rewardValue)) {
            engine::log::Error("Daily reward of day " + std::to_string(i + 1) + " (\"" + item.name +
                               "\") has the value \"" + item.rewardValue +
                               "\", which is not a whole number: that day pays nothing");
        }
    }
    // The stored day is the last one claimed; CheckLastTime moves it on in memory only. Reading it
    // again here keeps a second opening of the calendar from moving it on twice.
    const std::optional<int> stored = core::ReadStoredInt(world().store(), prefKey);
    currentRewardDay = stored.value_or(0);
    // With 7 days the valid range is 0 to 6, so a stored 7, as a longer calendar could leave,
    // starts over. The max keeps 0 valid when the list is empty.
    if (currentRewardDay < 0 || currentRewardDay >= std::max(days(), 1)) {
        engine::log::Warning("The stored daily reward day " + std::to_string(currentRewardDay) +
                             " is not a day of the calendar; the calendar starts again");
        ResetDailyRewards();
    }
    // The order matters: CheckLastTime may change currentRewardDay, UpdateDailyRewards sets each
    // day's flags from it, and the cells copy those flags.
    CheckLastTime();
    UpdateDailyRewards();
    CreateDailyRewardItemsUI();
    if (!needDragScrollView && dragScrollView) dragScrollView->SetActive(false);
    ApplyOpenButtonRule();
}

void DailyRewardsController::CheckLastTime() {
    const std::optional<engine::StoredDate> stored = engine::ReadDate(world().store(), prefTimeKey);
    // No stored date means that no claim has been saved since the last reset, so there is nothing
    // to count down to.
    needCountDown = stored.has_value();
    if (!stored) return;
    nextClaimDate = *stored;
    // No claim sets its next moment more than a day ahead: the time server's clock went back.
    // The wait is cut to what a claim now would set, and the run of days is kept.
    if (nextClaimDate.SecondsSince(currentDate) > kSecondsPerDay) {
        engine::log::Warning(
            "The next daily reward was more than a day ahead of the time server's time; it "
            "moves to the coming midnight");
        UpdateLastTime();
    }
    // Negative while the claim moment is still ahead, positive after it: an hour early gives
    // -3600.
    difference = currentDate.SecondsSince(nextClaimDate);
    switch (ClassifyClaimMoment(difference, updateDayTime)) {
        case ClaimWindow::Waiting:
            isUpdated = false;
            SetClaimButton(false);
            break;
        case ClaimWindow::Claimable:
            // With 7 days, stored day 3 becomes 4, shown as day 5; after day 6 the run is complete
            // and starts over.
            if (currentRewardDay < days() - 1) {
                ++currentRewardDay;
                SetClaimButton(true);
            } else {
                ResetDailyRewards();
            }
            // Set so that the countdown does not ask the server again for this same moment.
            isUpdated = true;
            break;
        case ClaimWindow::AtGraceEnd:
            break;
        case ClaimWindow::Missed:
            ResetDailyRewards();
            isUpdated = true;
            break;
    }
}

void DailyRewardsController::GenerateDailyRewards() {
    if (!generateDailyRewards) return;
    dailyRewards = economy::GenerateDailyRewards({.days = static_cast<int>(rewardsPeriod),
                                                  .startValue = generatedRewardStartValue,
                                                  .stepValue = generatedRewardStepValue,
                                                  .bonusStep = generatedRewardBonusStep,
                                                  .mainType = mainGeneratedRewardType,
                                                  .bonusType = bonusGeneratedRewardType});
    for (DailyRewardItem& item : dailyRewards)
        item.rewardIcon = GetRewardIconByType(item.rewardType);
}

void DailyRewardsController::UpdateDailyRewards() {
    if (dailyRewards.empty()) {
        engine::log::Error("Daily Rewards List is Empty!!!");
        return;
    }
    const engine::KeyValueStore& store = world().store();
    for (int i = 0; i < days(); ++i) {
        DailyRewardItem& item = dailyRewards[static_cast<size_t>(i)];
        item.rewardIcon = GetRewardIconByType(item.rewardType);
        // The stored marks, not the flags in memory, decide what is claimed, so this must follow
        // any write of a mark.
        item.rewardClaimed = store.GetInt(prefKey + "_" + std::to_string(i), 0) == 1;
        // When the current day is already claimed no day turns active, and the button stays as the
        // caller left it.
        item.rewardActive = i == currentRewardDay && !item.rewardClaimed;
        if (item.rewardActive) SetClaimButton(true);
    }
}

void DailyRewardsController::InitCell(DailyRewardItemMono& cell, int day) const {
    const DailyRewardItem& item = dailyRewards[static_cast<size_t>(day)];
    cell.InitItem(day, item.rewardIcon, item.rewardClaimed, item.rewardActive, item.rewardValue);
}

void DailyRewardsController::CreateDailyRewardItemsUI() {
    if (itemsScrollView) {
        itemsScrollView->contentPivot =
            tableGridType == TableGridType::Custom ? glm::vec2(0.5f) : glm::vec2(0, 0.5f);
    }
    if (useTable && uiTableScript) {
        uiTableScript->columns = tableGridType == TableGridType::Custom ? customTableGridCols : 0;
    }
    if (useUIGenerator) {
        // The cells of an earlier opening are used again, so they never pile up.
        std::erase_if(rewardItemsMono, [](const auto& cell) { return !cell; });
        while (static_cast<int>(rewardItemsMono.size()) > days()) {
            world().DestroyImmediate(&rewardItemsMono.back()->gameObject());
            rewardItemsMono.pop_back();
        }
        while (static_cast<int>(rewardItemsMono.size()) < days() && rewardItemTemplate &&
               rewardItemsContainer) {
            engine::Object* cell = rewardItemsContainer->CreateChild(
                "Day" + std::to_string(rewardItemsMono.size() + 1));
            rewardItemTemplate(*cell);
            auto* mono = cell->GetComponent<DailyRewardItemMono>();
            // Leaving the loop is needed: the list would not grow and the condition would stay
            // true forever.
            if (!mono) {
                engine::log::Error("The daily reward cell template makes no DailyRewardItemMono");
                world().DestroyImmediate(cell);
                break;
            }
            rewardItemsMono.emplace_back(mono);
        }
        needToBeCentered = true;
    } else if (static_cast<int>(rewardItemsMono.size()) != days()) {
        engine::log::Error("rewardItemsMono items count != dailyRewards items count!!");
        return;
    }
    UpdateDailyRewardItemsUI();
}

void DailyRewardsController::UpdateDailyRewardItemsUI() {
    // The smaller count is used because Init can reset the calendar before the cells exist.
    const int count = std::min(days(), static_cast<int>(rewardItemsMono.size()));
    for (int i = 0; i < count; ++i) {
        if (DailyRewardItemMono* cell = rewardItemsMono[static_cast<size_t>(i)].get()) {
            InitCell(*cell, i);
        }
    }
    needToBeCentered = true;
}

void DailyRewardsController::LateUpdate() {
    if (!needToBeCentered) return;
    needToBeCentered = false;
    if (updateOnce) {
        updateOnce = false;
        // The table has to place its cells before the view can centre on one of them; updateOnce
        // limits this to the first pass.
        if (uiTableScript) uiTableScript->Reposition();
        if (itemsScrollView) itemsScrollView->ResetPosition();
    }
    if (tableGridType != TableGridType::OneRow || !itemsScrollView) return;
    if (currentRewardDay >= 0 && currentRewardDay < static_cast<int>(rewardItemsMono.size())) {
        if (DailyRewardItemMono* cell =
                rewardItemsMono[static_cast<size_t>(currentRewardDay)].get()) {
            itemsScrollView->CenterOn(cell->gameObject());
        }
    }
}

// False for a day outside the list, such as day 0 of an empty calendar.
bool DailyRewardsController::ClaimToday() const {
    return currentRewardDay >= 0 && currentRewardDay < days() &&
           dailyRewards[static_cast<size_t>(currentRewardDay)].rewardClaimed;
}

void DailyRewardsController::ClaimCurrentDailyReward() {
    // Off at once, because the answer may come later and the button could be pressed again
    // meanwhile.
    SetClaimButton(false);
    InternetTime::GetInternetTimeSafe(*this, [this](const TrustedTime& time) {
        if (time.offline) {
            ShowContainer(false);
            if (offlineDialog) offlineDialog->SetActive(true);
            return;
        }
        currentDate = time.date;
        isUpdated = false;
        // A second press answered after the first one was paid finds the day claimed.
        if (currentRewardDay < 0 || currentRewardDay >= days() || ClaimToday()) return;
        DailyRewardItem& item = dailyRewards[static_cast<size_t>(currentRewardDay)];
        item.ClaimReward();
        if (const core::SoundClip sound = GetRewardSoundByType(item.rewardType)) {
            if (core::SoundPlayerApi* player = core::SoundPlayerApi::Instance()) {
                player->PlaySound(sound);
            }
        }
        ApplyOpenButtonRule();
        SaveRewardData();
        // Runs after SaveRewardData, whose new mark it reads back to turn the day from active to
        // claimed.
        UpdateDailyRewards();
        UpdateDailyRewardItemsUI();
    });
}

void DailyRewardsController::SaveRewardData() {
    // The date is written before the flush, so it reaches the disk along with the day and its
    // mark. For day 3 the mark's key is prefKey plus "_3".
    UpdateLastTime();
    engine::KeyValueStore& store = world().store();
    store.SetInt(prefKey, currentRewardDay);
    store.SetInt(prefKey + "_" + std::to_string(currentRewardDay), 1);
    store.Flush();
}

void DailyRewardsController::UpdateLastTime() {
    // A claim at 15:00 normally opens the next one 9 hours later, at midnight; debug waits
    // updateDayTime seconds from now instead.
    nextClaimDate = debug ? currentDate.AddSeconds(updateDayTime) : NextLocalMidnight(currentDate);
    engine::WriteDate(world().store(), prefTimeKey, nextClaimDate);
    needCountDown = true;
}

void DailyRewardsController::Update() {
    if (needCountDown) UpdateAvalabilityRuntime();
}

// Real time: a game that stands still (time scale 0) still reaches midnight.
void DailyRewardsController::UpdateAvalabilityRuntime() {
    currentDate = currentDate.AddSeconds(world().time().unscaledDeltaTime);
    difference = currentDate.SecondsSince(nextClaimDate);
    if (debugCoundownLabel) {
        // Counts up to zero: 59.7 seconds before the moment shows -59.
        debugCoundownLabel->text = std::to_string(static_cast<long long>(std::trunc(difference)));
    }
    // An open day that is not taken within updateDayTime seconds of its moment is lost, and the
    // calendar returns to day 0. With 86400, that is a full day later.
    if (!ClaimToday()) {
        if (difference >= updateDayTime) ResetDailyRewards();
        return;
    }
    // Reached only with the current day claimed. isUpdated is set before the request, so the
    // frames until the answer do not send more. If the server says it is still early,
    // CheckLastTime clears it and the wait goes on from the corrected date.
    if (difference >= 0 && !isUpdated) {
        isUpdated = true;
        InternetTime::GetInternetTimeSafe(*this, [this](const TrustedTime& time) {
            if (time.offline) {
                ShowContainer(false);
                return;
            }
            currentDate = time.date;
            CheckLastTime();
            UpdateDailyRewards();
            UpdateDailyRewardItemsUI();
        });
    }
}

void DailyRewardsController::ResetDailyRewards() {
    needCountDown = false;
    engine::KeyValueStore& store = world().store();
    store.DeleteKey(prefKey);
    store.DeleteKey(prefTimeKey);
    // Goes over at least DailyRewardsPeriod::Month days even for a shorter list, so marks left by
    // a longer calendar do not show days as claimed later.
    for (int i = 0; i < std::max(days(), static_cast<int>(DailyRewardsPeriod::Month)); ++i) {
        store.DeleteKey(prefKey + "_" + std::to_string(i));
    }
    currentRewardDay = 0;
    // The date key is gone by now, so this call returns early and cannot come back into
    // ResetDailyRewards.
    CheckLastTime();
    UpdateDailyRewards();
    UpdateDailyRewardItemsUI();
    SetClaimButton(true);
}

void DailyRewardsController::CloseRewardsWindow() {
    if (dailyRewardContainer && dailyRewardContainer->activeSelf()) {
        dailyRewardContainer->SetActive(false);
    } else if (offlineDialog && offlineDialog->activeSelf()) {
        offlineDialog->SetActive(false);
    }
}

std::vector<std::shared_ptr<engine::Sprite>> DailyRewardsController::GetRewardIconByType(
    DailyRewardType type) const {
    for (const DailyRewardSprite& s : rewardItemSprites) {
        if (s.type == type) return s.activeIcons;
    }
    return {};
}

core::SoundClip DailyRewardsController::GetRewardSoundByType(DailyRewardType type) const {
    for (const DailyRewardSprite& s : rewardItemSprites) {
        // An entry without a sound is passed over, and a later one of the same type may supply it.
        if (s.type == type && s.getRewardSound) return s.getRewardSound;
    }
    return nullptr;
}

void DailyRewardsController::SetClaimButton(bool enabled) {
    if (!claimButton) return;
    if (enabled) {
        claimButton->EnableButton();
    } else {
        claimButton->DisableButton();
    }
}

void DailyRewardsController::ApplyOpenButtonRule() {
    if (!openButton) return;
    // While debug is on, a claimed day does not hide the open button; useOpenButton set to false
    // still does.
    const bool hidden = !useOpenButton || (hideOpenButtonIfRewardClaimed && ClaimToday() && !debug);
    openButton->SetActive(!hidden);
}

void DailyRewardsController::ShowContainer(bool shown) {
    if (dailyRewardContainer) dailyRewardContainer->SetActive(shown);
}

}  // namespace economy
