/*
 * Judges the ball against a part's ring and moves the attempt on when the ball leaves. SetRing
 * attaches the ring while the road is built, Update slides it, StartPart decides between taken,
 * hit and missed on entry, and EndPart turns the part's type into the controller's next state. In
 * the air a failed ring changes that type to EndFly first, so StartPart must come before EndPart.
 * A part that has been left is removed later, from Update, once the ball is far enough away.
 */
#include "games/slime_road/radaz_ezuv_part.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "games/slime_road/radaz_ezuv_ball.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_ring.h"
#include "games/slime_road/radaz_ezuv_road_generator.h"
#include "games/slime_road/radaz_ezuv_tween_time_scale.h"

namespace slime_road {
namespace {

// Slow motion when a crystal ring is taken in the air: from 0.4 back up to normal at 0.8 a
// second.
constexpr float kSlowFrom = 0.4f;
// The climb from 0.4 to 1 is 0.6, which at this speed takes 0.75 seconds on the tween's clock.
constexpr float kSlowSpeed = 0.8f;

}  // namespace

void RadazEzuv_Part::Start() {
    ball = RadazEzuv_Ball::Instance();
}

void RadazEzuv_Part::Update() {
    if (isMoveRing && ring) {
        const float dt = world().time().deltaTime;
        // moveValue swings between -1 and 1. At the default speed of 0.6 a full sweep of 2 takes
        // about 3.3 seconds; the clamp at each end keeps a long frame from carrying the ring past
        // its limit.
        moveValue += (moveDirRight ? 1.0f : -1.0f) * dt * speedMoveRing;
        if (moveValue >= 1.0f) {
            moveValue = 1.0f;
            moveDirRight = false;
        } else if (moveValue <= -1.0f) {
            moveValue = -1.0f;
            moveDirRight = true;
        }
        PlaceRing();
    }
    // Needs EndPart to have set the mark. destroyAsked_ makes the request a single one, since the
    // part may live on for some frames after asking.
    if (isNeedDestroy && !destroyAsked_ && ball) {
        const glm::vec3 from = ball->transform().position() - transform().position();
        if (glm::length(from) >= kDestroyDistance) {
            if (RadazEzuv_RoadGenerator* generator = RadazEzuv_RoadGenerator::Instance()) {
                generator->DestroyPart(*this);
            } else {
                world().Destroy(&gameObject(), 0.01f);
            }
            destroyAsked_ = true;
        }
    }
}

void RadazEzuv_Part::PlaceRing() {
    if (!ring) return;
    glm::vec3 local = ring->transform().localPosition();
    // Only x changes: with moveValue -0.5 and moveMaxValue 0.8 the ring stands at -0.4.
    local.x = moveValue * moveMaxValue;
    ring->transform().SetLocalPosition(local);
}

void RadazEzuv_Part::SetRing(RadazEzuv_Ring& newRing, const RingPlan& plan) {
    ring = &newRing;
    // Parented without keeping its world place, then zeroed, so the slide starts from the part's
    // own origin.
    newRing.gameObject().SetParent(&gameObject(), false);
    newRing.transform().SetLocalPosition(glm::vec3(0.0f));
    newRing.transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Set as the road is built, before this part's first run.
    if (const RadazEzuv_Ball* owner = RadazEzuv_Ball::Instance()) moveMaxValue = owner->maxMoveX;
    moveValue = plan.moveValue;
    PlaceRing();
    isMoveRing = plan.isMoveRing;
    moveDirRight = plan.moveDirRight;
    newRing.Init(plan.type, plan.revealTime);
}

void RadazEzuv_Part::StartPart() {
    if (!ball) ball = RadazEzuv_Ball::Instance();
    // A part without a ring leaves here, so it neither breaks the streak nor ends a flight.
    if (!ring || !ring->ringCenter || !ball || !ball->targetPosition) return;
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    const float d = std::abs(ring->ringCenter->transform().position().x -
                             ball->targetPosition->transform().position().x);
    // With the default limits, 0.05 off takes the ring, 0.15 hits it and 0.3 misses it. Both tests
    // are strict, so exactly distanceTake is no longer a take.
    if (d < distanceTake) {
        if (ball->mr) ring->ChangeMaterial(ball->BallMaterial());
        ring->Take();
        if (controller && controller->state == State::S3_Fly) {
            if (ring->type == RadazEzuv_Ring_Type::Slime) {
                ring->BreakRing2(kBreakRing2Seconds);
            } else {
                if (RadazEzuv_TweenTimeScale* slow = RadazEzuv_TweenTimeScale::Instance()) {
                    slow->PlayTween(kSlowFrom, 1.0f, kSlowSpeed);
                }
                ring->BreakRing3();
            }
        }
        return;
    }
    if (controller) controller->currentStreak = 0;
    if (d < maxDistanceLose) {
        CheckIsFly();
        // A hit loses the attempt only in S1_Jumping; in flight CheckIsFly has just arranged the
        // end of the floating section instead.
        if (controller && controller->state == State::S1_Jumping) controller->GameOver(false);
        return;
    }
    CheckIsFly();
    BreakRing(1.0f);
}

void RadazEzuv_Part::CheckIsFly() {
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    if (!controller || controller->state != State::S3_Fly) return;
    // The state does not change here: the new type makes EndPart ask for S4_EndFly, and full
    // progress marks the ball as done with this part.
    type = RadazEzuv_Part_Type::EndFly;
    if (ball) ball->curPartProgress = 1.0f;
    if (RadazEzuv_RoadGenerator* generator = RadazEzuv_RoadGenerator::Instance()) {
        generator->DestroyAllParts(false);
    }
}

void RadazEzuv_Part::EndPart() {
    // Only marks the part; Update waits for kDestroyDistance.
    isNeedDestroy = true;
    if (RadazEzuv_RoadGenerator* generator = RadazEzuv_RoadGenerator::Instance()) {
        generator->AddPartInDestroyList(*this);
    }
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    if (!controller) return;
    switch (type) {
        case RadazEzuv_Part_Type::JumpToFly:
            controller->ChangeState(State::S2_StartFly);
            break;
        case RadazEzuv_Part_Type::JumpToTarget:
            controller->ChangeState(State::S5_JumpInTarget);
            break;
        case RadazEzuv_Part_Type::EndFly:
            controller->ChangeState(State::S4_EndFly);
            break;
        default:
            break;
    }
}

void RadazEzuv_Part::BreakRing(float forceMultiplier) {
    if (ring) ring->BreakRing(forceMultiplier);
}

}  // namespace slime_road
