/*
 * Turns pointer input into physics lines, one stroke at a time. While drawing is enabled, Update
 * follows a stroke: a press creates an empty curve object, movement adds points, and each point
 * after the first adds a box segment and spends ink. Release, the top strip or empty ink ends the
 * stroke, which then becomes a dynamic body or hands its segments to a line it touches. The stroke
 * in progress lives in curCurve, curColl, curPoints and boxColliders, and a set curCurve is what
 * counts as drawing. ResetDraw clears all of this and refills the ink.
 */
#include "games/glass/hg_draw.h"

#include <glm/geometric.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_router.h"
#include "games/glass/glass_rules.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_mel.h"

namespace glass {
namespace {

glm::quat TurnAboutViewAxis(float degrees) {
    return engine::FromEulerDegrees(glm::vec3(0.0f, 0.0f, degrees));
}

}  // namespace

void HG_Draw::Awake() {
    engine::Instance<HG_Draw>::Set(this);
    SetColor(world().store().GetInt(kPaletteKey, 0));
}

void HG_Draw::Start() {
    ResetDraw();
}

void HG_Draw::Update() {
    if (isDrawEnabled) {
        // UpdateDraw is also what pauses the sound, so once drawing is disabled the other branch
        // has to silence it.
        UpdateDraw();
    } else if (soundMel && soundMel->isPlaying()) {
        soundMel->Stop();
    }
}

void HG_Draw::DrawSetEnable(bool isEnable) {
    isDrawEnabled = isEnable;
    // Zero stands for "no previous position"; UpdateDraw then tries a point even if the pointer
    // has not moved.
    if (!isEnable) oldMouse = glm::vec2(0.0f);
}

void HG_Draw::ResetDraw() {
    isDrawEnabled = true;
    SetPenActive(false);
    SetActiveGrayLine(false);
    curDistance = maxDistance;
    UpdateDistance();
    // The list also holds a stroke still in progress, because NewCurve registers it at once, so
    // this loop removes that one too.
    for (engine::Handle<engine::Object>& curve : curves) {
        if (curve) world().Destroy(curve.get());
    }
    curves.clear();
    curCurve = {};
    curColl = {};
    boxColliders.clear();
    curPoints.clear();
}

void HG_Draw::SetColor(int index) {
    if (colorsPresets.empty()) return;
    const int valid = ValidIndexOr0(index, static_cast<int>(colorsPresets.size()));
    if (valid != index) {
        engine::log::Error("HG_Draw: there is no line palette " + std::to_string(index) +
                           "; using palette 0");
    }
    // An empty palette leaves the previous colours in use.
    if (colorsPresets[static_cast<size_t>(valid)].colors.empty()) return;
    curColors = colorsPresets[static_cast<size_t>(valid)].colors;
}

void HG_Draw::UpdateDraw() {
    const engine::Input& input = world().input();
    mouse = ScreenToWorld(input.mousePosition(), glm::vec2(world().screenSize()), worldSize);

    // The sound is reconsidered only on every 20th frame, so a brief stop of the pointer does not
    // chop it.
    if (soundMel && world().time().frameCount % 20 == 0) {
        if (mouse == oldMouse || !input.GetMouseButton(0) || !isDrawing()) {
            soundMel->Pause();
        } else if (!soundMel->isPlaying()) {
            soundMel->Play();
        }
    }

    // Entering the top strip finishes the line as a release would. EndCurve returns at once when
    // nothing is being drawn, so calling it every frame here is harmless.
    if (IsInTopStrip(mouse.y, worldSize.y / 2)) {
        EndCurve();
    } else if (input.GetMouseButtonDown(0)) {
        // A press on a button is the button's, not the start of a line.
        pressTakenByUi_ = engine::IsTouchTakenByUI(world(), 0);
        // Without a new curve isDrawing stays false, so the rest of a stroke that began on a
        // button is ignored.
        if (!pressTakenByUi_) NewCurve();
    } else if (input.GetMouseButtonUp(0)) {
        EndCurve();
    } else if (input.GetMouseButton(0) && isDrawing()) {
        UpdatePen(mouse, glm::distance(mouse, oldMouse));
        if (mouse != oldMouse || oldMouse == glm::vec2(0.0f)) TryAddNewPoint(mouse);
    }
    oldMouse = mouse;
}

void HG_Draw::UpdatePen(glm::vec2 newPos, float deltaRotation) {
    if (!pen) return;
    const glm::vec3 at = pen->transform().position();
    pen->transform().SetPosition(glm::vec3(newPos, at.z));
    // The angle is derived from the distance travelled, not from time, so the pen rests when the
    // pointer does.
    tempRotation += deltaRotation;
    pen->transform().SetRotation(TurnAboutViewAxis(PenAngleDegrees(tempRotation)));
}

void HG_Draw::NewCurve() {
    if (curDistance <= 0) return;
    curPoints.clear();
    engine::Object* curve = world().Instantiate(curveTemplate, curvesParent.get());
    if (!curve) return;
    curCurve = curve;
    curves.push_back(curve);
    curColl = curve->GetComponent<engine::CompositeCollider2D>();
    boxColliders.clear();
}

void HG_Draw::TryAddNewPoint(glm::vec2 vec) {
    if (curPoints.empty()) {
        // A line cannot start inside an obstacle.
        if (engine::Physics2D::Of(world()).OverlapPoint(vec, raycastMask)) return;
        // The first point only anchors the line: it creates no box and costs no ink.
        curPoints.push_back(vec);
        SetPenActive(true);
        UpdatePen(vec, 0.0f);
        return;
    }
    const glm::vec2 last = curPoints.back();
    // The last point stays put on rejection, so slow movement adds up until the gap is long
    // enough. A blocked segment likewise leaves it, and the line resumes from there once the way
    // is clear.
    if (glm::distance(last, vec) < kMinSegmentLength) return;
    if (CheckGrayLine(last, vec)) return;
    Add2DCollider(last, vec);
    curPoints.push_back(vec);
    // Spending comes last because it may end the line at once, and EndCurve needs the final box
    // and point in place.
    ReduceDistance(glm::distance(last, vec));
}

bool HG_Draw::CheckGrayLine(glm::vec2 v1, glm::vec2 v2) {
    for (const Ray2& ray : ClearanceRays(v1, v2)) {
        // RayCast lengthens its ray by kRayOvershoot, so that much is taken off first and the cast
        // covers just ray.distance.
        if (RayCast(ray.origin, ray.origin + ray.direction * (ray.distance - kRayOvershoot))) {
            UpdateGrayLine(v1, v2);
            return true;
        }
    }
    SetActiveGrayLine(false);
    return false;
}

void HG_Draw::SetActiveGrayLine(bool active) {
    if (grayLine) grayLine->SetActive(active);
}

void HG_Draw::UpdateGrayLine(glm::vec2 v1, glm::vec2 v2) {
    if (!grayLine) return;
    SetActiveGrayLine(true);
    const SegmentPose pose = SegmentPoseOf(v1, v2);
    engine::Transform& t = grayLine->transform();
    t.SetPosition(glm::vec3(pose.center, t.position().z));
    t.SetLocalScale(glm::vec3(glm::distance(v1, v2), kLineThickness, 1.0f));
    t.SetRotation(TurnAboutViewAxis(pose.angleDegrees));
}

bool HG_Draw::RayCast(glm::vec2 v1, glm::vec2 v2) {
    const glm::vec2 along = v2 - v1;
    const float length = glm::length(along);
    // Equal points have no direction, and dividing by a zero length would spoil the ray. This path
    // leaves hit_ as it was, so hit_ may be read only after a true result.
    if (length <= 0) return false;
    hit_ = engine::Physics2D::Of(world()).Raycast(v1, along / length, length + kRayOvershoot,
                                                  raycastMask);
    return hit_.has_value();
}

void HG_Draw::Add2DCollider(glm::vec2 v1, glm::vec2 v2) {
    if (!curCurve) return;
    engine::Object* segment = world().Instantiate(segmentTemplate, curCurve.get());
    if (!segment) return;
    const SegmentPose pose = SegmentPoseOf(v1, v2);
    segment->transform().SetPosition(glm::vec3(pose.center, 0.0f));
    segment->transform().SetRotation(TurnAboutViewAxis(pose.angleDegrees));
    segment->transform().SetLocalScale(glm::vec3(pose.scale, 1.0f));
    if (HG_Mel* mel = segment->GetComponent<HG_Mel>()) {
        mel->FitJoints(pose.scale);
        mel->Init(GetNextColor());
    }
    boxColliders.push_back(segment);
}

void HG_Draw::ActivateCollider() {
    if (!curCurve || !curColl) return;
    auto* body = curCurve->GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    curColl->SetIsTrigger(false);
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    // The boxes must be part of the body's geometry before its centre of mass is read.
    curColl->GenerateGeometry();

    // The line object moves to the body's centre of mass, so it turns about its true centre.
    const glm::vec2 center = body->worldCenterOfMass();
    std::vector<engine::Object*> segments;
    // The children are copied first, since reparenting changes the list being walked.
    for (size_t i = 0; i < curCurve->childCount(); ++i) segments.push_back(curCurve->child(i));
    for (engine::Object* segment : segments) segment->SetParent(curvesParent.get(), true);
    const glm::vec3 at = curCurve->transform().position();
    curCurve->transform().SetPosition(glm::vec3(center, at.z));
    float length = 0;
    for (engine::Object* segment : segments) {
        segment->SetParent(curCurve.get(), true);
        length += segment->transform().lossyScale().x;
    }
    // The boxes now sit at new offsets from the moved body, so the geometry is built again.
    curColl->GenerateGeometry();
    // With 0.5 per unit, boxes totalling 4 units weigh 2; a total of 0.1 would give 0.05 and is
    // raised to 0.1. After a join the sum covers both lines.
    body->SetMass(std::max(0.1f, length * massPerUnit));
    body->WakeUp();
}

void HG_Draw::ReduceDistance(float value) {
    // From 10 units, a segment of 4 leaves 6 and a bar filled to 0.6. The last segment may take
    // the ink below zero.
    curDistance -= value;
    UpdateDistance();
    if (curDistance <= 0) EndCurve();
}

void HG_Draw::UpdateDistance() {
    if (distanceBar) distanceBar->SetFillAmount(maxDistance > 0 ? curDistance / maxDistance : 0);
    if (percentLabel) percentLabel->text = std::to_string(GetPercent()) + "%";
}

int HG_Draw::GetPercent() const {
    return InkPercent(curDistance, maxDistance);
}

void HG_Draw::EndCurve() {
    if (!isDrawing()) return;
    if (!boxColliders.empty()) {
        // Only the ending line is in the list, so this is the attempt's first.
        if (curves.size() == 1) {
            if (HG_Controller* controller = engine::Instance<HG_Controller>::Get()) {
                controller->FirstCurveWasCreated();
            }
        }
        if (!CheckEndCurve()) ActivateCollider();
    } else {
        // A press that gained no box is dropped, so it does not count as the first line.
        std::erase(curves, curCurve);
        world().Destroy(curCurve.get());
    }
    curCurve = {};
    curColl = {};
    boxColliders.clear();
    SetPenActive(false);
    SetActiveGrayLine(false);
}

// Tests each stretch of the finished stroke from its start, and joins the first other line found.
// Returns false when there is none, leaving the caller to activate the stroke by itself.
bool HG_Draw::CheckEndCurve() {
    for (size_t i = 1; i < curPoints.size(); ++i) {
        if (!RayCast(curPoints[i - 1], curPoints[i])) continue;
        engine::Object& other = hit_->collider->gameObject();
        if (!other.CompareTag(kCurveTag) || &other == curCurve.get()) continue;
        auto* otherColl = other.GetComponent<engine::CompositeCollider2D>();
        if (!otherColl) continue;
        // The boxes move to the other line before their old parent is destroyed, so that they
        // outlive it.
        for (engine::Handle<engine::Object>& segment : boxColliders) {
            if (segment) segment->SetParent(&other, true);
        }
        std::erase(curves, curCurve);
        world().Destroy(curCurve.get());
        // ActivateCollider works on curCurve, so it is pointed at the joined line to rebuild its
        // centre and mass.
        curCurve = &other;
        curColl = otherColl;
        ActivateCollider();
        return true;
    }
    return false;
}

glm::vec4 HG_Draw::GetNextColor() {
    if (curColors.empty()) return glm::vec4(1.0f);
    // The index advances before it is read, and it carries over from one line to the next.
    currentColorNum = NextColorIndex(currentColorNum, static_cast<int>(curColors.size()));
    return curColors[static_cast<size_t>(currentColorNum)];
}

void HG_Draw::SetPenActive(bool active) {
    if (pen) pen->SetActive(active);
}

}  // namespace glass
