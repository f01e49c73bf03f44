#pragma once
// Pays one day's reward into the store that keeps it.
#include <string>

namespace economy {

class DailyRewardClaimController {
public:
    static void ClaimMoney(int value);
    static void ClaimCrystals(int value);
    // Kinds the calendar only announces: the game pays them elsewhere.
    static void ClaimGameItem(const std::string& value);
    static void ClaimCustom(const std::string& value);
};

}  // namespace economy
