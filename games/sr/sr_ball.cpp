/*
 * Runs the ball through an attempt in two layers: a chase point that moves exactly along the road,
 * and the visible ball, which follows it smoothly. Each frame updates sound and trail, moves the
 * chase point according to the controller's state, eases the camera, and then hands over to the
 * next segment when the current one is used up. PreInit puts the chase point back home and Init
 * takes the first segments from the controller. The controller's state decides which kind of
 * movement runs, and the ball changes it itself when a jump lands.
 */
#include "games/sr/sr_ball.h"

#include "core/vibration.h"
#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/tweens.h"
#include "games/road_core/road_looks.h"
#include "games/sr/sr_camera_move_controller.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_part.h"
#include "games/sr/sr_road_generator.h"

namespace sr {

SR_Ball* SR_Ball::Instance() {
    return engine::Instance<SR_Ball>::Get();
}

void SR_Ball::Awake() {
    engine::Instance<SR_Ball>::Set(this);
}

void SR_Ball::Start() {
    // Also colours the ball, since ChangeModel ends in ChangeColor.
    ChangeModel(world().store().GetInt(kModelKey, 0));
}

bool SR_Ball::hopRunning() const {
    return tweenPosition_miniJump && tweenPosition_miniJump->enabled();
}

// ---- an attempt --------------------------------------------------------------------------------

void SR_Ball::PreInit() {
    if (!targetPosition) return;
    // The chase point may still hang on a segment of the last attempt, so it is brought home
    // first. The ball is then set onto it directly, without the smoothing that Move applies.
    targetPosition->SetParent(home.get(), false);
    targetPosition->transform().SetLocalPosition(glm::vec3(0.0f));
    targetPosition->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform().SetPosition(targetPosition->transform().position());
}

void SR_Ball::Init() {
    // A restart in mid-jump or mid-hop starts the next attempt from the ground.
    jumpProgress = 0;
    curPartProgress = 0;
    if (tweenPosition_miniJump) {
        tweenPosition_miniJump->SetEnabled(false);
        // Switching the hop off leaves it at whatever height it had reached, so its start position
        // is put back by hand.
        tweenPosition_miniJump->transform().SetLocalPosition(tweenPosition_miniJump->from);
    }
    // The first request below must pass null, not a segment of the last attempt.
    curPart.reset();
    if (SR_Controller* controller = SR_Controller::Instance()) {
        // The ball starts on the third segment; the two behind it go as it moves on.
        for (int i = 0; i < 3; ++i) {
            SR_Part* next = controller->BallNeedNextPart(curPart.get());
            NextPart(next);
            if (i < 2 && next) next->isNeedDestroy = true;
        }
    }
    if (curPart) PlaceCameraGoal();
    // Jumps the camera to its goal; UpdateCamera would otherwise sweep it across from where the
    // last attempt ended. The goal has to be placed first.
    if (ballCamera && ballCameraTargetPosition) {
        ballCamera->transform().SetPosition(ballCameraTargetPosition->transform().position());
        ballCamera->transform().SetRotation(ballCameraTargetPosition->transform().rotation());
    }
    if (particleHit) particleHit->Clear();
    ModelSetActive(true);
    // A throw begins with this velocity, so it is set anew for each attempt.
    flight_.velocity = jit_vec;
    if (trail) trail->Clear();
}

// Makes a segment the current one, or with null leaves the ball without any. Progress starts at 0
// each time, so what the last segment overshot is dropped.
void SR_Ball::NextPart(SR_Part* part) {
    if (!part) {
        // Detached before the segment is let go, so the chase point no longer depends on it.
        if (targetPosition) road_core::DetachChasePoint(*targetPosition);
        curPart.reset();
        // Only the throw leaves the road on purpose; anywhere else the road ran out under the
        // ball, which would stand still for ever.
        SR_Controller* controller = SR_Controller::Instance();
        if (controller && controller->state != State::S0_None &&
            controller->state != State::S5_JumpInTarget && controller->state != State::S6_End) {
            engine::log::Error("SR_Ball: no segment to go on to; the attempt ends");
            controller->GameOverWithoutOffer();
        }
        return;
    }
    curPart = part;
    part->StartPart();
    if (targetPosition) road_core::AttachChasePoint(*targetPosition, part->gameObject());
    curPartProgress = 0;
    if (part->IsRamp()) core::Vibration::Vibrate(kRampVibrationMs);
}

void SR_Ball::DetachChasePoint() {
    if (targetPosition) road_core::DetachChasePoint(*targetPosition);
}

// ---- each frame --------------------------------------------------------------------------------

void SR_Ball::Update() {
    // Comes before the early return, so sound and trail are also brought up to date while the ball
    // waits and after the end.
    Sounds();
    SR_Controller* controller = SR_Controller::Instance();
    if (!controller || controller->state == State::S0_None || controller->state == State::S6_End) {
        return;
    }
    const float dt = world().time().deltaTime;
    Move(dt);
    UpdateCamera(dt);
    // Read after Move, which may itself have gone on to another segment or to none.
    SR_Part* part = curPart.get();
    if (!part || curPartProgress < 1.0f) return;
    // A ramp ends without asking for the next segment here; in S4_JumpToNext, Move asks for it
    // when the jump lands.
    if (part->IsRamp()) {
        curPartProgress = 0;
        part->EndPart();
        return;
    }
    part->EndPart();
    NextPart(controller->BallNeedNextPart(part));
}

void SR_Ball::Sounds() {
    const SR_Controller* controller = SR_Controller::Instance();
    const State state = controller ? controller->state : State::S0_None;
    const SR_Part* part = curPart.get();
    const SR_Part_Type type = part ? part->type : SR_Part_Type::Basic;
    if (soundBallMove) {
        const bool plays = RollingSoundPlays(part != nullptr, state, type, hopRunning());
        // Play and Stop are called on a change alone, so the sound is not started again each
        // frame.
        if (plays && !soundBallMove->isPlaying()) soundBallMove->Play();
        if (!plays && soundBallMove->isPlaying()) soundBallMove->Stop();
    }
    if (trail) trail->emitting = TrailDrawn(part != nullptr, state, type);
}

// Advances the chase point, then lets the ball follow it. A throw steps a free flight, a road
// moves it within its segment, and a jump works in world space over the ramp.
void SR_Ball::Move(float dt) {
    SR_Controller* controller = SR_Controller::Instance();
    if (!controller || !targetPosition) return;
    engine::Transform& target = targetPosition->transform();
    if (controller->state == State::S5_JumpInTarget) {
        glm::vec3 point = target.position();
        flight_.Step(point, dt);
        target.SetPosition(point);
    } else if (SR_Part* part = curPart.get()) {
        curPartProgress += dt * part->partSpeedProgress;
        const float steer = controller->currentRotationValue * maxMoveX;
        if (controller->state == State::S1_Jumping) {
            // Steering sets the sideways position outright instead of adding to it, so the ball
            // returns to the middle with the control. Just z carries over from the last frame.
            target.SetLocalPosition(ballOffset + glm::vec3(steer, 0.0f, target.localPosition().z));
            glm::vec3 local = target.localPosition();
            // Distance and progress use the same rate, so progress 1 means one part length. At a
            // rate of 4 and a dt of 0.05, both gain a fifth per frame.
            local.z += dt * part->partSpeedProgress * part->partLength;
            target.SetLocalPosition(local);
        } else if (controller->state == State::S4_JumpToNext) {
            const glm::vec3 from = part->transform().position();
            glm::vec3 point =
                from + ballOffset +
                glm::vec3(steer, jumpCurve.Evaluate(jumpProgress), target.position().z - from.z);
            point.z += dt * jumpVector.z * jumpSpeed;
            target.SetPosition(point);
            jumpProgress += dt * jumpSpeed * kJumpProgressRate;
            if (jumpProgress >= 1.0f) {
                jumpProgress = 0;
                curPartProgress = 0;
                NextPart(controller->BallNeedNextPart(part));
                // Checked again because NextPart ends the attempt when it gets no segment, and
                // that must not be turned back into running.
                if (controller->state == State::S4_JumpToNext)
                    controller->state = State::S1_Jumping;
            }
        }
        if (controller->state != State::S6_End) {
            target.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
        if (modelsParent) {
            engine::Transform& model = modelsParent->transform();
            model.SetRotation(
                road_core::TurnToward(model.rotation(), target.rotation(), dt * kModelTurnRate));
        }
    }
    // Outside the branches, so the ball keeps closing in on the chase point even with no current
    // segment.
    transform().SetPosition(
        road_core::Follow(transform().position(), target.position(), followSpeed, dt));
}

// ---- the camera --------------------------------------------------------------------------------

void SR_Ball::PlaceCameraGoal() {
    if (!targetPosition2 || !ballCameraTargetPosition || !targetPosition || !curPart) return;
    // Off a ramp in mid-jump the anchor keeps its height, so the camera rises with the ball.
    road_core::PlaceAnchor(*targetPosition2, *targetPosition,
                           curPart->type != SR_Part_Type::JumpToNext);
    const glm::vec3 at = targetPosition2->transform().position();
    engine::Transform& goal = ballCameraTargetPosition->transform();
    const SR_CameraMoveController* rail = SR_CameraMoveController::Instance();
    // Without a rail the goal falls back to the anchor itself. The position must be set before
    // LookAt, which takes its direction from it.
    goal.SetPosition(rail ? rail->GetCameraPosition(at) : at);
    goal.LookAt(at + glm::vec3(0.0f, kLookAbove, 0.0f));
}

void SR_Ball::UpdateCamera(float dt) {
    // With no segment the goal stays where it was last placed, and the camera goes on easing
    // toward it.
    if (curPart) PlaceCameraGoal();
    if (!ballCamera || !ballCameraTargetPosition) return;
    engine::Transform& camera = ballCamera->transform();
    const engine::Transform& goal = ballCameraTargetPosition->transform();
    // Capped at 1, so a long frame lands on the goal instead of overshooting it.
    const float t = std::min(dt * kCameraTurnRate, 1.0f);
    camera.SetRotation(road_core::TurnToward(camera.rotation(), goal.rotation(), t));
    camera.SetPosition(camera.position() + (goal.position() - camera.position()) * t);
}

// ---- looks -----------------------------------------------------------------------------------

void SR_Ball::ChangeColor(SR_RoadGenerator_Colors c) {
    // Kept even when no material is found, so a later ChangeModel can apply it.
    color = c;
    const SR_RoadGenerator* generator = SR_RoadGenerator::Instance();
    const std::shared_ptr<engine::Material> material =
        generator ? generator->GetMaterialColor(c) : nullptr;
    if (!material) return;
    if (mr) mr->SetSharedMaterial(material);
    // The ball wears the shared material and follows its later changes, while the particles and
    // trail take the colour as it is now. The trail fades to the same colour at zero alpha.
    const glm::vec4 tint = material->GetColor(engine::Material::kColor);
    if (particleHit) particleHit->main.startColor = engine::MinMaxGradient(tint);
    if (trail)
        trail->colorGradient = engine::Gradient(tint, glm::vec4(tint.r, tint.g, tint.b, 0.0f));
}

void SR_Ball::ChangeModel(int index) {
    const int shown = road_core::ChangeModel(models, index, world().store(), kModelKey);
    // A negative result means no model is shown, so renderer and colour stay as they are.
    if (shown < 0) return;
    // A stored model no longer on sale falls back to the first, which then needs its renderer.
    if (const engine::Handle<engine::Object>& model = models[static_cast<size_t>(shown)]) {
        mr = model->GetComponentInChildren<engine::MeshRenderer>(true);
    }
    // The new model wears the ball's colour at once: the Ball rings check the colour shown.
    ChangeColor(color);
}

void SR_Ball::ModelSetActive(bool active) {
    if (modelsParent) modelsParent->SetActive(active);
}

}  // namespace sr
