#pragma once
// The game's target at the end of the last road: the thrown ball pays by how near the centre it
// strikes, and a ball that flew past counts as the outermost hit.
#include "games/road_core/road_target.h"

namespace sr {

class SR_Target : public road_core::RoadTarget {
public:
    static SR_Target* Instance();

    // A new target takes the place of the one before.
    void Awake() override;
    bool IsBall(const engine::Collider& collider) const override;

protected:
    void OnHit(const road_core::TargetReward& reward, bool onBoard) override;
    void ColorFace() override;
};

}  // namespace sr
