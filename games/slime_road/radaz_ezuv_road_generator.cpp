/*
 * Turns a road plan into objects in the scene. Generate has PlanRoad make the random choices
 * first, then walks the planned parts in order, placing a segment or a pad at a running end
 * position and adding its ring; the ramp that closes the last road also brings the target. The
 * position, the roll and the part list are shared state that each step reads from the step before,
 * so parts cannot be built out of order. Init clears this state between attempts.
 */
#include "games/slime_road/radaz_ezuv_road_generator.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "games/road_core/road_segment.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_part.h"
#include "games/slime_road/radaz_ezuv_ring.h"
#include "games/slime_road/radaz_ezuv_target.h"

namespace slime_road {

RadazEzuv_RoadGenerator* RadazEzuv_RoadGenerator::Instance() {
    return engine::Instance<RadazEzuv_RoadGenerator>::Get();
}

void RadazEzuv_RoadGenerator::Awake() {
    engine::Instance<RadazEzuv_RoadGenerator>::Set(this);
}

engine::RandomStream& RadazEzuv_RoadGenerator::random() {
    return world().random().Stream(kRandomStream);
}

// Zeroing the count matters beyond bookkeeping: Generate passes "count above zero" to PlanRoad as
// afterFlySection, so a stale count would open a new attempt with the long landing segment.
void RadazEzuv_RoadGenerator::Init() {
    howManyRoadsWasGenerated = 0;
    DestroyAllParts(true);
    // The target is not in the part lists, so it needs its own removal. Its placement object goes
    // if it has one, otherwise the object that carries the component.
    if (target)
        world().Destroy(target->placement ? target->placement.get() : &target->gameObject());
    target.reset();
}

void RadazEzuv_RoadGenerator::Generate(RadazEzuv_RoadGenerator_Type kind, glm::vec3 startPosition) {
    // Steps are added in the parent's frame. With the parent at x = -400, a world start of (-400,
    // 0, 0) becomes (0, 0, 0).
    endPosition =
        partsParent ? partsParent->transform().InverseTransformPoint(startPosition) : startPosition;
    countGeneratedParts = 0;
    // Emptying the list also means the first new segment finds no previous one to be stitched to.
    lists.parts.clear();
    curRingReveal = 0;

    // Without a controller the road counts as the last one and ends at the target.
    bool isLast = true;
    if (RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance()) {
        controller->isLastBasicRoad = IsLastBasicRoad(
            controller->currentLevel, controller->currentScore(), controller->scoreToEndLevel);
        isLast = controller->isLastBasicRoad;
    }
    type = kind;
    const RoadPlan plan = PlanRoad(kind, isLast, howManyRoadsWasGenerated > 0, endRotationZ,
                                   ringRevealDelta, random());
    countNeedGenerateParts = static_cast<int>(plan.parts.size());
    tempIntForCrystal = plan.tempIntForCrystal;
    roadPathVectors.clear();
    for (const PartPlan& part : plan.parts) roadPathVectors.push_back(part.step);

    for (int k = 0; k < countNeedGenerateParts; ++k) {
        const PartPlan& part = plan.parts[static_cast<size_t>(k)];
        if (kind == RadazEzuv_RoadGenerator_Type::BasicParts) {
            BuildSegment(k, part);
        } else {
            BuildPad(k, part);
        }
    }
    // BuildSegment leaves the roll of the final part here, while the plan has already advanced one
    // step further. This value is what the next PlanRoad call must start from.
    endRotationZ = plan.endRotationZ;
    howManyRoadsWasGenerated += 1;
}

void RadazEzuv_RoadGenerator::BuildSegment(int k, const PartPlan& plan) {
    if (!partsParent) return;
    endRotationZ = plan.rollDegrees;
    // The first segment, or one whose predecessor is gone, passes null here.
    const engine::Object* previous =
        lists.parts.empty() || !lists.parts.back() ? nullptr : &lists.parts.back()->gameObject();
    engine::Object* object =
        road_core::BuildSegment(world(), plan.isRamp ? rampTemplate : segmentTemplate, *partsParent,
                                {endPosition, plan.step, plan.rollDegrees}, previous, verticesInfo,
                                road_core::ColliderMesh::Stitched);
    endPosition = road_core::NextEndPosition(road_core::EndPositionRule::AddStep, endPosition,
                                             plan.step, glm::vec3(0.0f));
    auto* part = object ? object->GetComponent<RadazEzuv_Part>() : nullptr;
    if (!part) {
        engine::log::Error("RadazEzuv_RoadGenerator: segment " + std::to_string(k) +
                           " has no RadazEzuv_Part; the road stops here");
        return;
    }
    // The modulo keeps the index valid when fewer than two stripe materials are set. Ramps are
    // skipped.
    if (!plan.isRamp && part->mr && !mats.empty()) {
        part->mr->SetSharedMaterial(mats[static_cast<size_t>(plan.material) % mats.size()]);
    }
    part->type = plan.type;
    if (plan.type == RadazEzuv_Part_Type::StartJump) {
        part->partSpeedProgress = kStartJumpSpeed;
        part->partLength = kStartJumpLength;
    }
    part->isStartJump = plan.isStartJump;
    if (plan.hasRing) AddRing(*part, plan);
    lists.parts.emplace_back(part);
    countGeneratedParts += 1;
    if (plan.type == RadazEzuv_Part_Type::JumpToTarget) SpawnTarget(*part);
}

void RadazEzuv_RoadGenerator::BuildPad(int k, const PartPlan& plan) {
    if (!partsParent) return;
    engine::Object* object = world().Instantiate(padTemplate, partsParent.get());
    auto* part = object ? object->GetComponent<RadazEzuv_Part>() : nullptr;
    if (!part) {
        engine::log::Error("RadazEzuv_RoadGenerator: pad " + std::to_string(k) +
                           " has no RadazEzuv_Part; the section stops here");
        return;
    }
    object->transform().SetLocalPosition(endPosition);
    // Pads ignore the planned step and stand one unit apart along z: pad 0 at the start, pad 10
    // ten units on.
    endPosition += glm::vec3(0.0f, 0.0f, 1.0f);
    if (plan.hasRing) AddRing(*part, plan);
    part->type = plan.type;
    lists.parts.emplace_back(part);
    countGeneratedParts += 1;
}

// A template without the ring component costs only the ring: the instance is destroyed and the
// part stays in the road.
void RadazEzuv_RoadGenerator::AddRing(RadazEzuv_Part& part, const PartPlan& plan) {
    engine::Object* object = world().Instantiate(ringTemplate);
    auto* ring = object ? object->GetComponent<RadazEzuv_Ring>() : nullptr;
    if (!ring) {
        engine::log::Error("RadazEzuv_RoadGenerator: the ring template has no RadazEzuv_Ring");
        if (object) world().Destroy(object);
        return;
    }
    curRingReveal = plan.ring.revealTime + ringRevealDelta;
    part.SetRing(*ring, plan.ring);
}

void RadazEzuv_RoadGenerator::SpawnTarget(RadazEzuv_Part& ramp) {
    engine::Object* object = world().Instantiate(targetTemplate, partsParent.get());
    if (!object) return;
    const engine::Transform& at = ramp.transform();
    // Uses the ramp's world position and forward direction, so the ramp must already be placed and
    // turned.
    object->transform().SetPosition(at.position() + kTargetDistance * at.forward());
    target = object->GetComponentInChildren<RadazEzuv_Target>();
}

void RadazEzuv_RoadGenerator::DestroyPart(RadazEzuv_Part& part) {
    lists.DestroyPart(part);
}

void RadazEzuv_RoadGenerator::DestroyAllParts(bool isImmediately) {
    // Clearing parts draws from the effects stream, so it does not shift the road stream and
    // change later roads.
    lists.DestroyAllParts(isImmediately, world().random().Stream(engine::RandomStreams::kEffects),
                          [](RadazEzuv_Part& part) { part.BreakRing(1.0f); });
}

void RadazEzuv_RoadGenerator::AddPartInDestroyList(RadazEzuv_Part& part) {
    lists.AddPartInDestroyList(part);
}

}  // namespace slime_road
