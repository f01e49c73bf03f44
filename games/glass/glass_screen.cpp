/*
 * Builds the game's user interface in code and hands its widgets to the components that drive
 * them. BuildGlassScreen makes one UI root with the play screen, the win card and the black shade
 * at rising depths. The helpers store pointers in HG_Controller and HG_Draw, and button clicks go
 * back to the controller or to an HG_TBI component. No state is kept here, so the controller and
 * the drawing component must already exist. The countdown, the no-level message, the win card and
 * the shade are created inactive, and the controller shows them when needed.
 */
#include "games/glass/glass_screen.h"

#include "core/ui_kit.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_root.h"
#include "games/common/mini_game_outside.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_draw.h"
#include "games/glass/hg_tbi.h"
#include "games/glass/hg_tutorial.h"

namespace glass {
namespace {

using engine::Object;
namespace kit = core;
using minigame::outside::Text;

// Height of the screen in UI units. The sizes and offsets in this code are in these units, not in
// pixels.
constexpr int kUiHeight = 1280;
// The order of these depths matters: the win card covers the play screen, and the black shade
// covers both, so a fade also hides the card while the next level is loaded.
constexpr int kScreenDepth = 60;
constexpr int kWinDepth = 90;
constexpr int kBlackDepth = 200;
constexpr glm::vec4 kInk{0.24f, 0.2f, 0.36f, 1.0f};

// A panel stretched over the whole screen. The depth orders it against the other panels, while
// depths given to widgets order them inside their panel.
Object* Panel(Object& parent, const std::string& name, int depth, bool modal) {
    Object* object = parent.CreateChild(name);
    auto* panel = object->AddComponent<engine::UIPanel>();
    kit::StretchOverScreen(*panel);
    panel->panelDepth = depth;
    panel->modal = modal;
    return object;
}

// A round button of the top strip with a symbol or an icon on it.
engine::Button* RoundButton(Object& parent, const std::string& name, const std::string& colour,
                            glm::vec2 relative, glm::vec2 offset, HG_Controller& owner,
                            std::function<void()> onClick) {
    // The colour completes the sprite's name: "pink" gives "button_pink". The position {0, 0} is
    // provisional, because the pin on the next line sets the real one.
    engine::Button* button = kit::AddButton(parent, name, "button_" + colour, {0, 0}, {84, 84}, 2);
    // relative picks a point of the safe area, with {0, 1} the top left corner and {1, 1} the top
    // right. offset leads from there to the button's centre, so a button on the right needs a
    // negative x.
    kit::PinToSafeArea(*button->target, relative, offset);
    kit::OnClick(*button, owner, std::move(onClick));
    return button;
}

// The strip above the pipes, which every level hangs at the same height but anywhere across:
// the hint and retry buttons beside the coin and crystal counters (the bar's video buttons are
// put away over a game), the close button, the level and the ink bar in the row under them.
void BuildTopStrip(Object& screen, HG_Controller& controller, HG_Draw& draw) {
    engine::Button* close = RoundButton(screen, "BtnClose", "pink", {0, 1}, {58, -148}, controller,
                                        [&controller] { controller.BtnClose(); });
    kit::AddPicture(close->gameObject(), "Icon", "icon_close", {0, 3}, {46, 46}, 3);

    // The buttons are 84 wide. Centred at -58 this one spans -100 to -16, and the hint button at
    // -158 spans -200 to -116, which leaves 16 units at the edge and 16 between them.
    engine::Button* retry = RoundButton(screen, "BtnReset", "blue", {1, 1}, {-58, -60}, controller,
                                        [&controller] { controller.BtnReset(); });
    // The arrow is a character, not a picture, so the font in use has to contain it.
    kit::AddText(retry->gameObject(), "Icon", "\u21bb", {0, 4}, {70, 70}, 48, 3, glm::vec4(1));

    engine::Button* hint = RoundButton(screen, "BtnHint", "green", {1, 1}, {-158, -60}, controller,
                                       [&controller] { controller.BtnHint(); });
    kit::AddText(hint->gameObject(), "Icon", "?", {0, 4}, {70, 70}, 46, 3, glm::vec4(1));
    engine::SpriteWidget* badge =
        kit::AddPicture(hint->gameObject(), "Count", "button_orange", {30, -28}, {40, 40}, 4);
    // The number and the video icon share the corner of the button.
    // HG_Controller::UpdateHintButton shows the number while hints are left and the icon when
    // there are none, so the "2" here is only a placeholder.
    controller.countHintsUI =
        kit::AddText(badge->gameObject(), "Text", "2", {0, 2}, {34, 32}, 24, 5, glm::vec4(1));
    controller.hintVideoIcon =
        &kit::AddPicture(hint->gameObject(), "Video", "icon_video", {30, -28}, {40, 40}, 4)
             ->gameObject();
    controller.btnHint = &hint->gameObject();
    // The button's click goes to HG_Controller::BtnHint, not to this component. BtnHint calls its
    // OnClick only when the stock of hints is empty.
    auto* hintVideo = hint->gameObject().AddComponent<HG_TBI>();
    hintVideo->type = HG_TBI_Type::Hint;
    hintVideo->itemIndex = 1301;
    hintVideo->timeBetweenOperations = 0.0f;
    hintVideo->available = true;
    controller.hintTBI = hintVideo;

    // A placeholder text, replaced by HG_Controller::Init with the current level's number.
    engine::Label* level = kit::AddText(screen, "Level", "1", {0, 0}, {160, 64}, 52, 2, kInk);
    kit::PinToSafeArea(*level, {0.5f, 1}, {0, -144});
    controller.currentLevelLabelUI = level;

    // The ink bar: how much line is left to draw.
    engine::SpriteWidget* back =
        kit::AddPicture(screen, "InkBar", "panel_dark", {0, 0}, {170, 36}, 1);
    kit::PinToSafeArea(*back, {1, 1}, {-200, -142});
    auto* fill = back->gameObject().CreateChild("Fill")->AddComponent<engine::SpriteWidget>();
    fill->sprite = engine::Sprite::White();
    // A filled sprite shows only a part of itself along the fill direction, so the bar can shorten
    // without its size being changed.
    fill->type = engine::SpriteDrawType::Filled;
    fill->fillDirection = engine::FillDirection::Horizontal;
    fill->size = {140, 20};
    fill->color = glm::vec4(0.45f, 0.36f, 0.8f, 1);
    fill->depth = 2;
    draw.distanceBar = fill;
    engine::Label* percent =
        kit::AddText(screen, "InkPercent", "100%", {0, 0}, {86, 40}, 30, 2, kInk);
    kit::PinToSafeArea(*percent, {1, 1}, {-64, -142});
    draw.percentLabel = percent;
}

// Fills a modal card with the passed level, the two rewards and two buttons. The texts are
// placeholders, which HG_Controller::GameOver and UpdateContainerWin overwrite before the player
// reads them.
void BuildWinPanel(Object& parent, HG_Controller& controller) {
    kit::ModalCard dialog = kit::AddModalCard(parent, "WinPanel", "", {600, 620});
    controller.containerWin = dialog.root;
    // Replaces the depth the card came with, so that it lies between the play screen and the black
    // shade.
    if (auto* panel = dialog.root->GetComponent<engine::UIPanel>()) panel->panelDepth = kWinDepth;
    controller.levelPassedlUI =
        kit::AddText(*dialog.card, "LevelPassed", "", {0, 220}, {520, 80}, 52, 2);
    kit::AddPicture(*dialog.card, "Coin", "icon_coin", {-120, 100}, {80, 80}, 2);
    controller.rewardMoneyUI =
        kit::AddText(*dialog.card, "Coins", "+ 0", {40, 100}, {240, 80}, 52, 2);
    kit::AddPicture(*dialog.card, "Crystal", "icon_crystal", {-120, 0}, {80, 80}, 2);
    controller.rewardCrytsalUI =
        kit::AddText(*dialog.card, "Crystals", "+ 0", {40, 0}, {240, 80}, 52, 2);

    // Pressing this doesn't change the reward directly. The click goes to the HG_TBI component,
    // and the tripling itself is done by HG_Controller::IncreaseReward_x3, which then hides this
    // button.
    engine::Button* triple = kit::AddButton(*dialog.card, "BtnIncreaseReward", "button_orange",
                                            {0, -120}, {360, 104}, 2);
    kit::AddCaption(*triple, "x3");
    kit::AddPicture(triple->gameObject(), "Video", "icon_video", {-120, 4}, {64, 64}, 4);
    auto* tripleVideo = triple->gameObject().AddComponent<HG_TBI>();
    tripleVideo->type = HG_TBI_Type::IncreaseReward;
    tripleVideo->itemIndex = 1302;
    tripleVideo->timeBetweenOperations = 0.0f;
    tripleVideo->available = true;
    // The captured component sits on the button's own object, so the pointer lasts as long as the
    // button that uses it.
    kit::OnClick(*triple, controller, [tripleVideo] { tripleVideo->OnClick(); });
    controller.btnIncreaseReward = &triple->gameObject();

    engine::Button* next =
        kit::AddButton(*dialog.card, "BtnNextLevel", "button_green", {0, -240}, {360, 104}, 2);
    kit::AddCaption(*next, Text("Helix_NextLevel", "Next level"));
    kit::OnClick(*next, controller, [&controller] { controller.BtnNextLevelAfterWin(); });
    // The controller switches off this hit area on the first press and switches it on again at the
    // next win, so the button can't be pressed twice during the fade.
    controller.btnNExtLevel = next->gameObject().GetComponent<engine::HitArea>();
    dialog.root->SetActive(false);
}

// The message of the first level. HG_Controller::Init destroys this object on every other level,
// and FirstCurveWasCreated calls Off() on the tutorial once a line is drawn.
void BuildTutorial(Object& screen) {
    Object* object = screen.CreateChild("Tutorial");
    auto* shade = object->AddComponent<engine::SpriteWidget>();
    shade->sprite = engine::Sprite::White();
    // Fully transparent: this widget gives the tutorial its place on the screen but isn't seen
    // itself.
    shade->color = glm::vec4(1, 1, 1, 0);
    shade->size = {640, 120};
    kit::PinToSafeArea(*shade, {0.5f, 0.5f}, {0, 330});
    engine::Label* text = kit::AddText(
        *object, "Text", Text("HG_Tutorial", "Draw a line to lead the water into the glass"),
        {0, 0}, {600, 110}, 40, 3, kInk);
    // The wording is looked up by key and may be longer than the English one; it then shrinks to
    // fit 600 by 110.
    text->overflow = engine::LabelOverflow::Shrink;
    auto* tutorial = object->AddComponent<HG_Tutorial>();
    auto* fade = object->AddComponent<engine::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 0.5f;
    // Disabled so that the message doesn't begin to fade as soon as the screen opens. HG_Tutorial
    // holds the tween for later.
    fade->SetEnabled(false);
    tutorial->tween = fade;
}

}  // namespace

// The win card and the shade hang under the UI root, not under the play screen, since each has a
// panel depth of its own.
void BuildGlassScreen(engine::World& world, HG_Controller& controller, HG_Draw& draw) {
    Object* ui = world.CreateObject("GlassUI");
    ui->AddComponent<engine::UIRoot>()->manualHeight = kUiHeight;
    Object* screen = Panel(*ui, "GlassScreen", kScreenDepth, false);
    BuildTopStrip(*screen, controller, draw);

    // HG_Controller needs both the object, to show and hide it, and the label, to write the
    // seconds left.
    engine::Label* countdown = kit::AddText(*screen, "Timer", "3", {0, 0}, {300, 200}, 160, 4,
                                            glm::vec4(0.95f, 0.35f, 0.4f, 1));
    kit::PinToSafeArea(*countdown, {0.5f, 0.5f}, {0, 300});
    controller.timer = &countdown->gameObject();
    controller.timerUI = countdown;
    countdown->gameObject().SetActive(false);

    engine::Label* noLevel =
        kit::AddText(*screen, "NoLevel", Text("HG_NoLevel", "No level to play"), {0, 0}, {600, 120},
                     48, 4, kInk);
    kit::PinToSafeArea(*noLevel, {0.5f, 0.5f}, {0, 0});
    controller.noLevelMessage = &noLevel->gameObject();
    noLevel->gameObject().SetActive(false);

    BuildTutorial(*screen);
    BuildWinPanel(*ui, controller);

    // Not modal: only the shade, while it shows, takes the touches it covers.
    Object* black = Panel(*ui, "BlackScreen", kBlackDepth, false);
    auto* shade = black->CreateChild("Shade")->AddComponent<engine::SpriteWidget>();
    kit::StretchOverScreen(*shade);
    shade->sprite = engine::Sprite::White();
    // The colour has to be black here, because HG_Controller::SetBlack changes only the alpha.
    shade->color = glm::vec4(0, 0, 0, 0);
    // The hit area sits on the shade's own object, so switching that object off also lets touches
    // through again.
    shade->gameObject().AddComponent<engine::HitArea>();
    controller.blackScreen = shade;
    shade->gameObject().SetActive(false);
}

}  // namespace glass
