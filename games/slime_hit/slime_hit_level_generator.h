#pragma once
// Builds the ring of a level: its pieces round the slime, facing its middle, some occupied from
// the start, and the slime's normal map; runs the slime's appear and lose animations and throws
// the ring off or clears it away.
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "games/slime_hit/slime_hit_tables.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class RandomStream;
class Texture2D;
class TweenScale;
}  // namespace engine

namespace slime_hit {

class SlimeHit_Part;

class SlimeHit_LevelGenerator : public engine::Component {
public:
    static constexpr const char* kRandomStream = "slime_hit_level";

    SlimeHit_ColorsController_LevelGenerator currentSettings;
    std::vector<SlimeHit_ColorsController_LevelGenerator> presets;
    std::vector<engine::Handle<SlimeHit_Part>> parts;
    engine::Handle<engine::Object> center;
    float distance = 1.55f;
    int countParts = 20;
    std::string partTemplate;
    float angle = 0;
    std::shared_ptr<engine::Mesh> basicMesh;
    engine::Handle<engine::MeshFilter> slimeMeshFilter;
    std::shared_ptr<engine::Material> slimeMaterial;
    std::vector<std::shared_ptr<engine::Texture2D>> normalMaps;
    std::shared_ptr<engine::Material> materialHitted;
    engine::Handle<engine::TweenScale> startTweenScale;
    engine::Handle<engine::TweenScale> loseTweenScale;
    std::vector<glm::quat> localRotations;
    bool recalculateRotations = false;

    void Awake() override;

    // The level of index num: its row, its blobs, its ring and its normal map.
    void Init(int num);
    void SetCountHittedParts(int count);
    void Generate();
    // The appear animation is over: blobs may fly.
    void EndStartTween();
    void Lose();
    // The lose animation is over: the same level again.
    void EndLoseTween();
    // At once, or thrown off the slime.
    void DestroyAllParts(bool isJustDestroy);
    // The slime's mesh from basicMesh, its texture mapped by the distance from its middle.
    void GenerateMeshForSlime();

    // Where piece i of countParts sits round the middle (in the centre's own axes) and how it is
    // turned to face it, the centre's forward axis up.
    static glm::vec3 PartPosition(int i, int countParts, float distance);
    static std::vector<glm::quat> FacingRotations(int countParts, float distance);

private:
    engine::RandomStream& Random();
};

}  // namespace slime_hit
