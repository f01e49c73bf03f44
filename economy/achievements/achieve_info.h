#pragma once
// One row of the achievement table: a kind with its icon, five targets and five rewards.
#include <array>
#include <string>

#include "core/type_achive.h"

namespace economy {

inline constexpr int kAchieveSteps = 5;

struct AchieveInfo {
    core::TypeAchive typeAchive = core::TypeAchive::MakeSlime;
    // A picture under "UI/"; empty shows no icon.
    std::string icon;
    std::array<float, kAchieveSteps> levels{};
    std::array<int, kAchieveSteps> rewards{};
    core::TypeRewardAchieve typeReward = core::TypeRewardAchieve::Money;
};

}  // namespace economy
