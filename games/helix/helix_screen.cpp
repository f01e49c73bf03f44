// The screen of the helix game: level badges and progress, the close control, the ball
// chooser, and the win, lose and second-chance windows with their animations.
#include "core/ui_kit.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "games/common/mini_game_outside.h"
#include "games/helix/helix_content_parts.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_second_chance_tbi.h"

namespace helix {
namespace {

using engine::Object;

const glm::vec4 kAccent{1.0f, 0.76f, 0.25f, 1.0f};
const glm::vec4 kGo{0.2f, 0.75f, 0.45f, 1.0f};
const glm::vec4 kInk{0.16f, 0.17f, 0.24f, 1.0f};
constexpr float kSecondChanceSeconds = 5.0f;

// A tinted panel with a white text, over the windows' dim.
engine::Button* TextButton(Object& parent, const std::string& name, const std::string& text,
                           glm::vec2 position, glm::vec2 size, glm::vec4 color, const HelixArt& art,
                           HelixGame& game, std::function<void()> onClick) {
    engine::Button* button = core::AddButton(parent, name, art.panel, position, size, 10, color);
    core::OnClick(*button, game, std::move(onClick));
    core::AddText(button->gameObject(), "Text", text, {0, 0}, size - glm::vec2(30.0f, 10.0f), 40.0f,
                  11, glm::vec4(1.0f));
    return button;
}

// A round dark button with the close cross on it.
engine::Button* CloseButton(Object& parent, glm::vec2 position, float size, float cross,
                            glm::vec4 color, int depth, const HelixArt& art, HelixGame& game,
                            std::function<void()> onClick) {
    engine::Button* close =
        core::AddButton(parent, "Close", art.disc, position, glm::vec2(size), depth, color);
    core::OnClick(*close, game, std::move(onClick));
    core::AddPicture(close->gameObject(), "Cross", art.close, {0, 0}, glm::vec2(cross), depth + 1);
    return close;
}

void BuildTopBar(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* bar = screen.CreateChild("Top");
    auto* frame = bar->AddComponent<engine::Widget>();
    frame->size = glm::vec2(600.0f, 100.0f);
    core::PinToSafeArea(*frame, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -250.0f));

    core::AddPicture(*bar, "ProgressBack", art.panel, {0, 0}, glm::vec2(400.0f, 34.0f), 10,
                     glm::vec4(1.0f, 1.0f, 1.0f, 0.45f));
    engine::SpriteWidget* fill = core::AddPicture(*bar, "Progress", art.panel, {0, 0},
                                                  glm::vec2(400.0f, 34.0f), 11, kAccent);
    fill->type = engine::SpriteDrawType::Filled;
    fill->fillDirection = engine::FillDirection::Horizontal;
    fill->SetFillAmount(0.0f);
    game.progressBar = fill;

    engine::SpriteWidget* current =
        core::AddPicture(*bar, "CurLevel", art.disc, {-250, 0}, glm::vec2(88.0f), 12, kAccent);
    game.spriteCurLevel = current;
    game.labelCurLevel = core::AddText(current->gameObject(), "Label", "1", {0, 0},
                                       glm::vec2(80.0f), 40.0f, 13, glm::vec4(1.0f));

    engine::SpriteWidget* next =
        core::AddPicture(*bar, "NextLevel", art.disc, {250, 0}, glm::vec2(88.0f), 12,
                         glm::vec4(1.0f, 1.0f, 1.0f, 0.75f));
    game.spriteNextLevel = next;
    game.labelNextLevel =
        core::AddText(next->gameObject(), "Label", "2", {0, 0}, glm::vec2(80.0f), 40.0f, 13, kInk);

    Object* rewards = bar->CreateChild("Rewards");
    rewards->transform().SetLocalPosition(glm::vec3(0.0f, -110.0f, 0.0f));
    game.rewardsParent = rewards;
}

void BuildControls(Object& screen, HelixGame& game, const HelixArt& art) {
    engine::Button* close =
        CloseButton(screen, {0, 0}, 84.0f, 40.0f, glm::vec4(0.0f, 0.0f, 0.0f, 0.3f), 20, art, game,
                    [&game] { game.BtnClose(); });
    core::PinToSafeArea(*close->target, glm::vec2(0.0f, 1.0f), glm::vec2(64.0f, -150.0f));

    engine::Button* choose =
        TextButton(screen, "BtnOpenSelect", minigame::outside::Text("Helix_Balls", "Balls"), {0, 0},
                   glm::vec2(260.0f, 92.0f), glm::vec4(kInk.r, kInk.g, kInk.b, 0.75f), art, game,
                   [&game] { game.BtnOpenSelect(); });
    core::PinToSafeArea(*choose->target, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 210.0f));
    core::AddText(choose->gameObject(), "Hint",
                  minigame::outside::Text("Helix_DragHint", "Drag to turn the tower"), {0, 100},
                  glm::vec2(600.0f, 50.0f), 34.0f, 11, glm::vec4(kInk.r, kInk.g, kInk.b, 0.8f));
    game.btnOpenSelect = &choose->gameObject();
}

void BuildChooser(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* layer =
        core::AddLayer(screen, "BallSelect", 60, true, glm::vec4(0.0f, 0.0f, 0.0f, 0.5f));
    Object& inside =
        core::AddPicture(*layer, "Frame", art.panel, {0, 0}, glm::vec2(640.0f, 800.0f), 50)
            ->gameObject();
    core::AddText(inside, "Title", minigame::outside::Text("Helix_ChooseBall", "Choose a ball"),
                  {0, 330}, glm::vec2(520.0f, 70.0f), 48.0f, 51, kInk);

    Object* gridObject = inside.CreateChild("Grid");
    gridObject->transform().SetLocalPosition(glm::vec3(-195.0f, 190.0f, 0.0f));
    auto* grid = gridObject->AddComponent<engine::UIGrid>();
    grid->cellWidth = 195.0f;
    grid->cellHeight = 200.0f;
    grid->maxPerLine = 3;
    game.shopBallsGrid = grid;

    CloseButton(inside, {290, 370}, 76.0f, 36.0f, kInk, 52, art, game,
                [&game] { game.CloseMakeAndSelect(); });
    layer->SetActive(false);
    game.ballSelect = layer;
}

void BuildWinWindow(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* layer =
        core::AddLayer(screen, "WinWindow", 70, true, glm::vec4(0.0f, 0.0f, 0.0f, 0.25f));
    engine::Label* label = core::AddText(*layer, "WinLabel", "", {0, 0}, glm::vec2(680.0f, 120.0f),
                                         64.0f, 10, glm::vec4(1.0f));
    // The label drops in from above as it fades in.
    auto* slide = label->gameObject().AddComponent<engine::TweenPosition>();
    slide->from = glm::vec3(0.0f, 480.0f, 0.0f);
    slide->to = glm::vec3(0.0f, 280.0f, 0.0f);
    slide->duration = 0.45f;
    slide->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto* fade = label->gameObject().AddComponent<engine::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    fade->duration = 0.4f;
    game.winLabel = label;
    game.winTweenPos = slide;
    game.winTweenAlpha = fade;

    TextButton(*layer, "Continue", minigame::outside::Text("Helix_NextLevel", "Next level"),
               {0, -240}, glm::vec2(340.0f, 104.0f), kGo, art, game,
               [&game] { game.ResetGameAfterWin(); });
    layer->SetActive(false);
    game.gameOverWindowWin = layer;
}

void BuildLoseWindow(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* layer =
        core::AddLayer(screen, "LoseWindow", 70, true, glm::vec4(0.0f, 0.0f, 0.0f, 0.35f));
    game.percentLabel = core::AddText(*layer, "Percent", "", {0, 280}, glm::vec2(680.0f, 110.0f),
                                      60.0f, 10, glm::vec4(1.0f));
    TextButton(*layer, "Retry", minigame::outside::Text("Helix_Retry", "Retry"), {0, -240},
               glm::vec2(320.0f, 104.0f), kAccent, art, game, [&game] { game.BtnReset(); });
    layer->SetActive(false);
    game.gameOverWindowLose = layer;
}

void BuildSecondChance(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* layer =
        core::AddLayer(screen, "SecondChance", 80, true, glm::vec4(0.0f, 0.0f, 0.0f, 0.45f));
    Object& inside =
        core::AddPicture(*layer, "Frame", art.panel, {0, 20}, glm::vec2(600.0f, 620.0f), 5)
            ->gameObject();
    core::AddText(inside, "Title", minigame::outside::Text("Helix_SecondChance", "Second chance?"),
                  {0, 230}, glm::vec2(540.0f, 70.0f), 50.0f, 6, kInk);

    // The countdown runs round the video button; when it closes the offer is declined.
    engine::SpriteWidget* countdown =
        core::AddPicture(inside, "Countdown", art.ring, {0, 30}, glm::vec2(250.0f), 6, kAccent);
    countdown->type = engine::SpriteDrawType::Filled;
    countdown->fillDirection = engine::FillDirection::Radial360;
    auto* fill = countdown->gameObject().AddComponent<engine::TweenFill>();
    fill->from = 1.0f;
    fill->to = 0.0f;
    fill->duration = kSecondChanceSeconds;
    fill->SetEnabled(false);
    fill->onFinished.Add(&game, "SecondChanceDeclined", [&game] { game.SecondChanceDeclined(); });
    game.tweenFill = fill;

    HelixSecondChanceTBI* video = game.helixSecondChanceTBI.get();
    engine::Button* watch = core::AddButton(countdown->gameObject(), "Video", art.disc, {0, 0},
                                            glm::vec2(180.0f), 7, kGo);
    core::OnClick(*watch, game, [video] {
        if (video) video->OnClick();
    });
    core::AddPicture(watch->gameObject(), "Icon", art.video, {0, 0}, glm::vec2(92.0f), 8);

    engine::Button* decline =
        core::AddButton(inside, "NoThanks", art.panel, {0, -220}, glm::vec2(300.0f, 76.0f), 6,
                        glm::vec4(0.91f, 0.92f, 0.95f, 1.0f));
    core::OnClick(*decline, game, [&game] { game.SecondChanceDeclined(); });
    core::AddText(decline->gameObject(), "Text",
                  minigame::outside::Text("Helix_NoThanks", "No, thanks"), {0, 0},
                  glm::vec2(280.0f, 60.0f), 34.0f, 7, glm::vec4(kInk.r, kInk.g, kInk.b, 0.7f));
    layer->SetActive(false);
    game.secondChanceWindow = layer;
}

}  // namespace

engine::Object* BuildHelixScreen(engine::World&, engine::Object& uiRoot, HelixGame& game,
                                 const HelixContent& content) {
    const HelixArt& art = *content.art;
    Object* screen = core::AddLayer(uiRoot, "HelixUI", 50, false);
    BuildTopBar(*screen, game, art);
    BuildControls(*screen, game, art);
    BuildChooser(*screen, game, art);
    BuildLoseWindow(*screen, game, art);
    BuildWinWindow(*screen, game, art);
    BuildSecondChance(*screen, game, art);
    screen->SetActive(false);
    game.helixGameObjUI = screen;
    return screen;
}

}  // namespace helix
