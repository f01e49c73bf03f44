#pragma once
// The own promotion alone, for screenshots and a look: "CrossPromo" shows its video,
// "CrossPromoBanner" its animated banner, both at once.
namespace engine {
class World;
}

namespace game {

void RegisterCrossPromoScenes(engine::World& world);

}  // namespace game
