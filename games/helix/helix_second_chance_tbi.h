#pragma once
// The second-chance button of the lose window: a rewarded video with a cooldown, after which
// the ball goes on from the ring that killed it.
#include "games/common/second_chance_tbi.h"

namespace helix {

class HelixSecondChanceTBI : public minigame::SecondChanceTBI {
public:
    HelixSecondChanceTBI() : SecondChanceTBI({RewardKindBy::RewardDialog, false, true}) {}
};

}  // namespace helix
