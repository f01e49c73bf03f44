#include "game/game_scenes.h"

#include "engine/core/world.h"
#include "game/main_scene.h"

namespace game {

void RegisterScenes(engine::World& world) {
    world.scenes().Register(kMainScene, 0, BuildMainScene);
}

}  // namespace game
