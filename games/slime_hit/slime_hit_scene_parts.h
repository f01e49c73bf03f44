#pragma once
// What the Slime Hit builders share: where things stand in the game's world, the forces tuned to
// that layout, and the builders of the templates and the screen.
#include <glm/vec3.hpp>
#include <memory>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace slime_hit {

class SlimeHit_Controller;
struct SlimeHitContent;
struct SlimeHitTable;

inline constexpr float kPi = 3.14159265f;

// ---- the layout, in metres from the game's world root, seen by a camera looking along +z
inline constexpr glm::vec3 kRingCenter{0.0f, 1.2f, 0.0f};
inline constexpr glm::vec3 kSpawnPoint{0.0f, -2.9f, 0.0f};
inline constexpr glm::vec3 kCameraPlace{0.0f, 0.0f, -9.0f};
// How far a stuck blob stands out of its piece.
inline constexpr float kStuckBlobHeight = 0.11f;
// The next blob slides in from this far below its place.
inline constexpr float kBulletSlideIn = 0.9f;
inline constexpr float kBulletSlideSeconds = 0.16f;

// ---- forces, for the 0.02 s physics step and blobs of 1 kg
// A throw reaches the ring this long after the tap.
inline constexpr float kFlightSeconds = 0.3f;
// A blob bounced off an occupied piece leaves at about 7 m/s towards its rebound point.
inline constexpr float kReboundForce = 55.0f;
// The throw that brings a blob from its place to the ring's bottom in kFlightSeconds.
float StartForce(const SlimeHitTable& table);

void RegisterSlimeHitTemplates(engine::World& world,
                               const std::shared_ptr<const SlimeHitContent>& content);
// The game's screen under uiRoot, wired to the game: the tap area, the level, the indicators,
// the close control and the win and second-chance windows.
engine::Object* BuildSlimeHitScreen(engine::World& world, engine::Object& uiRoot,
                                    SlimeHit_Controller& game, const SlimeHitContent& content);

}  // namespace slime_hit
