#pragma once
// The things the play screen puts on and beside the slime, made in code: the coin and crystal
// pickups, the flat and 3-D decorations with their pictures, the bonus star and the sparkles.
// Templates are registered under these resource paths; decorations by folder prefix + name.
#include <string>
#include <vector>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace slime::content {

inline constexpr const char* kCoinTemplate = "SlimePickups/Coin";
inline constexpr const char* kCrystalTemplate = "SlimePickups/Crystal";
inline constexpr const char* kPickupBurst = "SlimePickups/Burst";
inline constexpr const char* kFlatTemplate = "SlimeDecor/Flat";
inline constexpr const char* kObjectsFolder = "SlimeDecor/Objects/";
inline constexpr const char* kFlatSpritesFolder = "SlimeDecor/Sprites/";
inline constexpr const char* kObjectIconsFolder = "SlimeDecor/Icons/";

// Registers every template and picture above; the names of the 3-D decorations and of the flat
// pictures, by catalogue number, are returned for the controller's lists.
struct DecorationNames {
    std::vector<std::string> objects;
    std::vector<std::string> flatSprites;
};
DecorationNames RegisterPlayScreenContent(engine::World& world);

// A gold star with a soft twinkle, laid flat toward the camera, under parent.
engine::Object* AddStarModel(engine::World& world, engine::Object& parent);

}  // namespace slime::content
