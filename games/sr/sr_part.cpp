/*
 * Carries a segment from receiving its rings to asking for its own removal. SetRings stores the
 * rings and their slide, Update moves the first ring, StartPart takes those in reach, and EndPart
 * reports to the controller and the generator. EndPart also raises isNeedDestroy, after which
 * Update waits for the ball to get far enough away.
 */
#include "games/sr/sr_part.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "games/road_core/road_segment.h"
#include "games/sr/sr_ball.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_ring.h"
#include "games/sr/sr_road_generator.h"

namespace sr {

void SR_Part::Start() {
    if (!ball) ball = SR_Ball::Instance();
}

void SR_Part::Update() {
    if (isMoveRing && !rings.empty() && rings.front()) {
        MoveRing(moveValue, moveDirRight, speedMoveRing, world().time().deltaTime);
        engine::Transform& ring = rings.front()->transform();
        glm::vec3 local = ring.localPosition();
        // moveValue is a share of moveMaxValue, which SetRings takes from the ball's maxMoveX: a
        // share of 0.5 with a limit of 0.8 puts the ring at 0.4.
        local.x = moveValue * moveMaxValue;
        ring.SetLocalPosition(local);
    }
    if (isNeedDestroy && !destroyAsked_ && ball) {
        const glm::vec3 from = ball->transform().position() - transform().position();
        // Squared lengths are compared, so 3 means about 1.73 units in any direction. The flag set
        // next keeps the request from being repeated every frame.
        if (glm::dot(from, from) >= kDestroySqrDistance) {
            destroyAsked_ = true;
            if (SR_RoadGenerator* generator = SR_RoadGenerator::Instance()) {
                generator->DestroyPart(*this);
            } else {
                world().Destroy(&gameObject(), 0.01f);
            }
        }
    }
}

void SR_Part::SetRings(std::span<SR_Ring* const> newRings, const RingsPlan& plan) {
    rings.clear();
    for (SR_Ring* ring : newRings) rings.emplace_back(ring);
    isMoveRing = plan.isMoveRing;
    speedMoveRing = plan.speedMoveRing;
    moveDirRight = plan.moveDirRight;
    moveValue = 0;
    if (const SR_Ball* owner = SR_Ball::Instance()) moveMaxValue = owner->maxMoveX;
    // Init reads the ring's type and colour, so the caller must have set both, and must not pass a
    // null ring.
    for (SR_Ring* ring : newRings) ring->Init();
}

void SR_Part::StartPart() {
    if (!ball) ball = SR_Ball::Instance();
    if (!ball || !ball->targetPosition) return;
    const float x = ball->targetPosition->transform().position().x;
    for (const engine::Handle<SR_Ring>& ring : rings) {
        if (!ring || ring->wasTaken()) continue;
        const engine::Transform& centre =
            ring->ringCenter ? ring->ringCenter->transform() : ring->transform();
        // Measured sideways in world space from the ball's targetPosition. At a reach of 0.12 a
        // ring 0.1 away is taken and one 0.15 away is not; two rings in reach are both taken.
        if (std::abs(centre.position().x - x) < distanceTake) ring->Take();
    }
}

void SR_Part::EndPart() {
    if (ended_) return;
    ended_ = true;
    isNeedDestroy = true;
    SR_Controller* controller = SR_Controller::Instance();
    if (controller) controller->SetCurrentScore(controller->currentScore() + 1);
    SR_RoadGenerator* generator = SR_RoadGenerator::Instance();
    if (generator) {
        generator->AddPartInDestroyList(*this);
        generator->CheckNeedGenerateNextRoad();
    }
    if (!controller) return;
    // The jump begins last, after the point is scored and the next road has been asked for.
    if (type == SR_Part_Type::JumpToTarget) controller->ChangeState(State::S5_JumpInTarget);
    if (type == SR_Part_Type::JumpToNext) controller->ChangeState(State::S4_JumpToNext);
}

void SR_Part::CalculateVertexInfo() {
    const engine::Mesh* mesh = mf ? mf->sharedMesh().get() : nullptr;
    verticesInfo = mesh ? road_core::CalculateVertexInfo(mesh->vertices())
                        : std::vector<SR_RoadGenerator_VertexInfo>{};
}

}  // namespace sr
