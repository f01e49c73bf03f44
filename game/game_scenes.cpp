#include "game/game_scenes.h"

#include "assets/generators/pictures.h"
#include "assets/generators/sounds.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "game/main_scene.h"
#include "games/glass/glass_content.h"
#include "games/helix/helix_content.h"

namespace game {

void RegisterScenes(engine::World& world) {
    // Generated once per process; every scene finds them by "Sounds/..." and "UI/...".
    assets::RegisterGeneratedSounds(world.resources());
    assets::RegisterGeneratedPictures(world.resources());
    world.scenes().Register(kMainScene, 0, BuildMainScene);
    helix::RegisterHelix(world, engine::DataFolder());
    glass::RegisterGlass(world, engine::DataFolder());
}

}  // namespace game
