#pragma once
namespace engine {
class World;
class Scene;
}  // namespace engine

namespace game {

// The main scene: the UI root, the loading overlay and every screen of the game.
void BuildMainScene(engine::World& world, engine::Scene& scene);

}  // namespace game
