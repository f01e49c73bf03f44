#pragma once
// A segment of road. When the ball enters it, the rings within reach of the ball sideways are
// taken; when the ball leaves, the segment scores a point, asks for the next road if the ball is
// near the end, and a ramp sends the ball flying. A sliding segment swings its first ring across
// the road.
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "games/road_core/road_part.h"
#include "games/sr/sr_rules.h"

namespace engine {
class MeshCollider;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace sr {

class SR_Ball;
class SR_Ring;

class SR_Part : public road_core::RoadPart {
public:
    // A segment the ball has left goes once the ball is this far on (the square of sqrt(3)).
    static constexpr float kDestroySqrDistance = 3.0f;

    SR_Part_Type type = SR_Part_Type::Basic;
    engine::Handle<engine::MeshRenderer> mr;
    engine::Handle<engine::MeshFilter> mf;
    engine::Handle<engine::MeshCollider> mc;
    std::vector<engine::Handle<SR_Ring>> rings;
    float distanceTake = 0.12f;
    bool isMoveRing = false;
    float speedMoveRing = 0;
    float moveValue = 0;
    float moveMaxValue = 1;
    bool moveDirRight = false;
    engine::Handle<SR_Ball> ball;
    std::vector<SR_RoadGenerator_VertexInfo> verticesInfo;  // this template's back edge
    std::vector<float> offsets_X_For3Colors;
    std::vector<float> offsets_X_For4Colors;

    void Start() override;
    void Update() override;

    // The ball enters.
    void StartPart();
    // The ball leaves; only the first call counts.
    void EndPart();
    // The rings now stand on this part as planned.
    void SetRings(std::span<SR_Ring* const> newRings, const RingsPlan& plan);
    // The back-edge vertices of the part's mesh.
    void CalculateVertexInfo();
    // SR's rings do not break.
    void BreakRing() {}

    bool IsRamp() const {
        return type == SR_Part_Type::JumpToNext || type == SR_Part_Type::JumpToTarget;
    }
    bool wasEnded() const { return ended_; }

private:
    bool ended_ = false;
    bool destroyAsked_ = false;
};

}  // namespace sr
