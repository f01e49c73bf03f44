/*
 * Registers two scenes that hold the promotion on its own, one for each content type, both made by
 * the same builder. The builder makes the ads and the texts first, then a camera and a UI root,
 * and puts the promotion under that root.
 */
#include "game/cross_promo_scenes.h"

#include "ads/ads_objects.h"
#include "ads/cross_promo_ui.h"
#include "core/language_texts.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"

namespace game {
namespace {

void BuildPromotionScene(engine::World& world, CVAC::CVAC_ContentType content) {
    ads::BuildAds(world);
    core::BuildLanguageTexts(world);
    engine::Object* camera = world.CreateObject("Main Camera");
    camera->SetTag("MainCamera");
    auto* lens = camera->AddComponent<engine::Camera>();
    lens->backgroundColor = {0.96f, 0.90f, 0.95f, 1};
    engine::Object* ui = world.CreateObject("UI Root");
    ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
    // Nothing in these scenes asks for the promotion, so its show type is set here instead of
    // being left at the default.
    ads::BuildCrossPromotion(world, *ui,
                             {.content = content, .showType = CVAC::CVAC_ShowType::EveryTime});
}

}  // namespace

void RegisterCrossPromoScenes(engine::World& world) {
    world.scenes().Register("CrossPromo", -1, [](engine::World& w, engine::Scene&) {
        BuildPromotionScene(w, CVAC::CVAC_ContentType::Video);
    });
    world.scenes().Register("CrossPromoBanner", -1, [](engine::World& w, engine::Scene&) {
        BuildPromotionScene(w, CVAC::CVAC_ContentType::AnimatedBanner);
    });
}

}  // namespace game
