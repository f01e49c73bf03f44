#pragma once
// Turns the ring about its own axis by the level's rotation program, faster every fifteen levels.
#include <vector>

#include "games/common/rotator.h"
#include "games/slime_hit/slime_hit_tables.h"

namespace slime_hit {

class SlimeHit_RotateController : public minigame::Rotator {
public:
    std::vector<Presets> presets;

    SlimeHit_RotateController();
    void Awake() override;

    // The program of level index num, at that level's speed, from its first step.
    void Init(int num);
    void Pause();
};

}  // namespace slime_hit
