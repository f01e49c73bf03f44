// The screen of Slime Hit: the tap area that throws, the level and the boss badge, the blobs
// left, the close control, the "+ N" of each blob that sticks, and the win and second-chance
// windows of the frame.
#include "core/ui_kit.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/common/mini_game_outside.h"
#include "games/common/mini_game_windows.h"
#include "games/slime_hit/slime_hit_art.h"
#include "games/slime_hit/slime_hit_attempt_ui.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_scene_parts.h"
#include "games/slime_hit/slime_hit_tables.h"

namespace slime_hit {
namespace {

using engine::Object;
using minigame::outside::Text;

const glm::vec4 kAccent{1.0f, 0.72f, 0.3f, 1.0f};
const glm::vec4 kGo{0.3f, 0.72f, 0.5f, 1.0f};
const glm::vec4 kInk{0.22f, 0.18f, 0.32f, 1.0f};

constexpr float kIndicatorSize = 54.0f;
constexpr float kIndicatorStep = 62.0f;

void BuildTapArea(Object& screen, SlimeHit_Controller& game) {
    // Under every other control, so a tap on one of them throws nothing.
    engine::Button* area =
        core::AddButton(screen, "TapArea", nullptr, {0, 0}, glm::vec2(100.0f), 0, glm::vec4(1.0f));
    core::StretchOverScreen(*area->target);
    area->onPress.Add(&game, "BtnClick", [&game] { game.BtnClick(); });
}

void BuildTopBar(Object& screen, SlimeHit_Controller& game, const SlimeHitArt& art,
                 engine::World& world) {
    engine::Button* close = core::AddButton(screen, "Close", art.disc, {0, 0}, glm::vec2(84.0f), 20,
                                            glm::vec4(0.2f, 0.16f, 0.3f, 0.35f));
    core::OnClick(*close, game, [&game] { game.BtnClose(); });
    core::AddPicture(close->gameObject(), "Cross", core::UiPicture(world, "icon_close"), {0, 0},
                     glm::vec2(44.0f), 21);
    core::PinToSafeArea(*close->target, glm::vec2(0.0f, 1.0f), glm::vec2(64.0f, -150.0f));

    engine::SpriteWidget* plate =
        core::AddPicture(screen, "LevelPlate", core::UiPicture(world, "panel"), {0, 0},
                         glm::vec2(250.0f, 96.0f), 10, glm::vec4(1.0f, 1.0f, 1.0f, 0.85f));
    core::PinToSafeArea(*plate, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -150.0f));
    Object& bar = plate->gameObject();
    core::AddText(bar, "Caption", Text("SlimeHit_Level", "Level"), {-38, 0},
                  glm::vec2(120.0f, 50.0f), 34.0f, 11, kInk);
    game.currentLevelLabelUI =
        core::AddText(bar, "Number", "1", {62, 0}, glm::vec2(90.0f, 64.0f), 52.0f, 11, kInk);
    engine::Label* boss =
        core::AddText(bar, "Boss", Text("SlimeHit_Boss", "Boss level"), {0, -78},
                      glm::vec2(320.0f, 50.0f), 36.0f, 11, glm::vec4(0.9f, 0.25f, 0.35f, 1.0f));
    game.bossBadge = &boss->gameObject();
}

// One indicator per blob slot, stacked up from the bottom left: blob 0 lowest, so the top ones
// empty first as the blobs are thrown.
void BuildIndicators(Object& screen, SlimeHit_Controller& game, const SlimeHitArt& art, int count) {
    Object* column = screen.CreateChild("Attempts");
    auto* frame = column->AddComponent<engine::Widget>();
    frame->size = glm::vec2(kIndicatorSize);
    // Clear of a banner at the bottom of the screen.
    core::PinToSafeArea(*frame, glm::vec2(0.0f, 0.0f), glm::vec2(64.0f, 205.0f));
    for (int i = 0; i < count; ++i) {
        Object* slot = column->CreateChild("Attempt_" + std::to_string(i));
        slot->transform().SetLocalPosition(
            glm::vec3(0.0f, kIndicatorStep * static_cast<float>(i), 0.0f));
        auto* indicator = slot->AddComponent<SlimeHit_AttemptUI>();
        indicator->disableUI =
            core::AddPicture(*slot, "Disable", art.blobSlot, {0, 0}, glm::vec2(kIndicatorSize), 12,
                             glm::vec4(kInk.r, kInk.g, kInk.b, 0.35f));
        indicator->enableUI =
            core::AddPicture(*slot, "Enable", art.blobIcon, {0, 0}, glm::vec2(kIndicatorSize), 12);
        indicator->ChangeState(SlimeHit_AttemptUI_State::NotActive);
        game.attemptsUI.push_back(indicator);
    }
}

void BuildHint(Object& screen, SlimeHit_Controller& game) {
    engine::Label* hint = core::AddText(
        screen, "TapHint", Text("SlimeHit_TapHint", "Tap to throw a blob"), {0, 0},
        glm::vec2(600.0f, 56.0f), 36.0f, 11, glm::vec4(kInk.r, kInk.g, kInk.b, 0.75f));
    core::PinToSafeArea(*hint, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 190.0f));
    game.tapHint = &hint->gameObject();
}

void BuildRewards(Object& screen, SlimeHit_Controller& game) {
    // The "+ N" rises from under the ring.
    Object* rewards = screen.CreateChild("Rewards");
    auto* frame = rewards->AddComponent<engine::Widget>();
    frame->size = glm::vec2(10.0f);
    core::PinToSafeArea(*frame, glm::vec2(0.5f, 0.5f), glm::vec2(0.0f, -90.0f));
    game.rewardsParent = rewards;
}

}  // namespace

engine::Object* BuildSlimeHitScreen(engine::World& world, engine::Object& uiRoot,
                                    SlimeHit_Controller& game, const SlimeHitContent& content) {
    const SlimeHitArt& art = *content.art;
    Object* screen = core::AddLayer(uiRoot, "SlimeHitScreen", 50, false);
    BuildTapArea(*screen, game);
    BuildTopBar(*screen, game, art, world);
    BuildIndicators(*screen, game, art, content.table->indicators);
    BuildHint(*screen, game);
    BuildRewards(*screen, game);
    minigame::BuildResultWindows(
        *screen, game,
        {core::UiPicture(world, "panel"), art.disc, art.ring, core::UiPicture(world, "icon_video"),
         kGo, kAccent, kInk},
        {Text("SlimeHit_NextLevel", "Next level"), "",
         Text("SlimeHit_SecondChance", "Second chance?"), Text("SlimeHit_NoThanks", "No, thanks")},
        {[&game] {
             game.HideFireworks();
             game.ResetGameAfterWin();
         },
         // A loss restarts the level by itself: the lose window never shows.
         [] {}, [&game] { game.SecondChanceDeclined(); }});
    // The countdown stands still while the video plays, as the game does under it.
    if (game.tweenFill) game.tweenFill->ignoreTimeScale = false;
    return screen;
}

}  // namespace slime_hit
