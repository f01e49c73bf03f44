#include "game/game_scenes.h"

#include "ads/ads_objects.h"
#include "assets/generators/pictures.h"
#include "assets/generators/sounds.h"
#include "catalogue/plus_controller.h"
#include "core/language_texts.h"
#include "core/wallet_api.h"
#include "economy/ui/economy_ui.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/ui_root.h"
#include "game/catalogue_content.h"
#include "game/maker_content.h"
#include "game/cross_promo_scenes.h"
#include "game/main_scene.h"
#include "game/painter_scenes.h"
#include "games/glass/glass_content.h"
#include "games/helix/helix_content.h"
#include "games/maze/maze_content.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "games/sr/sr_content.h"
#include "services/sound_player.h"

namespace game {
namespace {

// A mini-game scene opened alone has no main scene to pay into: it gets the ads, the texts, the
// wallet and the crystal store with their bar. The bar's video buttons belong to the selection
// screen, so they stay away over the game as they do in the main scene.
void MoneyWhenAlone(engine::World& world) {
    if (core::WalletApi::Instance()) return;
    ads::BuildAds(world);
    core::BuildLanguageTexts(world);
    engine::Object* ui = world.CreateObject("Economy UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    economy::BuildEconomyUi(world, *ui);
    auto* plus = ui->AddComponent<catalogue::PlusController>();
    plus->showOnStart = false;
    for (const char* name : {"EconomyBar/CoinVideoButton", "EconomyBar/CrystalVideoButton"}) {
        if (engine::Object* button = ui->Find(name)) plus->plusButtons.emplace_back(button);
    }
}

}  // namespace

void RegisterScenes(engine::World& world) {
    // Generated once per process; every scene finds them by "Sounds/..." and "UI/...".
    assets::RegisterGeneratedSounds(world.resources());
    assets::RegisterGeneratedPictures(world.resources());
    world.scenes().Register(kMainScene, 0, BuildMainScene);
    helix::RegisterHelix(world, engine::DataFolder(), MoneyWhenAlone);
    glass::RegisterGlass(world, engine::DataFolder(), {}, MoneyWhenAlone);
    RegisterPainterScenes(world);
    RegisterCrossPromoScenes(world);
    slime_road::RegisterRadazEzuv(world, engine::DataFolder(), MoneyWhenAlone);
    // Alone, Zezev Ovo also brings the sound player its splats play through.
    paint_pop::RegisterPaintPop(world, engine::DataFolder(), {.whenAlone = [](engine::World& w) {
                                    MoneyWhenAlone(w);
                                    services::CreateSoundPlayer(w);
                                }});
    slime_hit::RegisterSlimeHit(world, engine::DataFolder(), MoneyWhenAlone);
    RegisterCatalogue(world, engine::DataFolder());
    RegisterMaker(world, engine::DataFolder());
    maze::RegisterMaze(world, engine::DataFolder(), MoneyWhenAlone);
    sr::RegisterSR(world, engine::DataFolder(), MoneyWhenAlone);
}

}  // namespace game
