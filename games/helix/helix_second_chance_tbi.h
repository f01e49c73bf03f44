#pragma once
// The second-chance button of the lose window: a rewarded video with a cooldown, after which
// the ball goes on from the ring that killed it.
#include "core/mini_game_tbi.h"

namespace helix {

class HelixSecondChanceTBI : public core::MiniGameTBI {
public:
    HelixSecondChanceTBI() : MiniGameTBI({RewardKindBy::RewardDialog, false, true}) {}

protected:
    void RewardGame() override;
};

}  // namespace helix
