#pragma once
// The look of SR, made in code: the road segment and its ramp (one cross-section, so a ramp
// stitches onto a segment), the three rings (a coloured hoop, a selector gate with a coloured
// pane, a coin hoop), the cubes beside the road, the target, the ball models, the road looks'
// textures and the screen's few pictures. One set is made per world, since the colours and the
// themes recolour the shared materials as they play.
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/sr/sr_tables.h"

namespace engine {
class Material;
class Mesh;
class Sprite;
}  // namespace engine

namespace sr {

// Sizes the templates and the scene agree on, in units.
inline constexpr float kRoadHalfWidth = 0.6f;
inline constexpr float kRoadThickness = 0.12f;
inline constexpr float kRingRadius = 0.1f;
inline constexpr float kRingTube = 0.016f;
inline constexpr float kRingCenterHeight = 0.13f;
inline constexpr float kBallRadius = 0.055f;
inline constexpr float kTargetRadius = 0.4f;

struct SRArt {
    // One per ball colour: the ball and the Ball rings wear it, a selector's pane takes its colour.
    std::array<std::shared_ptr<engine::Material>, kColorCount> colorMaterials;
    // Shared materials the themes recolour, so every part that uses one follows.
    std::vector<std::shared_ptr<engine::Material>> roadMats;   // the two alternating segments
    std::vector<std::shared_ptr<engine::Material>> jumper;     // the ramp's two colours
    std::vector<std::shared_ptr<engine::Material>> roadLooks;  // one per look on sale
    std::shared_ptr<engine::Material> selectorFrame;
    std::shared_ptr<engine::Material> selectorPane;  // each selector takes its own copy
    std::shared_ptr<engine::Material> coin;
    std::shared_ptr<engine::Material> cubes;
    std::shared_ptr<engine::Material> targetFace;
    std::vector<std::shared_ptr<engine::Material>> targetZones;  // one per reward, inside out
    std::shared_ptr<engine::Material> particle;
    std::shared_ptr<engine::Material> trail;
    // The glowing ones, which pulse.
    std::vector<std::shared_ptr<engine::Material>> emissive;

    std::shared_ptr<engine::Mesh> segment;
    std::shared_ptr<engine::Mesh> ramp;  // sub-meshes: body, arrows
    std::shared_ptr<engine::Mesh> hoop;  // a ring standing across the road, facing the ball
    std::shared_ptr<engine::Mesh> gate;  // sub-meshes: a hoop, the selector's pane inside it
    std::shared_ptr<engine::Mesh> coinMesh;
    std::shared_ptr<engine::Mesh> cube;
    std::shared_ptr<engine::Mesh> targetBoard;
    std::vector<std::shared_ptr<engine::Mesh>> targetZoneMeshes;
    std::shared_ptr<engine::Mesh> targetRim;
    std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> ballMeshes;

    std::shared_ptr<engine::Sprite> disc;
    std::shared_ptr<engine::Sprite> ring;
    std::shared_ptr<engine::Sprite> hand;
    std::vector<std::shared_ptr<engine::Sprite>> blots;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> ballPictures;
    std::vector<std::shared_ptr<engine::Sprite>> roadPictures;  // one per look
};

// The ball models and road patterns the art can make.
const std::vector<std::string>& BallModelNames();
const std::vector<std::string>& RoadPatternNames();

// What the games-menu button shows: it shows before the game opens, so it is made at once and
// the art can wait.
struct SRButtonPictures {
    std::shared_ptr<engine::Sprite> disc;
    std::shared_ptr<engine::Sprite> hoopIcon;  // three of them, in the ball colours
};
SRButtonPictures MakeSRButtonPictures();

// The looks table gives the colours, the road looks on sale and the balls; the rules table the
// target's rewards, whose bounds size its zones.
std::shared_ptr<SRArt> MakeSRArt(const LooksTable& looks, const RulesTable& rules);

}  // namespace sr
