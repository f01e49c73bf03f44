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
#include "games/common/mini_game_windows.h"
#include "games/helix/helix_content_parts.h"
#include "games/helix/helix_game.h"

namespace helix {
namespace {

using engine::Object;

// The three colours shared by this screen's parts. kAccent marks the player's own progress (the
// fill and the current badge), kInk is the dark text and backing colour, and kGo is used only by
// the result windows, which receive all three, so a change here recolours them too.
const glm::vec4 kAccent{1.0f, 0.76f, 0.25f, 1.0f};
const glm::vec4 kGo{0.2f, 0.75f, 0.45f, 1.0f};
const glm::vec4 kInk{0.16f, 0.17f, 0.24f, 1.0f};

// A round dark button with the close cross on it.
engine::Button* CloseButton(Object& parent, glm::vec2 position, float size, float cross,
                            glm::vec4 color, int depth, const HelixArt& art, HelixGame& game,
                            std::function<void()> onClick) {
    // One number gives both sides, so the disc stays round. The cross is a child of the button,
    // one depth above it: it moves and hides with the button and is drawn over the disc.
    engine::Button* close =
        core::AddButton(parent, "Close", art.disc, position, glm::vec2(size), depth, color);
    core::OnClick(*close, game, std::move(onClick));
    core::AddPicture(close->gameObject(), "Cross", art.close, {0, 0}, glm::vec2(cross), depth + 1);
    return close;
}

// Hangs the progress bar, both badges and the reward holder from one pinned object, so they shift
// together with the safe area. The parts fit across its width of 600: the bar ends 200 from the
// centre, and a badge of 88 centred at 250 covers 206 to 294. The widgets the game updates later
// are stored in its fields here.
void BuildTopBar(Object& screen, HelixGame& game, const HelixArt& art) {
    Object* bar = screen.CreateChild("Top");
    auto* frame = bar->AddComponent<engine::Widget>();
    frame->size = glm::vec2(600.0f, 100.0f);
    core::PinToSafeArea(*frame, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -250.0f));

    core::AddPicture(*bar, "ProgressBack", art.panel, {0, 0}, glm::vec2(400.0f, 34.0f), 10,
                     glm::vec4(1.0f, 1.0f, 1.0f, 0.45f));
    engine::SpriteWidget* fill = core::AddPicture(*bar, "Progress", art.panel, {0, 0},
                                                  glm::vec2(400.0f, 34.0f), 11, kAccent);
    // The fill has the same size and place as its backing and lies one depth above it. Progress is
    // shown by the fill amount, not by resizing, and it starts empty at 0.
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

    // Left empty here. It sits 110 below the bar's centre, clear of the badges, and gives the game
    // a parent for what it adds during play.
    Object* rewards = bar->CreateChild("Rewards");
    rewards->transform().SetLocalPosition(glm::vec3(0.0f, -110.0f, 0.0f));
    game.rewardsParent = rewards;
}

void BuildControls(Object& screen, HelixGame& game, const HelixArt& art) {
    engine::Button* close =
        CloseButton(screen, {0, 0}, 84.0f, 40.0f, glm::vec4(0.0f, 0.0f, 0.0f, 0.3f), 20, art, game,
                    [&game] { game.BtnClose(); });
    // The button is built at {0, 0} because its place comes from this pin: the top left corner of
    // the safe area, 64 inwards and 150 down.
    core::PinToSafeArea(*close->target, glm::vec2(0.0f, 1.0f), glm::vec2(64.0f, -150.0f));

    engine::Button* choose = minigame::AddTextButton(
        screen, "BtnOpenSelect", minigame::outside::Text("Helix_Balls", "Balls"), {0, 0},
        glm::vec2(260.0f, 92.0f), glm::vec4(kInk.r, kInk.g, kInk.b, 0.75f), art.panel, game,
        [&game] { game.BtnOpenSelect(); });
    core::PinToSafeArea(*choose->target, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 210.0f));
    // White on a dark backing: it stays readable over the tower and on the darkest theme.
    core::AddPicture(choose->gameObject(), "HintBack", art.panel, {0, 100},
                     glm::vec2(440.0f, 60.0f), 10, glm::vec4(0.08f, 0.06f, 0.16f, 0.6f));
    core::AddText(choose->gameObject(), "Hint",
                  minigame::outside::Text("Helix_DragHint", "Drag to turn the tower"), {0, 102},
                  glm::vec2(400.0f, 44.0f), 32.0f, 11, glm::vec4(1.0f));
    // The hint and its backing are children of this button, so switching this one object off hides
    // all three. The hint's backing covers 70 to 130 above the button's centre, while the button
    // itself ends at 46.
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
    // The grid object marks the centre of the first cell. With three cells of 195 to a line the
    // columns fall at -195, 0 and 195, centred in the frame; a change of cell width or line length
    // needs a new start here.
    gridObject->transform().SetLocalPosition(glm::vec3(-195.0f, 190.0f, 0.0f));
    auto* grid = gridObject->AddComponent<engine::UIGrid>();
    grid->cellWidth = 195.0f;
    grid->cellHeight = 200.0f;
    grid->maxPerLine = 3;
    game.shopBallsGrid = grid;

    // Centred 30 inside the frame's top right corner; with a half size of 38 the button reaches 8
    // past both edges.
    CloseButton(inside, {290, 370}, 76.0f, 36.0f, kInk, 52, art, game,
                [&game] { game.CloseMakeAndSelect(); });
    layer->SetActive(false);
    game.ballSelect = layer;
}

}  // namespace

// Builds the whole screen once and fills the game's widget pointers on the way, so the game must
// not use them before this has run. The click handlers hold the game by reference, so it has to
// outlive the screen, and content.art must be set.
engine::Object* BuildHelixScreen(engine::World&, engine::Object& uiRoot, HelixGame& game,
                                 const HelixContent& content) {
    const HelixArt& art = *content.art;
    Object* screen = core::AddLayer(uiRoot, "HelixUI", 50, false);
    BuildTopBar(*screen, game, art);
    BuildControls(*screen, game, art);
    BuildChooser(*screen, game, art);
    // These groups are matched by position: pictures then colours, the four captions, and the
    // three actions for going on after a win, retrying, and declining the second chance. Swapping
    // two entries of the same type would still compile.
    minigame::BuildResultWindows(
        *screen, game, {art.panel, art.disc, art.ring, art.video, kGo, kAccent, kInk},
        {minigame::outside::Text("Helix_NextLevel", "Next level"),
         minigame::outside::Text("Helix_Retry", "Retry"),
         minigame::outside::Text("Helix_SecondChance", "Second chance?"),
         minigame::outside::Text("Helix_NoThanks", "No, thanks")},
        {[&game] { game.ResetGameAfterWin(); }, [&game] { game.BtnReset(); },
         [&game] { game.SecondChanceDeclined(); }});
    // Hidden only after everything is built; the game shows it through the pointer stored next.
    screen->SetActive(false);
    game.helixGameObjUI = screen;
    return screen;
}

}  // namespace helix
