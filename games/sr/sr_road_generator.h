#pragma once
// Builds a level's roads one after another as the ball goes: each a wandering path of stitched
// segments ending in a ramp, the rings its platforms ask for, the cubes beside it and the camera
// rail over it, and after the last ramp the target. Ten segments go down at once and the rest
// one every 0.03 s; the next road starts one jump past the end once the ball is near it. Every
// random number of the roads comes from the generator's own stream.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/road_core/road_parts.h"
#include "games/sr/sr_rules.h"

namespace engine {
class Material;
class RandomStream;
}  // namespace engine

namespace sr {

class SR_Part;
class SR_Ring;
class SR_Target;

class SR_RoadGenerator : public engine::Component {
public:
    static constexpr const char* kRandomStream = "sr_road";
    // A part the ball has left goes this long after it is far enough behind.
    static constexpr float kDestroyPartSeconds = 5.0f;

    static SR_RoadGenerator* Instance();

    SlimeConfig levelConfig;
    std::string segmentTemplate;
    std::string rampTemplate;
    std::string targetTemplate;
    std::string ringBallTemplate;
    std::string ringSelectorTemplate;
    std::string ringCoinTemplate;
    // Each template's back edge, so any segment stitches onto any other.
    std::vector<SR_RoadGenerator_VertexInfo> segmentVerticesInfo;
    std::vector<SR_RoadGenerator_VertexInfo> rampVerticesInfo;
    engine::Handle<engine::Object> partsParent;  // no rotation or scale
    glm::vec3 endPosition{0.0f};                 // in partsParent's frame
    float endRotationZ = 0;
    std::vector<glm::vec3> roadPathVectors;
    road_core::PartLists<SR_Part> lists;
    std::vector<std::shared_ptr<engine::Material>> mats;  // the two alternating segments
    int countGeneratedParts = 0;
    int countNeedGenerateParts = 0;
    int howManyRoadsWasGenerated = 0;
    glm::vec3 cameraPositionsOffset{0.0f};
    float generateNextRoadSqrDistance = 10;
    std::vector<SR_RoadGenerator_RingsCondition_Settings> ringscondition_settings;
    std::vector<std::shared_ptr<engine::Material>> colorsMaterials_settings;
    SlimeConfig generatedConfig;
    std::vector<SR_RoadGenerator_RoadsFragmentsPresets> rf_presets;
    SlimeConfig::Platform emptyPlatform;
    std::vector<float> offsets_X_For3Colors;
    std::vector<float> offsets_X_For4Colors;
    engine::Handle<SR_Target> target;

    SR_RoadGenerator();
    void Awake() override;
    void Update() override;

    // The built configuration of a level, in generatedConfig.
    const SlimeConfig& GenerateConfig(int level);
    // A new attempt: no road being built, none counted, every part gone at once, an empty rail,
    // no target.
    void Init();
    // The next road of levelConfig from startPosition (world); isClear forgets the parts ahead.
    void Generate(glm::vec3 startPosition, bool isClear);
    // The ball left a segment: the next road starts if it is time.
    void CheckNeedGenerateNextRoad();
    void DestroyPart(SR_Part& part);
    void DestroyAllParts(bool isImmediately);
    void AddPartInDestroyList(SR_Part& part);
    int GetCountRings(SR_RoadGenerator_RingsCondition condition) const;
    int GetMaxCountRings(SR_RoadGenerator_RingsCondition condition) const {
        return sr::GetMaxCountRings(condition);
    }
    // The material of a colour; none past the list.
    std::shared_ptr<engine::Material> GetMaterialColor(SR_RoadGenerator_Colors color) const;

    bool isGeneratingNow() const { return build_.isGeneratingNow(); }
    std::vector<engine::Handle<SR_Part>>& parts() { return lists.parts; }
    std::vector<engine::Handle<SR_Part>>& forDelete() { return lists.forDelete; }
    engine::RandomStream& random();

private:
    void BuildSegment(int k);
    void SpawnRings(SR_Part& part, const SlimeConfig::Platform& platform);
    void SpawnTarget(const SR_Part& ramp);
    const std::string& RingTemplate(SR_Ring_Type type) const;

    RoadBuild build_;
    int road_ = 0;                      // the road being built
    int64_t startedFrame_ = -1;         // the frame it began in, which its build does not count
    engine::Handle<SR_Part> previous_;  // the segment built last on this road
};

}  // namespace sr
