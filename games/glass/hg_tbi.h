#pragma once
// The glass game's video buttons: a hint, or the win's reward tripled, after a rewarded video.
#include "core/mini_game_tbi.h"

namespace glass {

enum class HG_TBI_Type { Hint = 0, IncreaseReward = 1 };

class HG_TBI : public core::MiniGameTBI {
public:
    HG_TBI() : MiniGameTBI({RewardKindBy::RewardDialog, false, false}) {}

    HG_TBI_Type type = HG_TBI_Type::Hint;

protected:
    void RewardGame() override;
};

}  // namespace glass
