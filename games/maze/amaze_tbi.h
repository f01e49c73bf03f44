#pragma once
// The skip-level button: a rewarded video, after which the level counts as won.
#include "core/mini_game_tbi.h"

namespace maze {

class Amaze_TBI : public core::MiniGameTBI {
public:
    Amaze_TBI() : MiniGameTBI({RewardKindBy::RewardDialog, true, false}) {}

protected:
    void RewardGame() override;
};

}  // namespace maze
