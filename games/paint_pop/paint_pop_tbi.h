#pragma once
// The second-chance button of the lose panel: after its rewarded video the slime goes on
// shooting at the same disk with the hits it had.
#include "games/common/second_chance_tbi.h"

namespace paint_pop {

class PaintPop_TBI : public minigame::SecondChanceTBI {
public:
    PaintPop_TBI() : SecondChanceTBI({RewardKindBy::RewardDialog, true, false}) {}
};

}  // namespace paint_pop
