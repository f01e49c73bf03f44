#pragma once
// The look of Radaz Ezuv, made in code: the road segment and its ramp (the same back edge, so a
// ramp stitches onto a segment), the floating pad, the ring's pieces, the target, the ball models,
// the road looks' textures and the few pictures of the screen. One set is made per world, since
// the themes recolour the shared materials as they play.
#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
class Mesh;
class Sprite;
}  // namespace engine

namespace slime_road {

// Sizes the templates and the scene agree on, in units.
inline constexpr float kRoadHalfWidth = 0.5f;
inline constexpr float kRoadThickness = 0.14f;
inline constexpr float kRampLength = 0.4f;
inline constexpr float kPadHalfWidth = 0.55f;
inline constexpr float kPadTop = -0.05f;  // below the pad's origin, which the ball floats over
inline constexpr float kRingRadius = 0.17f;
inline constexpr float kRingTube = 0.022f;
inline constexpr float kRingCenterHeight = 0.27f;
inline constexpr int kRingPieces = 10;
inline constexpr float kBallRadius = 0.06f;
inline constexpr float kTargetRadius = 0.36f;

struct RadazEzuvArt {
    // Shared materials: the themes recolour them, so every part that uses one follows.
    std::vector<std::shared_ptr<engine::Material>> roadMats;   // the two alternating stripes
    std::vector<std::shared_ptr<engine::Material>> jumper;     // the ramp's two colours
    std::vector<std::shared_ptr<engine::Material>> roadLooks;  // one per look on sale
    std::shared_ptr<engine::Material> ball;
    std::shared_ptr<engine::Material> ringPiece;
    std::shared_ptr<engine::Material> coin;
    std::shared_ptr<engine::Material> gem;
    std::shared_ptr<engine::Material> pad;
    std::shared_ptr<engine::Material> targetFace;
    std::vector<std::shared_ptr<engine::Material>> targetZones;  // one per reward, inside out
    std::shared_ptr<engine::Material> particle;
    std::shared_ptr<engine::Material> background;

    std::shared_ptr<engine::Mesh> segment;
    std::shared_ptr<engine::Mesh> ramp;  // sub-meshes: body, arrows
    std::shared_ptr<engine::Mesh> padMesh;
    std::shared_ptr<engine::Mesh> ringPieceMesh;  // one arc, about its own middle
    std::shared_ptr<engine::Mesh> coinMesh;
    std::shared_ptr<engine::Mesh> gemMesh;
    std::shared_ptr<engine::Mesh> targetBoard;
    std::vector<std::shared_ptr<engine::Mesh>> targetZoneMeshes;
    std::shared_ptr<engine::Mesh> targetRim;
    std::shared_ptr<engine::Mesh> blob;  // the trail's, radius 0.5
    std::shared_ptr<engine::Mesh> backgroundQuad;
    std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> ballMeshes;

    std::shared_ptr<engine::Sprite> disc;
    std::shared_ptr<engine::Sprite> ring;
    std::shared_ptr<engine::Sprite> hand;
    std::shared_ptr<engine::Sprite> roadIcon;
    std::vector<std::shared_ptr<engine::Sprite>> blots;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> ballPictures;
    std::vector<std::shared_ptr<engine::Sprite>> roadPictures;  // one per look
};

// The ball models and road patterns the art can make.
const std::vector<std::string>& BallModelNames();
const std::vector<std::string>& RoadPatternNames();

// roadPatterns: the looks on sale, in order; zoneBounds: the target's reward bounds in
// thousandths, inside out, and zoneColors their colours.
std::shared_ptr<RadazEzuvArt> MakeRadazEzuvArt(const std::vector<std::string>& roadPatterns,
                                               const std::vector<int>& zoneBounds,
                                               const std::vector<glm::vec4>& zoneColors);

// What the games-menu button shows, the same pictures as the art's: it shows before the game
// opens, so it is made at once and the art can wait.
struct RadazEzuvButtonPictures {
    std::shared_ptr<engine::Sprite> disc;
    std::shared_ptr<engine::Sprite> roadIcon;
};
RadazEzuvButtonPictures MakeRadazEzuvButtonPictures();

}  // namespace slime_road
