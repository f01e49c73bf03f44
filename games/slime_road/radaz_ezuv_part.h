#pragma once
// A segment of road or a floating pad. When the ball enters it, its ring (if any) is taken, hit
// or missed by how far the ball is from it sideways; when the ball leaves, the part asks to go
// and ramps and the last pad move the attempt on.
#include "engine/core/handle.h"
#include "games/road_core/road_part.h"
#include "games/slime_road/radaz_ezuv_rules.h"

namespace engine {
class MeshCollider;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace slime_road {

class RadazEzuv_Ball;
class RadazEzuv_Ring;

class RadazEzuv_Part : public road_core::RoadPart {
public:
    // A part the ball has left goes once the ball is this far on.
    static constexpr float kDestroyDistance = 2.0f;
    static constexpr float kBreakRing2Seconds = 0.5f;

    RadazEzuv_Part_Type type = RadazEzuv_Part_Type::Basic;
    engine::Handle<engine::MeshRenderer> mr;
    engine::Handle<engine::MeshFilter> mf;
    engine::Handle<engine::MeshCollider> mc;
    engine::Handle<RadazEzuv_Ring> ring;
    float distanceTake = 0.1f;
    float maxDistanceLose = 0.18f;
    bool isMoveRing = false;
    float speedMoveRing = 0.6f;
    float moveValue = 0;
    float moveMaxValue = 1;
    bool moveDirRight = false;
    engine::Handle<RadazEzuv_Ball> ball;
    bool isStartJump = false;

    void Start() override;
    void Update() override;

    // The ball enters: its chase point's sideways distance from the ring decides.
    void StartPart();
    // The ball leaves.
    void EndPart();
    // The ring stands on this part, slid sideways as planned, and appears after revealTime.
    void SetRing(RadazEzuv_Ring& newRing, const RingPlan& plan);
    void BreakRing(float forceMultiplier);
    // In the air a ring not taken ends the floating section here.
    void CheckIsFly();

    bool IsRamp() const {
        return type == RadazEzuv_Part_Type::JumpToFly || type == RadazEzuv_Part_Type::JumpToTarget;
    }

private:
    void PlaceRing();

    bool destroyAsked_ = false;
};

}  // namespace slime_road
