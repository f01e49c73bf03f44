/*
 * Builds the reward calendar, places a moment relative to the next claim, and turns a claimed day
 * into a payout. Nothing is kept here between calls: the generator returns a fresh list, and the
 * claimed and active flags live in each item. NextLocalMidnight yields the claim moment, and the
 * seconds counted from it are what ClassifyClaimMoment expects. A claim reads its amount through
 * RewardAmount before DailyRewardClaimController is called.
 */
#include "economy/daily_rewards/daily_rewards_rules.h"

#include <charconv>

#include "economy/daily_rewards/daily_reward_claim_controller.h"
#include "engine/core/log.h"

namespace economy {

// A value outside the enum, such as one cast from an int, falls past the switch and gives an empty
// string, not null, so callers can join it into a name.
const char* DailyRewardTypeName(DailyRewardType type) {
    switch (type) {
        case DailyRewardType::Money:
            return "Money";
        case DailyRewardType::Crystals:
            return "Crystals";
        case DailyRewardType::GameItem:
            return "GameItem";
        case DailyRewardType::Custom:
            return "Custom";
    }
    return "";
}

// Each count is read before it grows, so the first day of either kind adds 0 and pays startValue.
// Over 28 days with the default steps, days 7, 14, 21 and 28 pay 100, 150, 250 and 400 crystals,
// while the coins carry on from 850 on day 6 to 1150 on day 8.
std::vector<DailyRewardItem> GenerateDailyRewards(const DailyRewardGenerator& values) {
    std::vector<DailyRewardItem> items;
    int normal = values.startValue;
    int bonus = values.startValue;
    int normalCount = 0;
    int bonusCount = 0;
    for (int day = 1; day <= values.days; ++day) {
        DailyRewardItem item;
        int value = 0;
        // The zero test must come first, because a remainder by 0 is undefined.
        if (values.bonusStep != 0 && day % values.bonusStep == 0) {
            bonus += values.stepValue * bonusCount++;
            item.rewardType = values.bonusType;
            value = bonus;
        } else {
            normal += values.stepValue * normalCount++;
            item.rewardType = values.mainType;
            value = normal;
        }
        item.rewardValue = std::to_string(value);
        item.name = std::string(DailyRewardTypeName(item.rewardType)) + "_" + item.rewardValue;
        items.push_back(std::move(item));
    }
    return items;
}

// The flags change before the value is parsed, so a coin or crystal day with an unreadable value
// still counts as claimed. rewardClaimed is not checked here, so the caller must make sure the day
// is claimable.
void DailyRewardItem::ClaimReward() {
    rewardClaimed = true;
    rewardActive = false;
    const bool paysAmount =
        rewardType == DailyRewardType::Money || rewardType == DailyRewardType::Crystals;
    // Parsed for every type but required only for coins and crystals: a GameItem value may be any
    // text. The early return below is what makes *amount valid in those two cases.
    const std::optional<int> amount = RewardAmount(rewardValue);
    if (paysAmount && !amount) {
        engine::log::Error("Daily reward \"" + name + "\" pays nothing: its value \"" +
                           rewardValue + "\" is not a whole number");
        return;
    }
    switch (rewardType) {
        case DailyRewardType::Money:
            DailyRewardClaimController::ClaimMoney(*amount);
            break;
        case DailyRewardType::Crystals:
            DailyRewardClaimController::ClaimCrystals(*amount);
            break;
        case DailyRewardType::GameItem:
            DailyRewardClaimController::ClaimGameItem(rewardValue);
            break;
        case DailyRewardType::Custom:
            DailyRewardClaimController::ClaimCustom(rewardValue);
            break;
    }
}

ClaimWindow ClassifyClaimMoment(double seconds, int updateDayTime) {
    if (seconds < 0) return ClaimWindow::Waiting;
    if (seconds < updateDayTime) return ClaimWindow::Claimable;
    if (seconds == updateDayTime) return ClaimWindow::AtGraceEnd;
    return ClaimWindow::Missed;
}

// The day passed on may lie beyond the month, such as 32 for 31 January, so FromLocal has to carry
// it into the next month.
engine::StoredDate NextLocalMidnight(engine::StoredDate now) {
    const engine::CalendarParts local = now.Local();
    return engine::StoredDate::FromLocal(local.year, local.month, local.day + 1, 0, 0, 0);
}

std::optional<int> RewardAmount(std::string_view value) {
    int amount = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, amount);
    // The whole text must be consumed: "100" and "-1" pass, while "5.0", "+5", " 5" and a number
    // too large for int give nothing.
    if (value.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return amount;
}

}  // namespace economy
