#pragma once
// The stored progress of one achievement kind: the value reached and the steps claimed, under
// "achieve_level_" + name and "achieve_reward_" + name. Damaged values are logged and read as
// the nearest sound value, so one bad key never takes the rest of the progress with it.
#include "core/type_achive.h"
#include "engine/store/key_value_store.h"

namespace economy {

struct AchieveProgress {
    float level = 0;
    int rewardNum = 0;
};

AchieveProgress ReadAchieveProgress(const engine::KeyValueStore& store, core::TypeAchive type);
void WriteAchieveProgress(engine::KeyValueStore& store, core::TypeAchive type,
                          const AchieveProgress& progress);

}  // namespace economy
