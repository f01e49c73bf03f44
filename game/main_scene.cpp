#include "game/main_scene.h"

#include "ads/ads_objects.h"
#include "catalogue/loading_screen.h"
#include "core/language_texts.h"
#include "core/ui_kit.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/ui/economy_ui.h"
#include "engine/core/world.h"
#include "engine/ui/ui_root.h"
#include "games/glass/glass_content.h"
#include "games/helix/helix_content.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "services/sound_player.h"
#include "slime/slime_scene.h"
#include "slime/zod_game_scene.h"

namespace game {
namespace {

constexpr int kUiHeight = 1280;
// Over every layer of the game.
constexpr int kLoadingPanelDepth = 1000;

// Survives scene loads, so a load started from the main scene keeps its caption on screen.
void BuildLoadingScreen(engine::World& world) {
    engine::Object* root = world.CreateObject("LoadingUI");
    root->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    // A modal layer over everything, so nothing takes a touch while the next scene loads.
    engine::Object* overlay = core::AddLayer(*root, "Overlay", kLoadingPanelDepth, true);
    core::StretchOverScreen(
        *core::AddPicture(*overlay, "Shade", "panel_dark", {0, 0}, glm::vec2(100), 0));
    engine::Label* label =
        core::AddText(*overlay, "Caption", "", {0, 0}, glm::vec2(100), 64, 1, glm::vec4(1));
    core::StretchOverScreen(*label);

    auto* screen = root->AddComponent<catalogue::LoadingScreen>();
    screen->dontDestroy = true;
    screen->loadingScreen = overlay;
    screen->loadingLabel = label;
}

}  // namespace

void BuildMainScene(engine::World& world, engine::Scene&) {
    ads::BuildAds(world);
    // First: the builders after it take their texts from it as they build.
    core::BuildLanguageTexts(world);
    services::CreateSoundPlayer(world);
    // The play screen switches the slime on when it opens.
    engine::Object* slimeObject = slime::BuildSlime(world, {.activateAtStart = false});
    engine::Object* ui = world.CreateObject("UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    economy::BuildEconomyUi(world, *ui);
    economy::BuildAchievements(world, *ui);
    // Until the selection screen exists, the game opens straight onto the play screen.
    slime::BuildPlayScreen(world, *ui, *slimeObject, {.openAtStart = true});
    helix::BuildHelixInMainScene(world, *ui);
    glass::BuildGlassButton(world, *ui);
    slime_road::BuildRadazEzuvButton(world, *ui);
    BuildLoadingScreen(world);
}

}  // namespace game
