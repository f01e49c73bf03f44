#pragma once
// The look of Slime Hit, generated in code: the jelly pieces of the ring, the slime they sit
// round, the blobs, the slime's gradient texture and its normal maps, the pictures of the screen
// and the splat of a landing. One set is made per world, since a level recolours the materials
// and rewrites the gradient as it plays.
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class Material;
class Mesh;
class Sprite;
class Texture2D;
}  // namespace engine

namespace slime_hit {

// The ring's proportions: a piece reaches this far in and out from its place on the ring, and is
// this thick, all in metres.
inline constexpr float kPieceInner = 0.3f;
inline constexpr float kPieceOuter = 0.32f;
inline constexpr float kPieceThickness = 0.2f;
inline constexpr float kBlobRadius = 0.2f;
inline constexpr int kGradientHeight = 64;
inline constexpr int kNormalMapCount = 8;

struct SlimeHitArt {
    std::shared_ptr<engine::Material> pieceBasic;   // a free piece: clear pale jelly
    std::shared_ptr<engine::Material> pieceHitted;  // an occupied one, tinted per level
    std::shared_ptr<engine::Material> slime;        // the gradient and a normal map
    std::shared_ptr<engine::Material> blob;
    std::shared_ptr<engine::Material> particle;
    std::shared_ptr<engine::Material> background;

    std::shared_ptr<engine::Mesh> pieceMesh;       // one wedge of the ring, in the piece's frame
    std::shared_ptr<engine::Mesh> slimeBasicMesh;  // a dome of radius 0.5 lying in x-z
    std::shared_ptr<engine::Mesh> blobMesh;
    std::shared_ptr<engine::Mesh> stuckBlobMesh;  // the half blob an occupied piece wears
    std::shared_ptr<engine::Mesh> backgroundQuad;

    std::shared_ptr<engine::Texture2D> gradTex;  // 1 x kGradientHeight, rewritten as blobs land
    std::vector<std::shared_ptr<engine::Texture2D>> normalMaps;

    std::shared_ptr<engine::Sprite> disc;
    std::shared_ptr<engine::Sprite> ring;
    std::shared_ptr<engine::Sprite> blobIcon;  // an indicator's blob
    std::shared_ptr<engine::Sprite> blobSlot;  // an indicator whose blob is thrown

    std::shared_ptr<engine::AudioClip> soundHit;
};

// countParts pieces make the ring at `distance` from its middle.
std::shared_ptr<SlimeHitArt> MakeSlimeHitArt(int countParts, float distance);

// What the games-menu button shows, the same pictures as the art's: it shows before the game
// opens, so it is made at once and the art can wait.
struct SlimeHitButtonPictures {
    std::shared_ptr<engine::Sprite> disc;
    std::shared_ptr<engine::Sprite> ring;
    std::shared_ptr<engine::Sprite> blobIcon;
};
SlimeHitButtonPictures MakeSlimeHitButtonPictures();

// The wedge of one of countParts pieces whose place is `distance` from the ring's middle: its z
// axis points to the middle, its -y axis to the player. The jelly bulges on both faces and
// leaves a hair's gap to its neighbours.
std::shared_ptr<engine::Mesh> MakePieceMesh(int countParts, float distance);

}  // namespace slime_hit
