/*
 * Lays the level one road at a time, spreading a road's segments over several frames. Init clears
 * the old level, Generate plans a path and starts the build, and Update goes on with it through
 * BuildSegment. Each segment starts from the endPosition, endRotationZ and previous_ that the one
 * before left behind. SR_Part::EndPart calls CheckNeedGenerateNextRoad, which starts the next road
 * from where the last one ended.
 */
#include "games/sr/sr_road_generator.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "games/road_core/road_segment.h"
#include "games/sr/sr_ball.h"
#include "games/sr/sr_camera_move_controller.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_cubes_generator.h"
#include "games/sr/sr_part.h"
#include "games/sr/sr_ring.h"
#include "games/sr/sr_target.h"

namespace sr {

SR_RoadGenerator* SR_RoadGenerator::Instance() {
    return engine::Instance<SR_RoadGenerator>::Get();
}

SR_RoadGenerator::SR_RoadGenerator() {
    lists.delays.destroyPart = kDestroyPartSeconds;
}

void SR_RoadGenerator::Awake() {
    engine::Instance<SR_RoadGenerator>::Set(this);
}

engine::RandomStream& SR_RoadGenerator::random() {
    return world().random().Stream(kRandomStream);
}

// The result goes to generatedConfig, while Generate and BuildSegment read levelConfig, so it
// shapes the road only once it is stored there. The next call overwrites what the returned
// reference shows.
const SlimeConfig& SR_RoadGenerator::GenerateConfig(int level) {
    generatedConfig =
        sr::GenerateConfig(level, rf_presets, emptyPlatform, levelConfig.speedEarth, random());
    return generatedConfig;
}

void SR_RoadGenerator::Init() {
    // The build stops before the segments are removed, so that Update does not add more to a level
    // being cleared.
    build_.Stop();
    // Generate only ever raises this flag, so it has to be lowered here for a new level.
    if (SR_Controller* controller = SR_Controller::Instance()) controller->isLastBasicRoad = false;
    howManyRoadsWasGenerated = 0;
    previous_.reset();
    DestroyAllParts(true);
    if (SR_CameraMoveController* rail = SR_CameraMoveController::Instance()) rail->Clear();
    // SpawnTarget may have found the target on a child object, so its placement, when set, is
    // destroyed in place of the component's own object.
    if (target)
        world().Destroy(target->placement ? target->placement.get() : &target->gameObject());
    target.reset();
}

void SR_RoadGenerator::Generate(glm::vec3 startPosition, bool isClear) {
    // Roads count from 0: a level of three accepts 0, 1 and 2, and a further call logs an error
    // and changes nothing.
    if (howManyRoadsWasGenerated >= static_cast<int>(levelConfig.roads.size())) {
        engine::log::Error("SR_RoadGenerator: the level has no road " +
                           std::to_string(howManyRoadsWasGenerated));
        return;
    }
    // The start arrives in world space, but endPosition is kept in the frame of partsParent, where
    // the segments are laid.
    endPosition =
        partsParent ? partsParent->transform().InverseTransformPoint(startPosition) : startPosition;
    countGeneratedParts = 0;
    if (isClear) lists.parts.clear();
    // The index is held separately because howManyRoadsWasGenerated goes up only when the build
    // has finished.
    road_ = howManyRoadsWasGenerated;
    SR_Controller* controller = SR_Controller::Instance();
    if (controller &&
        IsLastBasicRoad(howManyRoadsWasGenerated, static_cast<int>(levelConfig.roads.size()))) {
        controller->isLastBasicRoad = true;
    }
    const auto& platforms = levelConfig.roads[static_cast<size_t>(road_)].platforms;
    countNeedGenerateParts = static_cast<int>(platforms.size());
    roadPathVectors = PlanPath(countNeedGenerateParts, random());

    if (SR_CubesGenerator* cubes = SR_CubesGenerator::Instance()) {
        // The points are worked out now, while endPosition is still the start of the road;
        // BuildSegment moves it on.
        for (const glm::vec3& point : CubePoints(endPosition, roadPathVectors))
            cubes->AddVector(point);
        cubes->Generate();
    }
    previous_.reset();
    // Begun between frames, the next frame is already one of the waits.
    const engine::Time& time = world().time();
    // With the count at 120, a build begun inside the frame stores 120 and that frame's Update is
    // passed over. Begun between frames it stores 119, which no later frame matches.
    startedFrame_ = static_cast<int64_t>(time.frameCount) - (time.inFrame ? 0 : 1);
    // Start tells how many segments are due at once; Update builds the others.
    const int now = build_.Start(countNeedGenerateParts);
    for (int k = 0; k < now; ++k) BuildSegment(k);
}

void SR_RoadGenerator::Update() {
    // The frame a road began in is not one of the frames its build waits.
    if (!build_.isGeneratingNow() ||
        static_cast<int64_t>(world().time().frameCount) == startedFrame_) {
        return;
    }
    // Read before Advance, which moves the count on. With 3 built and 2 now due, segments 3 and 4
    // are laid.
    const int from = build_.built();
    const int now = build_.Advance(world().time().deltaTime);
    for (int k = from; k < from + now; ++k) BuildSegment(k);
    if (build_.TakeFinished()) howManyRoadsWasGenerated += 1;
}

void SR_RoadGenerator::BuildSegment(int k) {
    if (!partsParent) return;
    const auto& platforms = levelConfig.roads[static_cast<size_t>(road_)].platforms;
    const int n = countNeedGenerateParts;
    // The last segment of a road is its ramp: of five platforms, 0 to 3 are plain and 4 is the
    // ramp.
    const bool ramp = k == n - 1;
    const glm::vec3 step = roadPathVectors[static_cast<size_t>(k)];
    // This segment is laid with the roll left by the one before; the new value drawn below is for
    // the next.
    const float roll = endRotationZ;
    endRotationZ = road_core::NextRoll(endRotationZ, k, n, random());
    // Only a road's later segments are stitched: the first stands alone past the jump.
    const SR_Part* before = k > 0 ? previous_.get() : nullptr;
    engine::Object* object = road_core::BuildSegment(
        world(), ramp ? rampTemplate : segmentTemplate, *partsParent, {endPosition, step, roll},
        before ? &before->gameObject() : nullptr, ramp ? rampVerticesInfo : segmentVerticesInfo,
        road_core::ColliderMesh::Template);
    auto* part = object ? object->GetComponent<SR_Part>() : nullptr;
    if (!part) {
        engine::log::Error("SR_RoadGenerator: segment " + std::to_string(k) +
                           " has no SR_Part; the road stops here");
        if (object) world().Destroy(object);
        return;
    }
    // Taken from where the segment really stands, since the next one starts at this point.
    endPosition =
        road_core::NextEndPosition(road_core::EndPositionRule::SegmentPosition, endPosition, step,
                                   object->transform().localPosition());
    if (!ramp && part->mr && mats.size() >= 2) {
        // Two materials alternate, the first on even segments and the second on odd ones. The ramp
        // keeps its template's material.
        part->mr->SetSharedMaterial(mats[static_cast<size_t>(k) % 2]);
    }
    part->partSpeedProgress = levelConfig.speedEarth;
    if (SegmentCarriesRings(k, n)) SpawnRings(*part, platforms[static_cast<size_t>(k)]);

    SR_Controller* controller = SR_Controller::Instance();
    const bool last = controller && controller->isLastBasicRoad;
    if (SR_CameraMoveController* rail = SR_CameraMoveController::Instance()) {
        const engine::Transform& t = object->transform();
        // The offset is turned with the segment, so the camera's rail follows the slope and roll
        // of the road.
        const glm::vec3 p = t.position() + t.rotation() * cameraPositionsOffset;
        for (const glm::vec3& point : RailPointsFor(k, n, p, last)) rail->AddVector(point);
    }
    lists.parts.emplace_back(part);
    previous_ = part;
    countGeneratedParts += 1;
    if (last && ramp) {
        // SR_Part::EndPart picks the jump by this type. Ramps of earlier roads keep the type their
        // template gave them.
        part->type = SR_Part_Type::JumpToTarget;
        SpawnTarget(*part);
    }
}

const std::string& SR_RoadGenerator::RingTemplate(SR_Ring_Type type) const {
    switch (type) {
        case SR_Ring_Type::Selector:
            return ringSelectorTemplate;
        case SR_Ring_Type::Coin:
            return ringCoinTemplate;
        case SR_Ring_Type::Ball:
            break;
    }
    return ringBallTemplate;
}

// The plan decides what stands where; this method makes the objects. A template without SR_Ring is
// logged and passed over, and the other rings are still placed.
void SR_RoadGenerator::SpawnRings(SR_Part& part, const SlimeConfig::Platform& platform) {
    const RingsPlan plan = sr::SpawnRings(platform, ringscondition_settings, offsets_X_For3Colors,
                                          offsets_X_For4Colors);
    std::vector<SR_Ring*> rings;
    for (const RingSpawn& spawn : plan.rings) {
        engine::Object* object = world().Instantiate(RingTemplate(spawn.type), &part.gameObject());
        auto* ring = object ? object->GetComponent<SR_Ring>() : nullptr;
        if (!ring) {
            engine::log::Error("SR_RoadGenerator: the ring template has no SR_Ring");
            if (object) world().Destroy(object);
            continue;
        }
        // Type and colour must be in place before SetRings, which calls Init on each ring to put
        // the colour on.
        ring->ringType = spawn.type;
        ring->color = spawn.color;
        object->transform().SetLocalPosition(glm::vec3(spawn.x, 0.0f, 0.0f));
        object->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        rings.push_back(ring);
    }
    part.SetRings(rings, plan);
}

void SR_RoadGenerator::SpawnTarget(const SR_Part& ramp) {
    engine::Object* object = world().Instantiate(targetTemplate, partsParent.get());
    if (!object) return;
    // Added in world space, so the offset does not turn with the ramp.
    object->transform().SetPosition(ramp.transform().position() + kTargetOffset);
    target = object->GetComponentInChildren<SR_Target>();
}

void SR_RoadGenerator::CheckNeedGenerateNextRoad() {
    const SR_Ball* ball = SR_Ball::Instance();
    if (!ball || !partsParent) return;
    // The ball is brought into the frame of partsParent so that it can be compared with
    // endPosition.
    const glm::vec3 at =
        partsParent->transform().InverseTransformPoint(ball->transform().position());
    if (!NeedNextRoad(build_.isGeneratingNow(), at, endPosition, generateNextRoadSqrDistance,
                      howManyRoadsWasGenerated, static_cast<int>(levelConfig.roads.size()))) {
        return;
    }
    // Generate takes a world position, so the start beyond the jump is converted back. Passing
    // false keeps the segments already laid in the list, where they can still be destroyed.
    Generate(partsParent->transform().TransformPoint(NextRoadStart(endPosition, ball->jumpVector)),
             false);
}

void SR_RoadGenerator::DestroyPart(SR_Part& part) {
    lists.DestroyPart(part);
}

void SR_RoadGenerator::DestroyAllParts(bool isImmediately) {
    lists.DestroyAllParts(isImmediately, world().random().Stream(engine::RandomStreams::kEffects));
}

void SR_RoadGenerator::AddPartInDestroyList(SR_Part& part) {
    lists.AddPartInDestroyList(part);
}

// A condition with no entry in the settings counts as no rings.
int SR_RoadGenerator::GetCountRings(SR_RoadGenerator_RingsCondition condition) const {
    const auto index = static_cast<size_t>(condition);
    return index < ringscondition_settings.size()
               ? sr::GetCountRings(ringscondition_settings[index])
               : 0;
}

// A colour beyond the list gives null, which callers have to expect: BallTint turns it into white
// and SR_Ring::Init leaves the ring as it is.
std::shared_ptr<engine::Material> SR_RoadGenerator::GetMaterialColor(
    SR_RoadGenerator_Colors color) const {
    const auto index = static_cast<size_t>(color);
    return index < colorsMaterials_settings.size() ? colorsMaterials_settings[index] : nullptr;
}

}  // namespace sr
