#pragma once
// The look of Zezev Ovo, generated in code: the disk's segment, the wall blocks of each ring, the
// slime with its wobble and squash shapes, the paint blob, the stations' pedestals and the floor,
// the stripe, paint, rainbow, slime and environment materials, the environment textures, and the
// pictures of the screen. One set is made per world: the palettes and the environment recolour
// the shared materials as levels start.
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace engine {
class Material;
class Mesh;
class Resources;
class Sprite;
class Texture2D;
}  // namespace engine

namespace paint_pop {

struct LevelTable;
struct SkinTable;

// Where the stations' pieces are, in a station's own space (the disk's centre at the origin, the
// player on the -z side).
inline constexpr float kDiskRadius = 0.78f;
inline constexpr float kDiskInnerRadius = 0.12f;
inline constexpr float kSegmentThickness = 0.1f;
inline constexpr float kBlockHalfDepth = 0.09f;  // radially, either side of the ring's radius
inline constexpr float kBlockBottom = -0.1f;
inline constexpr float kBlockTop = 0.4f;
inline constexpr float kFloorWidth = 4.6f;

struct PaintPopArt {
    std::shared_ptr<engine::Mesh> segment;                  // one wedge of the disk
    std::vector<std::shared_ptr<engine::Mesh>> ringBlocks;  // one block position, per ring
    std::shared_ptr<engine::Mesh> slime;                    // blend shapes: wobble 0, 1, squash 2
    std::shared_ptr<engine::Mesh> blob;
    std::shared_ptr<engine::Mesh> pedestal;
    std::vector<std::shared_ptr<engine::Mesh>> rails;  // under each ring
    std::shared_ptr<engine::Mesh> hub;                 // the disk's middle
    std::shared_ptr<engine::Mesh> floor;
    std::shared_ptr<engine::Mesh> curb;  // along either edge of the floor
    std::shared_ptr<engine::Mesh> backgroundQuad;

    std::vector<std::shared_ptr<engine::Material>> stripes;  // the unpainted disk, 2
    std::vector<std::shared_ptr<engine::Material>> paints;   // as many as the longest palette
    std::vector<std::shared_ptr<engine::Material>> rainbows;
    std::vector<std::shared_ptr<engine::Material>> slimes;       // one per skin
    std::vector<std::shared_ptr<engine::Material>> environment;  // the floor first, the edges
    std::vector<std::shared_ptr<engine::Texture2D>> environmentTextures;  // light floor patterns
    std::shared_ptr<engine::Material> wall;
    std::shared_ptr<engine::Material> pedestalMaterial;
    std::shared_ptr<engine::Material> railMaterial;
    std::shared_ptr<engine::Material> hubMaterial;
    std::shared_ptr<engine::Material> particle;
    std::shared_ptr<engine::Material> background;

    // A thin white ring for countdowns and selection marks.
    std::shared_ptr<engine::Sprite> ring;
};

// The pictures come from the generated "UI/" set in `resources`; without them (tools, tests)
// the screen shows flat colour and the floor no pattern.
std::shared_ptr<PaintPopArt> MakePaintPopArt(const engine::Resources& resources,
                                             const LevelTable& level, const SkinTable& skins);

}  // namespace paint_pop
