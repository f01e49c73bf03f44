#pragma once
// The coin and crystal economy of the main scene: the wallet and the crystal store with every
// dialog they own, the coin and crystal counters at the top of the screen and the two video-reward
// buttons beside them. uiRoot is the object of the scene's UIRoot.
namespace engine {
class Object;
class World;
}  // namespace engine

namespace economy {

class RewardedVideoController;

// Returns the wallet, whose lock table the scene fills before the scene is created.
RewardedVideoController& BuildEconomyUi(engine::World& world, engine::Object& uiRoot);

}  // namespace economy
