/*
 * Paints and turns the disk hit by hit and carries it between stations. The controller calls
 * OnShoot for a hit, which paints the current segment, raises the count and turns the disk by one
 * segment; the count goes back to the controller through SetCountColored, so the bar follows.
 * After a finished disk, MoveToNextDiskRoutine collapses the segments, jumps to the station at the
 * controller's current index and runs Init, whose appear tweens lead to EndLastTweenScaleStart and
 * so back to shooting. The controller must therefore raise its index before it asks for the move.
 */
#include "games/paint_pop/paint_pop_disk.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/tweens.h"
#include "games/paint_pop/paint_pop_colors_controller.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_empty_disk.h"
#include "games/paint_pop/paint_pop_level_controller.h"
#include "games/paint_pop/paint_pop_outside.h"
#include "games/paint_pop/paint_pop_part.h"
#include "games/paint_pop/paint_pop_particle_list.h"

namespace paint_pop {
namespace {

constexpr int kSplashParticles = 40;
// How far out from the disk's middle the paint lands on the segment facing the slime.
constexpr float kSplashRadius = 0.55f;
// The three waits of MoveToNextDiskRoutine in game seconds: before the collapse, before the jump
// to the new station, and until the move sound is cut. Together they make 1.0 s.
constexpr float kBeforeCollapse = 0.5f;
constexpr float kCollapse = 0.3f;
constexpr float kAfterAppear = 0.2f;
// A segment starts at full height but a tenth of its width and no depth, and grows from there to
// full scale.
const glm::vec3 kAppearFrom{0.1f, 1.0f, 0.0f};

engine::Object* Turned(const engine::Handle<engine::TweenRotation>& tween) {
    return tween ? &tween->gameObject() : nullptr;
}

}  // namespace

void PaintPop_Disk::Awake() {
    startPosition = transform().position();
    // Turns are added to this rotation, and Reset and Init return to it.
    if (engine::Object* turned = Turned(tweenRot))
        startRotation = turned->transform().localRotation();
    // The default of maxIndex stands only when no segments were wired.
    if (!parts.empty()) maxIndex = static_cast<int>(parts.size());
}

void PaintPop_Disk::SetCountColored(int count) {
    // Written before the controller is told, because UpdateProgressBarUI reads it back through
    // countColored().
    countColored_ = count;
    if (PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get()) {
        controller->UpdateProgressBarUI();
    }
}

void PaintPop_Disk::Reset() {
    transform().SetPosition(startPosition);
    if (engine::Object* turned = Turned(tweenRot)) {
        turned->transform().SetLocalRotation(startRotation);
    }
    // Cleared together with the rotation; a leftover target would make the next hit turn through
    // the old disk's degrees as well.
    turnTarget_ = 0;
}

void PaintPop_Disk::Init() {
    SetCountColored(0);
    curPartIndex = 0;
    // Stopped before the rotation is put back, as a running tween would write over it.
    if (tweenRot) tweenRot->SetEnabled(false);
    if (PaintPop_ColorsController* colors = engine::Instance<PaintPop_ColorsController>::Get();
        colors && colors->basic_BlackWhite.size() >= 2) {
        for (size_t i = 0; i < parts.size(); ++i) {
            if (parts[i] && parts[i]->mr) {
                // Segments alternate between the two unpainted materials: 0, 2 and 4 take the
                // first, 1, 3 and 5 the second.
                parts[i]->mr->SetSharedMaterial(colors->basic_BlackWhite[i % 2]);
            }
        }
    }
    if (engine::Object* turned = Turned(tweenRot)) {
        turned->transform().SetLocalRotation(startRotation);
    }
    turnTarget_ = 0;
    // Start scale, length and delay have to be in place before the tweens are rewound and played.
    Recalculate_TweensScaleStart();
    PlayTweensScale(false);
    ShowCurrentStation();
}

void PaintPop_Disk::ShowCurrentStation() {
    const PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get();
    const PaintPop_LevelController* level = engine::Instance<PaintPop_LevelController>::Get();
    if (!controller || !level) return;
    const int index = controller->curDiskIndex();
    // Past the last station nothing changes, and curEmptyDisk keeps the station it had.
    if (index < 0 || index >= static_cast<int>(level->emptydisks.size())) return;
    curEmptyDisk = level->emptydisks[static_cast<size_t>(index)];
    if (!curEmptyDisk) return;
    curEmptyDisk->WallSetActive(true);
    wallsRotation = curEmptyDisk->GetAllWallsRotation();
}

void PaintPop_Disk::OnShoot() {
    if (parts.empty()) return;
    curPartIndex = std::clamp(curPartIndex, 0, static_cast<int>(parts.size()) - 1);
    PaintPop_Part* part = parts[static_cast<size_t>(curPartIndex)].get();
    if (PaintPop_ParticleList* splashes = engine::Instance<PaintPop_ParticleList>::Get()) {
        tempParticle = splashes->GetParticle();
    }
    // The segment is painted before the splash is emitted, because the splash takes its colour
    // from the material the segment then shows.
    if (PaintPop_ColorsController* colors = engine::Instance<PaintPop_ColorsController>::Get();
        colors && part) {
        colors->ChangeMaterial_Part(*part);
    }
    if (tempParticle && part && part->mr) {
        const engine::Material* paint = part->mr->renderedMaterial();
        if (paint) {
            tempParticle->main.startColor =
                engine::MinMaxGradient(paint->GetColor(engine::Material::kColor));
        }
        // The offset is in world axes and does not turn with the disk, so the splash stays on the
        // side the slime shoots from.
        tempParticle->transform().SetPosition(transform().position() +
                                              glm::vec3(0.0f, 0.02f, -kSplashRadius));
        tempParticle->Emit(kSplashParticles);
    }
    if (part) part->ActivateTweenHit();
    SetCountColored(countColored_ + 1);
    ++curPartIndex;
    // The segment index wraps apart from the painted count. If a rainbow attack clears the count
    // after 20 hits, painting goes on at index 20, passes from 35 to 0 and finishes at 19.
    if (curPartIndex >= maxIndex) curPartIndex = 0;
    TurnOneSegment();
    if (!soundsHit.empty()) {
        outside::PlaySound(soundsHit[static_cast<size_t>(curSoundHitClipIndex) % soundsHit.size()]);
        // The clips play in turn, so three clips give 0, 1, 2, 0.
        curSoundHitClipIndex = (curSoundHitClipIndex + 1) % static_cast<int>(soundsHit.size());
    }
}

void PaintPop_Disk::TurnOneSegment() {
    if (!tweenRot || maxIndex <= 0) return;
    const float angle = 360.0f / static_cast<float>(maxIndex);
    // Each hit turns on from where the disk is now toward the sum of all the hits' turns, so
    // quick hits never lose a turn to a tween restarted half way.
    const float now = tweenRot->enabled() ? tweenRot->from.y + (tweenRot->to.y - tweenRot->from.y) *
                                                                   tweenRot->factor()
                                          : turnTarget_;
    // Not wrapped at 360, since a smaller target would make the tween run backwards; with 36
    // segments the hits aim at 10, 20, 30 and so on up to 360 and beyond.
    turnTarget_ += angle;
    const glm::vec3 start = engine::ToEulerDegrees(startRotation);
    tweenRot->from = start + glm::vec3(0.0f, now, 0.0f);
    tweenRot->to = start + glm::vec3(0.0f, turnTarget_, 0.0f);
    // Always the time of one segment, however far the disk lags: 10 degrees at 0.02 s each give
    // 0.2 s, longer than the default 0.1 s between shots, so turns do overlap.
    tweenRot->duration = rotationSpeed * angle;
    tweenRot->Restart();
}

void PaintPop_Disk::MoveToNextPoint() {
    StartRoutine(MoveToNextDiskRoutine(), "MoveToNextDisk");
}

engine::Routine PaintPop_Disk::MoveToNextDiskRoutine() {
    PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get();
    if (controller && controller->soundMoveToDisk) controller->soundMoveToDisk->Play();
    curPartIndex = 0;
    SetCountColored(0);
    // The station just finished goes, so its rings never stand in the next one's line of fire.
    if (curEmptyDisk) curEmptyDisk->WallSetActive(false);
    co_await engine::WaitSeconds{kBeforeCollapse};
    // Only rewinds the tweens, which puts the segments at their small starting scale until Init
    // plays them again.
    PlayTweensScale(true);
    co_await engine::WaitSeconds{kCollapse};
    // Makes curEmptyDisk the new station, whose position the disk takes next.
    ShowCurrentStation();
    if (curEmptyDisk) transform().SetPosition(curEmptyDisk->transform().position());
    Init();
    co_await engine::WaitSeconds{kAfterAppear};
    if (controller && controller->soundMoveToDisk) controller->soundMoveToDisk->Stop();
}

void PaintPop_Disk::PlayTweensScale(bool isOnlyReset) {
    if (!isOnlyReset) {
        if (PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get();
            controller && controller->soundDiskCreated) {
            controller->soundDiskCreated->Play();
        }
    }
    for (const engine::Handle<PaintPop_Part>& part : parts) {
        if (!part || !part->tweenScaleStart) continue;
        part->tweenScaleStart->ResetToBeginning();
        if (!isOnlyReset) part->tweenScaleStart->PlayForward();
    }
}

void PaintPop_Disk::EndLastTweenScaleStart() {
    PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get();
    if (!controller) return;
    const PaintPop_Controller_State state = controller->state;
    // In any other state a late tween is ignored, so a segment finishing its appearance cannot
    // restart an attempt that is already over.
    if (state == PaintPop_Controller_State::S0_BeforeStart ||
        state == PaintPop_Controller_State::S2_GoToNextDisk) {
        controller->ChangeState(PaintPop_Controller_State::S1_Game);
    }
}

void PaintPop_Disk::Recalculate_TweensScaleStart() {
    for (size_t i = 0; i < parts.size(); ++i) {
        engine::TweenScale* appear = parts[i] ? parts[i]->tweenScaleStart.get() : nullptr;
        if (!appear) continue;
        appear->ignoreTimeScale = false;
        appear->duration = tss_duration;
        appear->from = kAppearFrom;
        appear->to = glm::vec3(1.0f);
        // Segments appear one after another: with 36 of them and the default times the last starts
        // after 0.7 s and is done at 0.8 s.
        appear->delay = tss_delay * static_cast<float>(i);
    }
}

}  // namespace paint_pop
