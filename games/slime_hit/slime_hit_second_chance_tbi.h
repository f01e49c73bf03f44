#pragma once
// The second-chance button of Slime Hit: a rewarded video with a cooldown, started without a
// dialog and silently, after which the blobs that did not stick are given back.
#include "games/common/second_chance_tbi.h"

namespace slime_hit {

class SlimeHitSecondChanceTBI : public minigame::SecondChanceTBI {
public:
    SlimeHitSecondChanceTBI() : SecondChanceTBI({RewardKindBy::DirectWrite, false, false}) {}
};

}  // namespace slime_hit
