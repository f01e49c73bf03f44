#include "game/main_scene.h"

#include "catalogue/loading_screen.h"
#include "engine/core/world.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"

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
    engine::Object* overlay = root->CreateChild("Overlay");
    auto* shade = overlay->AddComponent<engine::Widget>();
    StretchOverScreen(*shade);
    shade->depth = 1000;
    engine::Object* caption = overlay->CreateChild("Caption");
    auto* label = caption->AddComponent<engine::Label>();
    StretchOverScreen(*label);
    label->fontSize = 56.0f;
    label->alignment = engine::TextAlignment::Center;
    label->depth = 1001;

    auto* screen = root->AddComponent<catalogue::LoadingScreen>();
    screen->dontDestroy = true;
    screen->loadingScreen = overlay;
    screen->loadingLabel = label;
}

}  // namespace

void BuildMainScene(engine::World& world, engine::Scene&) {
    engine::Object* ui = world.CreateObject("UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    BuildLoadingScreen(world);
}

}  // namespace game
