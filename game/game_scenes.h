#pragma once
namespace engine {
class World;
}

namespace game {

// The name of the main scene, build index 0.
inline constexpr const char* kMainScene = "Main";

// Registers every scene and object template of the game with the world.
void RegisterScenes(engine::World& world);

}  // namespace game
