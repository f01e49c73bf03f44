#include "game/main_scene.h"

#include "ads/ads_objects.h"
#include "catalogue/loading_screen.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/ui/economy_ui.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "games/helix/helix_content.h"
#include "core/language_texts.h"
#include "services/sound_player.h"
#include "slime/slime_scene.h"
#include "slime/zod_game_scene.h"

namespace game {
namespace {

constexpr int kUiHeight = 1280;

void StretchOverScreen(engine::Widget& widget) {
    widget.anchors.left = {true, engine::AnchorTarget::Screen, 0.0f, 0.0f};
    widget.anchors.right = {true, engine::AnchorTarget::Screen, 1.0f, 0.0f};
    widget.anchors.bottom = {true, engine::AnchorTarget::Screen, 0.0f, 0.0f};
    widget.anchors.top = {true, engine::AnchorTarget::Screen, 1.0f, 0.0f};
}

// Survives scene loads, so a load started from the main scene keeps its caption on screen.
void BuildLoadingScreen(engine::World& world) {
    engine::Object* root = world.CreateObject("LoadingUI");
    root->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    // A modal panel over everything, so nothing takes a touch while the next scene loads.
    engine::Object* overlay = root->CreateChild("Overlay");
    auto* panel = overlay->AddComponent<engine::UIPanel>();
    StretchOverScreen(*panel);
    panel->panelDepth = 1000;
    panel->modal = true;
    auto* shade = overlay->CreateChild("Shade")->AddComponent<engine::SpriteWidget>();
    StretchOverScreen(*shade);
    shade->sprite = world.resources().Load<engine::Sprite>("UI/panel_dark");
    shade->type = engine::SpriteDrawType::Sliced;
    engine::Object* caption = overlay->CreateChild("Caption");
    auto* label = caption->AddComponent<engine::Label>();
    StretchOverScreen(*label);
    label->fontSize = 64.0f;
    label->alignment = engine::TextAlignment::Center;
    label->depth = 1;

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
    BuildLoadingScreen(world);
}

}  // namespace game
