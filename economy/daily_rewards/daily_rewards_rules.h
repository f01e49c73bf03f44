#pragma once
// The rules of the daily calendar as plain functions: the generated calendar, where a moment
// stands against the next claim moment, the next local midnight and the amount a reward value
// pays.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/stored_date.h"

namespace engine {
class Sprite;
}

namespace economy {

enum class DailyRewardType { Money = 0, Crystals = 1, GameItem = 2, Custom = 3 };
// The number of days.
enum class DailyRewardsPeriod { Week = 7, Month = 28 };
enum class TableGridType { OneRow = 0, Custom = -1 };

const char* DailyRewardTypeName(DailyRewardType type);

// One day's reward.
struct DailyRewardItem {
    std::string name;
    bool rewardClaimed = false;
    // Claimable now.
    bool rewardActive = false;
    DailyRewardType rewardType = DailyRewardType::Money;
    // [0] the icon while active, [1] otherwise.
    std::vector<std::shared_ptr<engine::Sprite>> rewardIcon;
    // A whole number for coins and crystals; "-1" hides the value on the cell.
    std::string rewardValue;

    // Pays the reward and marks it claimed.
    void ClaimReward();
};

struct DailyRewardGenerator {
    int days = static_cast<int>(DailyRewardsPeriod::Week);
    int startValue = 100;
    int stepValue = 50;
    // Every this-th day is a bonus day; 0: none is.
    int bonusStep = 7;
    DailyRewardType mainType = DailyRewardType::Money;
    DailyRewardType bonusType = DailyRewardType::Crystals;
};

// Normal and bonus days each grow by step times their own count so far: with the defaults a
// week pays 100, 150, 250, 400, 600, 850 coins and 100 crystals on day 7.
std::vector<DailyRewardItem> GenerateDailyRewards(const DailyRewardGenerator& values);

// Where a moment stands, `seconds` after the next claim moment (negative before it).
enum class ClaimWindow {
    Waiting,     // before the next claim moment
    Claimable,   // within updateDayTime seconds after it
    AtGraceEnd,  // exactly updateDayTime seconds after it: nothing changes
    Missed,      // a day went by unclaimed
};
ClaimWindow ClassifyClaimMoment(double seconds, int updateDayTime);

// The first local midnight after `now` (a day with a clock change is still one day).
engine::StoredDate NextLocalMidnight(engine::StoredDate now);

// The whole number a coin or crystal reward pays; empty when the value is no whole number.
std::optional<int> RewardAmount(std::string_view value);

}  // namespace economy
