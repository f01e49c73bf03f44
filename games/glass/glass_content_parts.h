#pragma once
// What the glass content builders share: layers, template paths and sizes.
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {
class World;
}

namespace glass {

struct LevelData;

// Layers of the game's objects; its camera draws only these, so the main scene's objects under
// it stay unseen, and drawing is blocked by the solid ones.
inline constexpr int kObstacleLayer = 20;
inline constexpr int kLineLayer = 21;
inline constexpr int kGlassLayer = 22;
inline constexpr int kDropLayer = 23;
inline constexpr int kDecorLayer = 24;
inline constexpr uint32_t kDrawBlockingMask =
    (1u << kObstacleLayer) | (1u << kLineLayer) | (1u << kGlassLayer);
inline constexpr uint32_t kGameLayers =
    kDrawBlockingMask | (1u << kDropLayer) | (1u << kDecorLayer);

inline constexpr const char* kCurveTemplate = "Glass/Curve";
inline constexpr const char* kSegmentTemplate = "Glass/Segment";
inline constexpr const char* kDropTemplate = "Glass/Drop";

inline constexpr float kDropRadius = 0.05f;
inline constexpr float kDropMass = 0.05f;
inline constexpr float kGlassMass = 3.0f;
// The glass stands on its foot: 1.1 wide, 1.3 tall, walls and foot 0.1 thick.
inline constexpr glm::vec2 kGlassSize{1.1f, 1.3f};
inline constexpr float kGlassWall = 0.1f;
// Water must reach these points, low in the glass: a third of the way up, across its width.
inline constexpr glm::vec2 kCheckPoints[] = {{-0.3f, 0.27f}, {0.0f, 0.27f}, {0.3f, 0.27f}};
// The ink of an attempt.
inline constexpr float kMaxInk = 10.0f;

inline constexpr glm::vec4 kStaticColor{0.42f, 0.47f, 0.62f, 1.0f};
inline constexpr glm::vec4 kDynamicColor{0.98f, 0.62f, 0.3f, 1.0f};

void RegisterGlassTemplates(engine::World& world);
// The template "HG_Level_" + number, built from the level's data.
void RegisterLevelTemplate(engine::World& world, const LevelData& level);

}  // namespace glass
