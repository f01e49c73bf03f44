#pragma once
// The second-chance button of the lose window: a rewarded video with a cooldown, after which the
// ball goes on from where it stopped.
#include "games/common/second_chance_tbi.h"

namespace slime_road {

class RadazEzuvSecondChanceTBI : public minigame::SecondChanceTBI {
public:
    RadazEzuvSecondChanceTBI() : SecondChanceTBI({RewardKindBy::RewardDialog, false, false}) {}
};

}  // namespace slime_road
