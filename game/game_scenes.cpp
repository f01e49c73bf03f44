#include "game/game_scenes.h"

#include "engine/core/world.h"

namespace game {

void RegisterScenes(engine::World& world) {
    world.scenes().Register(kMainScene, 0,
                            [](engine::World& w, engine::Scene&) { w.CreateObject("Main"); });
}

}  // namespace game
