#pragma once
// Builds the roads and floating sections of an attempt: a road of 50 stitched segments ending in
// a ramp, a floating section of 11 pads, the rings on them, and the target after the last ramp.
// It draws every random number from its own stream, in the order the plan of a road lists them.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/road_core/road_parts.h"
#include "games/slime_road/radaz_ezuv_rules.h"

namespace engine {
class Material;
class RandomStream;
}  // namespace engine

namespace slime_road {

class RadazEzuv_Part;
class RadazEzuv_Target;

class RadazEzuv_RoadGenerator : public engine::Component {
public:
    static constexpr const char* kRandomStream = "radaz_ezuv_road";
    // The target stands this far past the last ramp's start, along it.
    static constexpr float kTargetDistance = 1.75f;

    static RadazEzuv_RoadGenerator* Instance();

    RadazEzuv_RoadGenerator_Type type = RadazEzuv_RoadGenerator_Type::BasicParts;
    std::string segmentTemplate;
    std::string rampTemplate;
    std::string padTemplate;
    std::string ringTemplate;
    std::string targetTemplate;
    engine::Handle<engine::Object> partsParent;  // no rotation or scale
    std::vector<RadazEzuv_RoadGenerator_VertexInfo> verticesInfo;
    float ringRevealDelta = 0.25f;
    float curRingReveal = 0;
    glm::vec3 endPosition{0.0f};  // in partsParent's frame
    float endRotationZ = 0;
    std::vector<glm::vec3> roadPathVectors;
    // The parts ahead of the ball (its own first) and those it has left.
    road_core::PartLists<RadazEzuv_Part> lists;
    std::vector<std::shared_ptr<engine::Material>> mats;  // the two stripes
    int countGeneratedParts = 0;
    int countNeedGenerateParts = 0;
    int howManyRoadsWasGenerated = 0;
    int tempIntForCrystal = 0;
    engine::Handle<RadazEzuv_Target> target;

    void Awake() override;

    // A new attempt: no roads, every part gone at once, no target.
    void Init();
    // The road or floating section of `kind` from startPosition (world).
    void Generate(RadazEzuv_RoadGenerator_Type kind, glm::vec3 startPosition);

    void DestroyPart(RadazEzuv_Part& part);
    void DestroyAllParts(bool isImmediately);
    void AddPartInDestroyList(RadazEzuv_Part& part);

    std::vector<engine::Handle<RadazEzuv_Part>>& parts() { return lists.parts; }
    std::vector<engine::Handle<RadazEzuv_Part>>& forDelete() { return lists.forDelete; }
    engine::RandomStream& random();

private:
    void BuildSegment(int k, const PartPlan& plan);
    void BuildPad(int k, const PartPlan& plan);
    void AddRing(RadazEzuv_Part& part, const PartPlan& plan);
    void SpawnTarget(RadazEzuv_Part& ramp);
};

}  // namespace slime_road
