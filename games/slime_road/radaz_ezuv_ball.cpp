/*
 * Moves the ball by way of a chase point: the point advances in the local space of the current
 * part, and the ball eases after it in the world. PreInit puts point and ball at the start, then
 * Init, which needs a generated road, steps on to the third part. After that Update moves the
 * point and the camera each frame and, once curPartProgress reaches 1, ends the part and asks the
 * controller for the next. Ramps put a charge in between, and TweenSuperJumpEnd finishes the
 * hand-over. The controller's state decides whether the point bounces, floats, flies freely or
 * stands still.
 */
#include "games/slime_road/radaz_ezuv_ball.h"

#include "core/vibration.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/tweens.h"
#include "games/common/blot.h"
#include "games/road_core/road_looks.h"
#include "games/road_core/road_part.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_part.h"
#include "games/slime_road/radaz_ezuv_particle_fly.h"

namespace slime_road {
namespace {

constexpr float kSplatRay = 2.0f;
constexpr float kSplatLift = 0.005f;
constexpr float kSplatScale = 0.2f;
constexpr float kSplatSeconds = 3.0f;
constexpr float kPuffBelow = 0.1f;

// Stops a tween where it stands without its end notification, its object back to its own size.
void StopSilently(const engine::Handle<engine::TweenScale>& tween) {
    if (!tween) return;
    tween->SetEnabled(false);
    // Own size is taken as 1 on each axis. Without this line a tween stopped half way would leave
    // its object squashed or stretched.
    tween->transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

RadazEzuv_Ball* RadazEzuv_Ball::Instance() {
    return engine::Instance<RadazEzuv_Ball>::Get();
}

void RadazEzuv_Ball::Awake() {
    engine::Instance<RadazEzuv_Ball>::Set(this);
}

void RadazEzuv_Ball::Start() {
    ChangeModel(world().store().GetInt(kModelKey, 0));
}

std::shared_ptr<engine::Material> RadazEzuv_Ball::BallMaterial() const {
    return mr ? mr->sharedMaterial() : nullptr;
}

// ---- an attempt --------------------------------------------------------------------------------

void RadazEzuv_Ball::PreInit() {
    if (!targetPosition) return;
    // Takes the point off whatever it rode on in the last attempt, before the controller has the
    // generator start a new road.
    targetPosition->SetParent(home.get(), false);
    targetPosition->transform().SetLocalPosition(glm::vec3(0.0f));
    targetPosition->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The ball jumps to the point instead of easing there, because the controller reads the ball's
    // position next to place the first road.
    transform().SetPosition(targetPosition->transform().position());
}

void RadazEzuv_Ball::Init() {
    // A restart in the middle of a charge must not let the old charge throw the new ball.
    StopSilently(tweenScaleSuperJump);
    StopSilently(tweenScaleSuperJump_Reverse);
    isCharging_ = false;
    // With no current part, the first BallNeedNextPart call below gets null as the old part and so
    // asks for the start of the road.
    curPart.reset();
    jumpProgress = 0;

    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    if (controller) {
        // The ball starts on the third segment; the two behind it go as it moves on.
        for (int i = 0; i < 3; ++i) {
            RadazEzuv_Part* next = controller->BallNeedNextPart(curPart.get());
            NextPart(next);
            if (i < 2 && next) next->isNeedDestroy = true;
        }
    }
    // The camera is set straight on its goal for a new attempt. Only here does the goal take the
    // part's roll; later frames call PlaceCameraGoal without it.
    if (curPart) PlaceCameraGoal(true);
    if (ballCamera && ballCameraTargetPosition) {
        engine::Transform& camera = ballCamera->transform();
        camera.SetPosition(ballCameraTargetPosition->transform().position());
        glm::vec3 euler = ballCameraTargetPosition->transform().eulerAngles();
        euler.x = kCameraPitch;
        camera.SetEulerAngles(euler);
    }
    DestroyBlots();
    if (particleHit) particleHit->Clear();
    ModelSetActive(true);
    // The velocity is put back on each attempt but used only in S5_JumpInTarget, where Move steps
    // the flight instead of riding a part.
    flight_.velocity = jit_vec;
}

// Makes the given part the current one and hangs the chase point on it. A null part means the road
// has run out, which ends the attempt unless the ball is being thrown or the game is over.
void RadazEzuv_Ball::NextPart(RadazEzuv_Part* part) {
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    if (!part) {
        if (targetPosition) road_core::DetachChasePoint(*targetPosition);
        curPart.reset();
        // Only the throw at the target leaves the road; anywhere else the road is broken.
        if (controller && controller->state != State::S5_JumpInTarget &&
            controller->state != State::S6_End) {
            engine::log::Error("RadazEzuv_Ball: no part to go on to; the attempt ends");
            controller->GameOverWithoutOffer();
        }
        return;
    }
    // A bounce counted as finished makes the next jumping step land at once, unless the new part
    // is a jump start or is still being dropped onto; both set the progress back to 0.
    if (curPart && curPart->type == RadazEzuv_Part_Type::EndFly) jumpProgress = 1;
    curPart = part;
    // Before the ring check, which may end a floating section at once (progress 1).
    curPartProgress = 0;
    part->StartPart();
    if (targetPosition) road_core::AttachChasePoint(*targetPosition, part->gameObject());
    if (part->isStartJump) jumpProgress = 0;
}

// ---- each frame
// ----------------------------------------------------------------------------------

void RadazEzuv_Ball::Update() {
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    if (!controller || controller->state == State::S0_None || controller->state == State::S6_End) {
        return;
    }
    const float dt = world().time().deltaTime;
    Move(dt);
    UpdateCamera(dt);
    RadazEzuv_Part* part = curPart.get();
    // At most one part is left per frame, and NextPart resets the progress, so any excess over 1
    // is not carried into the next part.
    if (!part || curPartProgress < 1.0f) return;
    if (part->IsRamp()) {
        // Speed 0 stops the forward travel during the charge, and -100 keeps the progress well
        // under 1, so the hand-over above does not fire again while the charge runs.
        part->partSpeedProgress = 0;
        curPartProgress = -100;
        // The landing squash gives way to the charge, the ball back at its own size first.
        StopSilently(tweenScale);
        isCharging_ = true;
        if (tweenScaleSuperJump) {
            tweenScaleSuperJump->Restart();
        } else {
            // With no charge tween to wait for, the ramp is finished in this same frame.
            TweenSuperJumpEnd();
        }
        return;
    }
    part->EndPart();
    NextPart(controller->BallNeedNextPart(part));
}

void RadazEzuv_Ball::TweenSuperJumpEnd() {
    // Only a charge that is still open may throw the ball. Init clears the flag, and so does the
    // first call here, so a late or repeated end changes nothing.
    if (!isCharging_) return;
    isCharging_ = false;
    if (tweenScaleSuperJump_Reverse) tweenScaleSuperJump_Reverse->Restart();
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    RadazEzuv_Part* ramp = curPart.get();
    if (!controller || !ramp) return;
    // The ramp ends before the next part is requested, so whatever its end does to the state or
    // the road is in place when NextPart runs.
    ramp->EndPart();
    NextPart(controller->BallNeedNextPart(ramp));
}

void RadazEzuv_Ball::Move(float dt) {
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    if (!controller || !targetPosition) return;
    engine::Transform& target = targetPosition->transform();
    if (controller->state == State::S5_JumpInTarget) {
        // The throw works on the world position, since the point no longer advances along a part.
        glm::vec3 point = target.position();
        flight_.Step(point, dt);
        target.SetPosition(point);
    } else if (RadazEzuv_Part* part = curPart.get()) {
        MoveOnPart(*part, dt);
    }
    transform().SetPosition(
        road_core::Follow(transform().position(), target.position(), followSpeed, dt));
}

// Advances the chase point by one frame on its part: height and steering first, then the model's
// turn, then the way forward. Move has already checked the controller and targetPosition, which
// are used here without a test.
void RadazEzuv_Ball::MoveOnPart(RadazEzuv_Part& part, float dt) {
    RadazEzuv_Controller& controller = *RadazEzuv_Controller::Instance();
    engine::Transform& target = targetPosition->transform();
    const float steer = controller.currentRotationValue * maxMoveX;
    curPartProgress += dt * part.partSpeedProgress;
    glm::vec3 local = target.localPosition();

    if (controller.state == State::S1_Jumping) {
        bool dropping = false;
        if (part.type == RadazEzuv_Part_Type::StartJump) {
            // Dropping from a local height of 1.0 to 0.15 at 3 units a second takes about 0.28 s.
            // The bounce waits at 0 meanwhile, while steering already works.
            if (local.y > kHoverHeight) {
                local.x = steer;
                local.y -= kClimbSpeed * dt;
                jumpProgress = 0;
                dropping = true;
            } else {
                // The change is written to the part itself, so from this frame on it bounces like
                // a plain road and never drops the point again.
                part.type = RadazEzuv_Part_Type::Basic;
                ParticleFlySetActive(false);
            }
        }
        if (!dropping) {
            if (part.type == RadazEzuv_Part_Type::Basic) {
                jumpProgress += dt * kBounceRate;
                local.x = steer;
            } else {
                // x is left alone here, so steering does not move the ball sideways on a ramp's
                // bounce.
                jumpProgress += dt * kRampBounceRate;
            }
            local.y = jumpCurve.Evaluate(jumpProgress) * jumpHeight;
        }
        target.SetLocalPosition(local);
        if (!dropping && jumpProgress >= 1.0f) {
            jumpProgress = 0;
            Land();
        }
    }

    // The point stays aligned with its parent, and the visible model turns gradually towards that
    // direction, which smooths the change between parts.
    target.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    if (modelsParent) {
        engine::Transform& model = modelsParent->transform();
        model.SetRotation(
            road_core::TurnToward(model.rotation(), target.rotation(), dt * kModelTurnRate));
    }

    local = target.localPosition();
    if (controller.state == State::S3_Fly) {
        local.x = steer;
        // The last step may pass the hover height slightly: at 60 frames a second one step is
        // 0.05. The height is not corrected afterwards.
        if (local.y < kHoverHeight) local.y += kClimbSpeed * dt;
    }
    // Uses the same step as curPartProgress, so progress 0 to 1 covers exactly one partLength: at
    // speed 2 and length 3, half a second adds 1 to the progress and 3 to z.
    local.z += dt * part.partSpeedProgress * part.partLength;
    target.SetLocalPosition(local);
}

void RadazEzuv_Ball::Land() {
    // Bounces go on during a ramp's charge, and a squash started then would compete with the
    // charge for the ball's size.
    if (tweenScale && !(tweenScaleSuperJump && tweenScaleSuperJump->enabled())) {
        tweenScale->Restart();
    }
    InstantiateBlot();
    if (particleHit) {
        particleHit->transform().SetPosition(transform().position() -
                                             glm::vec3(0.0f, kPuffBelow, 0.0f));
        particleHit->Play();
    }
    ParticleFlySetActive(false);
    core::Vibration::Vibrate(timeVibrationMS);
}

// ---- the camera --------------------------------------------------------------------------------

void RadazEzuv_Ball::PlaceCameraGoal(bool withRoll) {
    if (!targetPosition2 || !ballCameraTargetPosition || !targetPosition || !curPart) return;
    road_core::PlaceAnchor(*targetPosition2, *targetPosition, true);
    const engine::Transform& anchor = targetPosition2->transform();
    const glm::vec3 at = anchor.position();
    const glm::vec3 behind = at - kCameraBehind * anchor.forward();
    // The roll placement measures height from the part's origin, the usual one from the anchor.
    // With an anchor at y 2 and the default cameraPos the goal sits at 3.4.
    const float height = withRoll ? curPart->transform().position().y : at.y;
    engine::Transform& goal = ballCameraTargetPosition->transform();
    goal.SetPosition(glm::vec3(behind.x, height + cameraPos.y, behind.z));
    goal.LookAt(at);
    if (withRoll) {
        glm::vec3 euler = goal.eulerAngles();
        euler.z = curPart->transform().eulerAngles().z;
        goal.SetEulerAngles(euler);
    }
}

void RadazEzuv_Ball::UpdateCamera(float dt) {
    // Once the ball has left the road the goal stays where it was last placed, and the camera goes
    // on easing towards it.
    if (curPart) PlaceCameraGoal(false);
    if (!ballCamera || !ballCameraTargetPosition) return;
    engine::Transform& camera = ballCamera->transform();
    const engine::Transform& goal = ballCameraTargetPosition->transform();
    camera.SetRotation(road_core::TurnToward(camera.rotation(), goal.rotation(), dt));
    glm::vec3 euler = camera.eulerAngles();
    // Set after the turn, so the goal's LookAt contributes yaw and roll but never the pitch.
    euler.x = kCameraPitch;
    camera.SetEulerAngles(euler);
    const glm::vec3 gap = goal.position() - camera.position();
    // Each axis closes its own share of the gap: with dt 0.1 and the default speeds, 40% in x, 30%
    // in y and 10% in z.
    camera.SetPosition(camera.position() + gap * dt * cameraFollowSpeeds);
}

// ---- looks -----------------------------------------------------------------------------------

void RadazEzuv_Ball::ParticleFlySetActive(bool active) {
    isParticleFly = active;
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    // Reads the controller's state, so ChangeState must store the new state before it calls this.
    const bool slow = controller && controller->state == State::S5_JumpInTarget;
    if (RadazEzuv_ParticleFly* trail = RadazEzuv_ParticleFly::Instance()) {
        trail->ParticleFlySetActive(active, slow);
    }
}

void RadazEzuv_Ball::InstantiateBlot() {
    if (splatTemplate.empty() || !targetPosition) return;
    // Starting 1 above the point with a ray of 2 finds surfaces from 1 above to 1 below it. With
    // no hit, no splat is made.
    const glm::vec3 from = targetPosition->transform().position() + glm::vec3(0.0f, 1.0f, 0.0f);
    const std::optional<engine::RaycastHit> hit =
        engine::Physics3D::Of(world()).Raycast(from, glm::vec3(0.0f, -1.0f, 0.0f), kSplatRay,
                                               raycastLayerMask, engine::QueryTriggers::Ignore);
    if (!hit) return;
    if (!blotsParent) {
        blotsParent = world().CreateObject("BlotsParent", home.get());
    }
    engine::Object* splat = world().Instantiate(splatTemplate, blotsParent.get());
    if (!splat) return;
    // The small lift keeps the splat out of the road's own plane, where the two surfaces would
    // flicker.
    splat->transform().SetPosition(hit->point + glm::vec3(0.0f, kSplatLift, 0.0f));
    splat->transform().SetRotation(
        glm::quat(glm::vec3(0.0f, 1.0f, 0.0f), glm::normalize(hit->normal)));
    splat->transform().SetLocalScale(glm::vec3(kSplatScale));
    if (auto* blot = splat->GetComponent<minigame::Blot>()) {
        blot->ChangeColor(color_);
        blot->timeDestroy = kSplatSeconds;
    }
    blots.emplace_back(splat);
    // Drops handles whose splat is already gone, so the list does not grow with every landing of a
    // long run.
    std::erase_if(blots, [](const engine::Handle<engine::Object>& b) { return !b; });
}

void RadazEzuv_Ball::DestroyBlots() {
    for (const engine::Handle<engine::Object>& splat : blots) {
        if (splat) world().Destroy(splat.get());
    }
    blots.clear();
}

void RadazEzuv_Ball::ModelSetActive(bool active) {
    if (modelsParent) modelsParent->SetActive(active);
}

void RadazEzuv_Ball::SetColor(const glm::vec4& color) {
    // Kept for the splats, which take the colour at the moment of landing.
    color_ = color;
    // Every model shares the ball's material, so the colour holds whichever is shown (and before
    // the first is chosen).
    for (const engine::Handle<engine::Object>& model : models) {
        auto* renderer =
            model ? model->GetComponentInChildren<engine::MeshRenderer>(true) : nullptr;
        if (renderer && renderer->sharedMaterial()) {
            renderer->sharedMaterial()->SetColor(engine::Material::kColor, color);
        }
    }
    if (particleHit) particleHit->main.startColor = engine::MinMaxGradient(color);
}

void RadazEzuv_Ball::ChangeModel(int index) {
    const int shown = road_core::ChangeModel(models, index, world().store(), kModelKey);
    // A negative result means no model was chosen, and mr keeps its renderer. Otherwise mr follows
    // the shown model, and BallMaterial reads through it.
    if (shown < 0) return;
    if (const engine::Handle<engine::Object>& model = models[static_cast<size_t>(shown)]) {
        mr = model->GetComponentInChildren<engine::MeshRenderer>(true);
    }
}

}  // namespace slime_road
