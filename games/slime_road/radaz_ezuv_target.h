#pragma once
// The game's target: it sways from side to side at the end of the last road, pays the ball that
// strikes it by how near the centre, and counts a ball that flew past as its outermost hit.
#include "games/road_core/road_target.h"

namespace slime_road {

class RadazEzuv_Target : public road_core::RoadTarget {
public:
    static RadazEzuv_Target* Instance();

    // A new target takes the place of the one before.
    void Awake() override;
    bool IsBall(const engine::Collider& collider) const override;

protected:
    void OnHit(const road_core::TargetReward& reward, bool onBoard) override;
    void ColorFace() override;
};

}  // namespace slime_road
