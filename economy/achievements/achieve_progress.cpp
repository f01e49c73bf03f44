/*
 * Turns the two stored values of an achievement kind into an AchieveProgress and back. Reading
 * checks each value by itself, so when one is damaged it is logged and replaced while the other is
 * kept; writing stores what it is given without a check.
 */
#include "economy/achievements/achieve_progress.h"

#include <cmath>
#include <limits>
#include <string>

#include "core/stored_values.h"
#include "economy/achievements/achieve_info.h"
#include "engine/core/log.h"

namespace economy {
namespace {

// The kind's name is part of the key, so renaming a kind or changing the prefix leaves progress
// saved earlier unread.
std::string LevelKey(core::TypeAchive type) {
    return "achieve_level_" + std::string(core::TypeAchiveName(type));
}

std::string RewardKey(core::TypeAchive type) {
    return "achieve_reward_" + std::string(core::TypeAchiveName(type));
}

}  // namespace

AchieveProgress ReadAchieveProgress(const engine::KeyValueStore& store, core::TypeAchive type) {
    AchieveProgress progress;
    const std::string levelKey = LevelKey(type);
    if (store.HasKey(levelKey)) {
        // NaN as the fallback fails the test below, so it ends in the error branch instead of
        // passing as real progress.
        const float level = store.GetFloat(levelKey, std::numeric_limits<float>::quiet_NaN());
        if (std::isfinite(level) && level >= 0) {
            progress.level = level;
        } else {
            engine::log::Error("Stored \"" + levelKey + "\" is not a progress value; read as 0");
        }
    }
    const std::string rewardKey = RewardKey(type);
    const int claimed = core::ReadStoredInt(store, rewardKey).value_or(0);
    if (claimed < 0 || claimed > kAchieveSteps) {
        engine::log::Error("Stored \"" + rewardKey + "\" = " + std::to_string(claimed) +
                           " is not 0 to " + std::to_string(kAchieveSteps) + "; read as " +
                           (claimed < 0 ? "0" : std::to_string(kAchieveSteps)));
    }
    // A claimed count of -2 becomes 0, and one above kAchieveSteps becomes kAchieveSteps, which
    // means every step is claimed.
    progress.rewardNum = claimed < 0 ? 0 : claimed > kAchieveSteps ? kAchieveSteps : claimed;
    return progress;
}

void WriteAchieveProgress(engine::KeyValueStore& store, core::TypeAchive type,
                          const AchieveProgress& progress) {
    store.SetFloat(LevelKey(type), progress.level);
    store.SetInt(RewardKey(type), progress.rewardNum);
}

}  // namespace economy
