/*
 * Drives the slime through a level. Shoot sends off a pooled bullet, then starts a delayed routine
 * that tells the controller how the shot went: a Basic shot casts rays against the walls, any
 * other mode skips them. Each shot also shrinks the slime by an amount that Init works out from
 * the disk and segment counts, so those have to be set first. Update writes two wobble blend
 * shapes while the squash uses a third, so they do not overwrite each other.
 */
#include "games/paint_pop/paint_pop_player.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/tweens.h"
#include "games/paint_pop/paint_pop_bullet.h"
#include "games/paint_pop/paint_pop_colors_controller.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_level_controller.h"
#include "games/paint_pop/paint_pop_rules.h"

namespace paint_pop {
namespace {

constexpr size_t kWobbleLean = 0;
constexpr size_t kWobbleBreath = 1;
constexpr size_t kSquash = 2;

PaintPop_Controller* Controller() {
    return engine::Instance<PaintPop_Controller>::Get();
}

}  // namespace

void PaintPop_Player::Awake() {
    engine::Instance<PaintPop_Player>::Set(this);
    resetPosition = transform().localPosition();
}

void PaintPop_Player::Update() {
    if (!slimeSMR) return;
    const double time = world().time().time;
    slimeSMR->SetBlendShapeWeight(kWobbleLean, WobbleWeight(random0, time));
    slimeSMR->SetBlendShapeWeight(kWobbleBreath, WobbleWeight(random1, time));
}

void PaintPop_Player::Init() {
    const PaintPop_Controller* controller = Controller();
    const int disks = controller ? controller->countDisksInLevel : 0;
    const int segments = controller && controller->disk ? controller->disk->maxIndex : 0;
    decreaseScaleDelta = ShrinkPerShot(disks, segments);
    // Two separate phases keep lean and breath from moving in step. They come from the effects
    // stream, not the one the level layout draws from.
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    random0 = random.Range(0.0f, 100.0f);
    random1 = random.Range(0.0f, 100.0f);
    if (slimeSMR) slimeSMR->SetBlendShapeWeight(kSquash, blendShape2_min);
}

void PaintPop_Player::Reset() {
    transform().SetLocalPosition(resetPosition);
    // A move still under way would carry the slime off from the position just set.
    if (tweenPos) tweenPos->SetEnabled(false);
    if (tweenScaleSlime && slime) {
        // Growing back starts from whatever size the shots have left.
        tweenScaleSlime->from = slime->transform().localScale();
        tweenScaleSlime->Restart();
    }
}

void PaintPop_Player::Shoot() {
    PaintPop_Controller* controller = Controller();
    PaintPop_BulletsController* pool = engine::Instance<PaintPop_BulletsController>::Get();
    PaintPop_Bullet* bullet = pool ? pool->GetBullet() : nullptr;
    // Kept by value for the routines, which compare it with the mode when they wake. A missing
    // controller counts as Basic.
    const PaintPop_Controller_Mode mode =
        controller ? controller->mode : PaintPop_Controller_Mode::Basic;
    if (bullet && bulletPoint) {
        bullet->gameObject().SetParent(bulletPoint.get(), false);
        bullet->transform().SetLocalPosition(glm::vec3(0.0f));
        bullet->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (PaintPop_ColorsController* colors = engine::Instance<PaintPop_ColorsController>::Get())
            colors->ChangeMaterial_Bullet(*bullet);
        bullet->type = mode;
        bullet->Shoot();
    }
    // Reached without a bullet too: the shot is still counted, followed up and paid for in size.
    ++shotsFired_;
    if (mode == PaintPop_Controller_Mode::Basic) {
        StartRoutine(WallProbe(mode));
    } else {
        StartRoutine(RainbowShot(mode));
    }
    StartRoutine(BlandShapes_Shoot_Cor());
    DecreaseScale();
}

bool PaintPop_Player::ProbeHits(const glm::vec3& direction) {
    ++probeRays_;
    const glm::vec3 origin =
        bulletPoint ? bulletPoint->transform().position() : transform().position();
    return engine::Physics3D::Of(world())
        .Raycast(origin, direction, kProbeDistance, raycastLayerMask)
        .has_value();
}

// The controller is looked up after the wait, because state and mode may have changed meanwhile.
// Losing directions are tried first and one hit ends the probe, so a lost shot reports neither
// Near nor Ok. Each near direction that hits is reported, and Ok still follows: two near hits give
// Near, Near, Ok.
engine::Routine PaintPop_Player::WallProbe(PaintPop_Controller_Mode shotMode) {
    co_await engine::WaitSeconds{raycastDelay};
    PaintPop_Controller* controller = Controller();
    if (!controller || controller->state != PaintPop_Controller_State::S1_Game ||
        controller->mode != shotMode) {
        co_return;
    }
    for (const glm::vec3& direction : raycastVectorsLose) {
        if (ProbeHits(direction)) {
            controller->OnRaycast_Lose();
            co_return;
        }
    }
    for (const glm::vec3& direction : raycastVectorsNear) {
        if (ProbeHits(direction)) controller->OnRaycast_Near();
    }
    controller->OnRaycast_Ok();
}

engine::Routine PaintPop_Player::RainbowShot(PaintPop_Controller_Mode shotMode) {
    co_await engine::WaitSeconds{raycastDelay};
    PaintPop_Controller* controller = Controller();
    if (!controller) co_return;
    // One more frame is allowed for the state to return to S1_Game; after that the shot is
    // dropped.
    if (controller->state != PaintPop_Controller_State::S1_Game) co_await engine::WaitNextFrame{};
    // A blob still in flight when the disk was finished or the level won paints nothing.
    if (controller->mode == shotMode && controller->state == PaintPop_Controller_State::S1_Game) {
        controller->OnRaycast_Ok();
    }
}

// With a minimum of 10 and frames of 0.03 s each step is 6: the weight climbs 16, 22, 28, 34,
// stops there as it is past the peak of 30, and comes back down at the same speed.
engine::Routine PaintPop_Player::BlandShapes_Shoot_Cor() {
    // Shots during a squash do not stack.
    if (!slimeSMR || slimeSMR->GetBlendShapeWeight(kSquash) != blendShape2_min) co_return;
    float weight = blendShape2_min;
    while (weight <= kSquashPeak) {
        weight += kSquashSpeed * world().time().deltaTime;
        slimeSMR->SetBlendShapeWeight(kSquash, weight);
        co_await engine::WaitNextFrame{};
    }
    while (weight >= blendShape2_min) {
        weight -= kSquashSpeed * world().time().deltaTime;
        // A long frame can take the weight below zero, hence the floor.
        slimeSMR->SetBlendShapeWeight(kSquash, std::max(weight, 0.0f));
        co_await engine::WaitNextFrame{};
    }
    // The last step ends below the minimum. Writing the exact value back lets the equality test at
    // the top pass for the next shot.
    slimeSMR->SetBlendShapeWeight(kSquash, blendShape2_min);
}

void PaintPop_Player::DecreaseScale() {
    if (!slime) return;
    const float scale = ShrunkScale(slime->transform().localScale().x, decreaseScaleDelta);
    slime->transform().SetLocalScale(glm::vec3(scale));
}

// The step has to equal the gap between stations, so it is read from the level controller; the
// fallbacks match that class's defaults.
void PaintPop_Player::MoveToNextDisk() {
    if (!tweenPos) return;
    const PaintPop_LevelController* level = engine::Instance<PaintPop_LevelController>::Get();
    const float distance = level ? level->DISTANCE_BETWEEN_DISKS : 3.0f;
    tweenPos->from = transform().localPosition();
    tweenPos->to = tweenPos->from + glm::vec3(0.0f, 0.0f, 1.0f) * distance;
    tweenPos->duration = level ? level->TIME_MOVE_TO_DISK : 2.0f;
    tweenPos->Restart();
}

// An index outside the list becomes skin 0. With an empty list the index is remembered as given
// and no material changes.
void PaintPop_Player::SetSlimeMaterial(int num, bool isReInitColorController) {
    const int count = static_cast<int>(slimeMaterials.size());
    if (count > 0 && (num < 0 || num >= count)) {
        engine::log::Warning("PaintPop_Player: there is no skin " + std::to_string(num) +
                             "; wearing skin 0");
        num = 0;
    }
    curSlimeMaterialIndex = num;
    if (count > 0) SetSlimeMaterial(slimeMaterials[static_cast<size_t>(num)]);
    if (!isReInitColorController) return;
    const PaintPop_Controller* controller = Controller();
    PaintPop_ColorsController* colors = engine::Instance<PaintPop_ColorsController>::Get();
    if (controller && colors) colors->Init(controller->currentLevel - 1, true);
}

// Leaves curSlimeMaterialIndex alone, so ResetSlimeMaterial can bring back the chosen skin after a
// material put on directly.
void PaintPop_Player::SetSlimeMaterial(const std::shared_ptr<engine::Material>& material) {
    if (slimeSMR && material) slimeSMR->SetSharedMaterial(material);
}

void PaintPop_Player::ResetSlimeMaterial() {
    SetSlimeMaterial(curSlimeMaterialIndex, false);
}

}  // namespace paint_pop
