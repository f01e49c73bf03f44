#pragma once
// The second-chance button of the lose window: a rewarded video with a cooldown, shown without
// the reward dialog, after which the ball goes on from where it stopped.
#include "games/common/second_chance_tbi.h"

namespace sr {

class SRSecondChanceTBI : public minigame::SecondChanceTBI {
public:
    SRSecondChanceTBI() : SecondChanceTBI({RewardKindBy::DirectWrite, false, false}) {}
};

}  // namespace sr
