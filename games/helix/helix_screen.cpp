// The screen of the helix game: level badges and progress, the close control, the ball
// chooser, and the win, lose and second-chance windows with their animations.
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "games/helix/helix_content_parts.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_outside.h"
#include "games/helix/helix_second_chance_tbi.h"
#include "games/helix/helix_ui_kit.h"

namespace helix {
namespace {

using engine::Object;

const glm::vec4 kAccent{1.0f, 0.76f, 0.25f, 1.0f};
const glm::vec4 kGo{0.2f, 0.75f, 0.45f, 1.0f};
const glm::vec4 kInk{0.16f, 0.17f, 0.24f, 1.0f};
// How long the player has to answer; the ring around the video button empties in this time.
constexpr float kSecondChanceSeconds = 5.0f;

// A full-screen layer of the screen; modal ones take every touch while shown.
Object* Layer(Object& parent, const std::string& name, int panelDepth, bool modal, glm::vec4 dim,
              const HelixArt& art) {
    // The windows below are all made this way. They use panel depths 60, 70 and 80 over the main
    // screen's 50, so a window covers the screen and the second chance covers the others.
    Object* layer = parent.CreateChild(name);
    auto* panel = layer->AddComponent<engine::UIPanel>();
    panel->panelDepth = panelDepth;
    panel->modal = modal;
    ui::Stretch(*panel);
    // A dim colour with zero alpha adds no picture. When there is one, its depth of 0 keeps it
    // behind the rest of the layer.
    if (dim.a > 0) {
        ui::Stretch(*ui::Picture(*layer, "Dim", art.white, glm::vec2(100.0f), dim, 0));
    }
    return layer;
}

engine::Button* TextButton(Object& parent, const std::string& name, const std::string& text,
                           glm::vec2 size, glm::vec4 color, const HelixArt& art, HelixGame& game,
                           std::function<void()> onClick) {
    // The caption lies one depth above its panel and is 30 by 10 units smaller, which leaves a
    // margin: a 260 by 92 button has room for 230 by 82 of text.
    engine::Button* button =
        ui::Button(parent, name, art.panel, size, color, 10, &game, std::move(onClick));
    ui::Text(button->gameObject(), "Text", text, 40.0f, size - glm::vec2(30.0f, 10.0f),
             glm::vec4(1.0f), 11);
    return button;
}

// Lays out the progress bar between the two level badges. The bar ends at 200 on either side and
// each 88-wide badge, centred at 250, begins at 206, so they nearly touch without overlapping.
void BuildTopBar(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* bar = screen.CreateChild("Top");
    auto* frame = bar->AddComponent<engine::Widget>();
    frame->size = glm::vec2(600.0f, 100.0f);
    ui::Pin(*frame, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -250.0f));

    ui::Picture(*bar, "ProgressBack", art.panel, glm::vec2(400.0f, 34.0f),
                glm::vec4(1.0f, 1.0f, 1.0f, 0.45f), 10);
    engine::SpriteWidget* fill =
        ui::Picture(*bar, "Progress", art.panel, glm::vec2(400.0f, 34.0f), kAccent, 11);
    // A filled sprite is revealed from one side by its fill amount, so progress needs no resizing.
    // It starts at 0, an empty bar.
    fill->type = engine::SpriteDrawType::Filled;
    fill->fillDirection = engine::FillDirection::Horizontal;
    fill->SetFillAmount(0.0f);
    game.progressBar = fill;

    engine::SpriteWidget* current =
        ui::Picture(*bar, "CurLevel", art.disc, glm::vec2(88.0f), kAccent, 12);
    current->transform().SetLocalPosition(glm::vec3(-250.0f, 0.0f, 0.0f));
    game.spriteCurLevel = current;
    // The \"1\" here and the \"2\" on the next badge are starting texts; the game holds both
    // labels so it can write the real levels.
    game.labelCurLevel =
        ui::Text(current->gameObject(), "Label", "1", 40.0f, glm::vec2(80.0f), glm::vec4(1.0f), 13);

    engine::SpriteWidget* next = ui::Picture(*bar, "NextLevel", art.disc, glm::vec2(88.0f),
                                             glm::vec4(1.0f, 1.0f, 1.0f, 0.75f), 12);
    next->transform().SetLocalPosition(glm::vec3(250.0f, 0.0f, 0.0f));
    game.spriteNextLevel = next;
    game.labelNextLevel =
        ui::Text(next->gameObject(), "Label", "2", 40.0f, glm::vec2(80.0f), kInk, 13);

    // An empty holder 110 units below the bar's centre, the starting place for the floating reward
    // labels.
    Object* rewards = bar->CreateChild("Rewards");
    rewards->transform().SetLocalPosition(glm::vec3(0.0f, -110.0f, 0.0f));
    game.rewardsParent = rewards;
}

void BuildControls(Object& screen, HelixGame& game, const HelixArt& art) {
    engine::Button* close =
        ui::Button(screen, "Close", art.disc, glm::vec2(84.0f), glm::vec4(0.0f, 0.0f, 0.0f, 0.3f),
                   20, &game, [&game] { game.BtnClose(); });
    // Anchored to the top left corner, 64 units in and 150 down.
    ui::Pin(*close->target, glm::vec2(0.0f, 1.0f), glm::vec2(64.0f, -150.0f));
    ui::Picture(close->gameObject(), "Cross", art.close, glm::vec2(40.0f), glm::vec4(1.0f), 21);

    engine::Button* choose = TextButton(
        screen, "BtnOpenSelect", outside::Text("Helix_Balls", "Balls"), glm::vec2(260.0f, 92.0f),
        glm::vec4(kInk.r, kInk.g, kInk.b, 0.75f), art, game, [&game] { game.BtnOpenSelect(); });
    ui::Pin(*choose->target, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 210.0f));
    // The hint is a child of the chooser button, so hiding btnOpenSelect takes both off the screen
    // with one call.
    engine::Label* hint = ui::Text(
        choose->gameObject(), "Hint", outside::Text("Helix_DragHint", "Drag to turn the tower"),
        34.0f, glm::vec2(600.0f, 50.0f), glm::vec4(kInk.r, kInk.g, kInk.b, 0.8f), 11);
    hint->transform().SetLocalPosition(glm::vec3(0.0f, 100.0f, 0.0f));
    game.btnOpenSelect = &choose->gameObject();
}

// Builds the frame, the title and an empty grid. The ball entries are not made here; the game
// receives the grid to put them in.
void BuildChooser(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* layer = Layer(screen, "BallSelect", 60, true, glm::vec4(0.0f, 0.0f, 0.0f, 0.5f), art);
    engine::SpriteWidget* frame =
        ui::Picture(*layer, "Frame", art.panel, glm::vec2(640.0f, 800.0f), glm::vec4(1.0f), 50);
    Object& inside = frame->gameObject();
    engine::Label* title =
        ui::Text(inside, "Title", outside::Text("Helix_ChooseBall", "Choose a ball"), 48.0f,
                 glm::vec2(520.0f, 70.0f), kInk, 51);
    title->transform().SetLocalPosition(glm::vec3(0.0f, 330.0f, 0.0f));

    Object* gridObject = inside.CreateChild("Grid");
    // With three cells of 195 to a line, the columns fall at -195, 0 and 195, centred in the
    // 640-wide frame. Changing the cell width means moving this start too.
    gridObject->transform().SetLocalPosition(glm::vec3(-195.0f, 190.0f, 0.0f));
    auto* grid = gridObject->AddComponent<engine::UIGrid>();
    grid->cellWidth = 195.0f;
    grid->cellHeight = 200.0f;
    grid->maxPerLine = 3;
    game.shopBallsGrid = grid;

    engine::Button* close = ui::Button(inside, "Close", art.disc, glm::vec2(76.0f), kInk, 52, &game,
                                       [&game] { game.CloseMakeAndSelect(); });
    close->transform().SetLocalPosition(glm::vec3(290.0f, 370.0f, 0.0f));
    ui::Picture(close->gameObject(), "Cross", art.close, glm::vec2(36.0f), glm::vec4(1.0f), 53);
    // Hidden after its children are made, as the other windows are, so the game shows a window by
    // activating its layer.
    layer->SetActive(false);
    game.ballSelect = layer;
}

// The label is created empty because its text depends on the level just won. The button leads on
// through ResetGameAfterWin.
void BuildWinWindow(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* layer = Layer(screen, "WinWindow", 70, true, glm::vec4(0.0f, 0.0f, 0.0f, 0.25f), art);
    engine::Label* label =
        ui::Text(*layer, "WinLabel", "", 64.0f, glm::vec2(680.0f, 120.0f), glm::vec4(1.0f), 10);
    // The label drops in from above as it fades in.
    auto* slide = label->gameObject().AddComponent<engine::TweenPosition>();
    slide->from = glm::vec3(0.0f, 480.0f, 0.0f);
    slide->to = glm::vec3(0.0f, 280.0f, 0.0f);
    slide->duration = 0.45f;
    slide->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    auto* fade = label->gameObject().AddComponent<engine::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 1.0f;
    // Slightly shorter than the 0.45 s slide, so the text is fully visible just before it comes to
    // rest.
    fade->duration = 0.4f;
    game.winLabel = label;
    // Both tweens are handed to the game along with the label, so the entrance can be played again
    // for a later win.
    game.winTweenPos = slide;
    game.winTweenAlpha = fade;

    engine::Button* next = TextButton(
        *layer, "Continue", outside::Text("Helix_NextLevel", "Next level"),
        glm::vec2(340.0f, 104.0f), kGo, art, game, [&game] { game.ResetGameAfterWin(); });
    next->transform().SetLocalPosition(glm::vec3(0.0f, -240.0f, 0.0f));
    layer->SetActive(false);
    game.gameOverWindowWin = layer;
}

// Laid out like the win window, with the label and the button at the same heights but without the
// entrance animation. The percentage is left empty for the game to fill in.
void BuildLoseWindow(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* layer = Layer(screen, "LoseWindow", 70, true, glm::vec4(0.0f, 0.0f, 0.0f, 0.35f), art);
    engine::Label* percent =
        ui::Text(*layer, "Percent", "", 60.0f, glm::vec2(680.0f, 110.0f), glm::vec4(1.0f), 10);
    percent->transform().SetLocalPosition(glm::vec3(0.0f, 280.0f, 0.0f));
    game.percentLabel = percent;
    engine::Button* retry =
        TextButton(*layer, "Retry", outside::Text("Helix_Retry", "Retry"),
                   glm::vec2(320.0f, 104.0f), kAccent, art, game, [&game] { game.BtnReset(); });
    retry->transform().SetLocalPosition(glm::vec3(0.0f, -240.0f, 0.0f));
    layer->SetActive(false);
    game.gameOverWindowLose = layer;
}

// Offers three ways out: the video button, the refusal button, and the countdown running to its
// end. The last two share one handler, so waiting five seconds counts as saying no.
void BuildSecondChance(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* layer =
        Layer(screen, "SecondChance", 80, true, glm::vec4(0.0f, 0.0f, 0.0f, 0.45f), art);
    engine::SpriteWidget* frame =
        ui::Picture(*layer, "Frame", art.panel, glm::vec2(600.0f, 620.0f), glm::vec4(1.0f), 5);
    frame->transform().SetLocalPosition(glm::vec3(0.0f, 20.0f, 0.0f));
    Object& inside = frame->gameObject();
    engine::Label* title =
        ui::Text(inside, "Title", outside::Text("Helix_SecondChance", "Second chance?"), 50.0f,
                 glm::vec2(540.0f, 70.0f), kInk, 6);
    title->transform().SetLocalPosition(glm::vec3(0.0f, 230.0f, 0.0f));

    // The countdown runs round the video button; when it closes the offer is declined.
    engine::SpriteWidget* countdown =
        ui::Picture(inside, "Countdown", art.ring, glm::vec2(250.0f), kAccent, 6);
    countdown->type = engine::SpriteDrawType::Filled;
    countdown->fillDirection = engine::FillDirection::Radial360;
    countdown->transform().SetLocalPosition(glm::vec3(0.0f, 30.0f, 0.0f));
    auto* fill = countdown->gameObject().AddComponent<engine::TweenFill>();
    // Runs from a full ring to an empty one.
    fill->from = 1.0f;
    fill->to = 0.0f;
    fill->duration = kSecondChanceSeconds;
    // Left off while the window is built, so the countdown waits to be enabled through tweenFill
    // and the time starts with the offer.
    fill->SetEnabled(false);
    fill->onFinished.Add(&game, "SecondChanceDeclined", [&game] { game.SecondChanceDeclined(); });
    game.tweenFill = fill;

    // Read once, while the screen is built, so BuildController must have set it by then. If it is
    // null, pressing the video button does nothing.
    HelixSecondChanceTBI* video = game.helixSecondChanceTBI.get();
    // A child of the countdown ring and centred in it. At 180 across inside a ring of 250, it
    // leaves a band of 35 units where the time can be seen running out.
    engine::Button* watch = ui::Button(countdown->gameObject(), "Video", art.disc,
                                       glm::vec2(180.0f), kGo, 7, &game, [video] {
                                           if (video) video->OnClick();
                                       });
    ui::Picture(watch->gameObject(), "Icon", art.video, glm::vec2(92.0f), glm::vec4(1.0f), 8);

    engine::Button* decline = ui::Button(inside, "NoThanks", art.panel, glm::vec2(300.0f, 76.0f),
                                         glm::vec4(0.91f, 0.92f, 0.95f, 1.0f), 6, &game,
                                         [&game] { game.SecondChanceDeclined(); });
    decline->transform().SetLocalPosition(glm::vec3(0.0f, -220.0f, 0.0f));
    ui::Text(decline->gameObject(), "Text", outside::Text("Helix_NoThanks", "No, thanks"), 34.0f,
             glm::vec2(280.0f, 60.0f), glm::vec4(kInk.r, kInk.g, kInk.b, 0.7f), 7);
    layer->SetActive(false);
    game.secondChanceWindow = layer;
}

}  // namespace

// Builds the main screen and its four windows, and stores in the game the widgets it has to change
// later. The game's second chance must already be set.
engine::Object* BuildHelixScreen(engine::World&, engine::Object& uiRoot, HelixGame& game,
                                 const HelixContent& content) {
    const HelixArt& art = *content.art;
    Object* screen = uiRoot.CreateChild("HelixUI");
    auto* panel = screen->AddComponent<engine::UIPanel>();
    panel->panelDepth = 50;
    ui::Stretch(*panel);
    BuildTopBar(*screen, game, art);
    BuildControls(*screen, game, art);
    BuildChooser(*screen, game, art);
    BuildLoseWindow(*screen, game, art);
    BuildWinWindow(*screen, game, art);
    BuildSecondChance(*screen, game, art);
    // Hidden once everything is built. The windows are children of the screen, so they stay hidden
    // with it whatever their own state.
    screen->SetActive(false);
    game.helixGameObjUI = screen;
    return screen;
}

}  // namespace helix
