// The screen of Zezev Ovo: the touch area that shoots while it is held, the level badges and bar,
// the near-miss meter and the rainbow-attack button, the hint, the close and shop buttons, the
// skin shop, and the win, lose and second-chance windows of the mini-game frame.
#include "core/ui_kit.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_grid.h"
#include "games/common/mini_game_outside.h"
#include "games/common/mini_game_windows.h"
#include "games/paint_pop/paint_pop_btn_game.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/paint_pop/paint_pop_content_parts.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_shop.h"

namespace paint_pop {
namespace {

using engine::Object;
using minigame::outside::Text;

// Tints shared by the widgets below. The rainbow button and the hint's plate take kInk's colour
// with an opacity of their own, 0.55 and 0.6.
const glm::vec4 kAccent{1.0f, 0.76f, 0.25f, 1.0f};
const glm::vec4 kGo{0.2f, 0.75f, 0.45f, 1.0f};
const glm::vec4 kInk{0.16f, 0.17f, 0.24f, 1.0f};
const glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.3f};
// Depth of the whole layer; the depths given to single widgets, 0 to 30, order them within it.
constexpr int kScreenDepth = 50;
constexpr int kButtonsDepth = 75;  // over the result windows, so the shop opens from them too

// Loaded once and handed to the builders, so widgets share the sprites. LoadPictures fills the
// fields by position, so a new or moved field must be changed there too.
struct Pictures {
    std::shared_ptr<engine::Sprite> disc, ring, panel, rainbow, slime, hand, palette, video;
};

Pictures LoadPictures(engine::World& world, const PaintPopArt& art) {
    // The ring comes from the game's own art and the others are looked up by name. The order must
    // match the struct: as the fields have one type, a swap would compile and show the wrong
    // picture.
    return {core::UiPicture(world, "pp_disc"),    art.ring,
            core::UiPicture(world, "pp_panel"),   core::UiPicture(world, "pp_rainbow"),
            core::UiPicture(world, "pp_slime"),   core::UiPicture(world, "pp_hand"),
            core::UiPicture(world, "pp_palette"), core::UiPicture(world, "icon_video")};
}

// Shoots while a finger holds it: under every other widget of the game, over the whole screen.
void BuildTouchArea(Object& screen, PaintPop_Controller& controller) {
    // Fully transparent, and at depth 0 so that buttons above it take their touches first. The
    // size of 100 is just a start, as the next call stretches it over the screen.
    engine::Button* area = core::AddButton(screen, "TouchArea", engine::Sprite::White(), {0, 0},
                                           glm::vec2(100.0f), 0, glm::vec4(0.0f));
    core::StretchOverScreen(*area->target);
    // Press and release go to the controller as a pair, and the time between them is the hold.
    // Dropping one would leave the controller unaware that a hold began or ended.
    area->onPress.Add(&controller, "Press", [&controller] { controller.Press(); });
    area->onRelease.Add(&controller, "Release", [&controller] { controller.Release(); });
}

void BuildTopBar(Object& screen, PaintPop_Controller& controller, const Pictures& pictures) {
    // An empty frame pinned under the top edge; the bar and badges are placed from its centre and
    // move with it.
    Object* bar = screen.CreateChild("Top");
    auto* frame = bar->AddComponent<engine::Widget>();
    frame->size = glm::vec2(600.0f, 100.0f);
    core::PinToSafeArea(*frame, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -250.0f));

    // The track and the fill share place, size and picture, so the fill at depth 11 covers the
    // track exactly as it grows.
    core::AddPicture(*bar, "ProgressBack", pictures.panel, {0, 0}, glm::vec2(400.0f, 34.0f), 10,
                     glm::vec4(1.0f, 1.0f, 1.0f, 0.45f));
    engine::SpriteWidget* fill = core::AddPicture(*bar, "Progress", pictures.panel, {0, 0},
                                                  glm::vec2(400.0f, 34.0f), 11, kAccent);
    // Filled draws a share of the picture instead of squeezing it: at 0.5, 200 of the 400 units
    // show and the rounded end isn't distorted.
    fill->type = engine::SpriteDrawType::Filled;
    fill->fillDirection = engine::FillDirection::Horizontal;
    fill->SetFillAmount(0.0f);
    controller.levelProgress = fill;

    // The badges sit at -250 and 250. With a radius of 44 they begin at 206, just clear of the
    // bar's end at 200, and reach 294, inside the frame's half width of 300.
    engine::SpriteWidget* current =
        core::AddPicture(*bar, "CurLevel", pictures.disc, {-250, 0}, glm::vec2(88.0f), 12, kAccent);
    controller.curLevelSprite = current;
    // The texts "1" and "2" are starting values; the controller gets both labels to write to.
    // Being children of their badges, they follow when a badge is moved or scaled.
    controller.curLevelLabelUI = core::AddText(current->gameObject(), "Label", "1", {0, 0},
                                               glm::vec2(80.0f), 40.0f, 13, glm::vec4(1.0f));
    engine::SpriteWidget* next =
        core::AddPicture(*bar, "NextLevel", pictures.disc, {250, 0}, glm::vec2(88.0f), 12,
                         glm::vec4(1.0f, 1.0f, 1.0f, 0.75f));
    controller.nextLevelSprite = next;
    controller.nextLevelLabelUI =
        core::AddText(next->gameObject(), "Label", "2", {0, 0}, glm::vec2(80.0f), 40.0f, 13, kInk);
}

// The rainbow attack's button at the foot of the screen: its meter fills with near misses, and
// once full the button glows and the attack can be fired.
void BuildRainbowButton(Object& screen, PaintPop_Controller& controller, const Pictures& pictures) {
    engine::Button* button =
        core::AddButton(screen, "BtnNearMiss", pictures.disc, {0, 0}, glm::vec2(150.0f), 20,
                        glm::vec4(kInk.r, kInk.g, kInk.b, 0.55f));
    // Pinned to the lower right corner, 110 in and 200 up, so the 150-wide disc keeps 35 units
    // from the safe area's edge.
    core::PinToSafeArea(*button->target, glm::vec2(1.0f, 0.0f), glm::vec2(-110.0f, 200.0f));
    core::OnClick(*button, controller, [&controller] { controller.BtnNearMiss(); });
    Object& face = button->gameObject();
    engine::SpriteWidget* meter =
        core::AddPicture(face, "Meter", pictures.ring, {0, 0}, glm::vec2(150.0f), 21, kAccent);
    // The arc runs round the button as the share grows. MeterFill may give more than 1, so the
    // value reaching this widget isn't bound to the range 0 to 1.
    meter->type = engine::SpriteDrawType::Filled;
    meter->fillDirection = engine::FillDirection::Radial360;
    meter->SetFillAmount(0.0f);
    controller.nearProgressBarUI = meter;

    // The glow of a full meter: a white disc behind the arc that breathes.
    engine::SpriteWidget* glow =
        core::AddPicture(face, "Active", pictures.disc, {0, 0}, glm::vec2(150.0f), 22,
                         glm::vec4(1.0f, 0.95f, 0.75f, 1.0f));
    // The tween sits on the glow alone, so the icon and the number keep their size. It goes from
    // 150 to 168 units in 0.5 s and back in another 0.5 s.
    auto* breathe = glow->gameObject().AddComponent<engine::TweenScale>();
    breathe->from = glm::vec3(1.0f);
    breathe->to = glm::vec3(1.12f);
    breathe->duration = 0.5f;
    breathe->style = engine::TweenStyle::PingPong;
    // Hidden until the meter is full. The controller gets the whole object, so switching it off
    // stops the picture and the breathing together.
    glow->gameObject().SetActive(false);
    controller.nearButtonActive = &glow->gameObject();

    core::AddPicture(face, "Rainbow", pictures.rainbow, {0, 8}, glm::vec2(104.0f), 23);
    controller.nearValueLabelUI = core::AddText(
        face, "Value", "0", {0, -44}, glm::vec2(80.0f, 34.0f), 28.0f, 24, glm::vec4(1.0f));
    // The button starts hidden, with its parts already wired up, and the controller decides when
    // it appears.
    face.SetActive(false);
    controller.btnNearMiss = &face;
}

// "Level N" while the disk appears, and the hand that shows how to shoot until the first touch.
void BuildHints(Object& screen, PaintPop_Controller& controller, const Pictures& pictures) {
    // The container is pinned and the text is its child, so showing or hiding the one object
    // handles the whole hint. The hold hint below is built the same way.
    Object* start = screen.CreateChild("StartContainer");
    auto* place = start->AddComponent<engine::Widget>();
    place->size = glm::vec2(600.0f, 120.0f);
    core::PinToSafeArea(*place, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -400.0f));
    core::AddText(*start, "Title", Text("PaintPop_GetReady", "Get ready!"), {0, 0},
                  glm::vec2(600.0f, 110.0f), 72.0f, 30, glm::vec4(1.0f));
    controller.startContainer = start;

    Object* hint = screen.CreateChild("HoldHint");
    auto* at = hint->AddComponent<engine::Widget>();
    at->size = glm::vec2(600.0f, 200.0f);
    core::PinToSafeArea(*at, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 560.0f));
    // On a dark plate, so it reads over the white stations as well as the floor.
    core::AddPicture(*hint, "Plate", pictures.panel, {0, -70}, glm::vec2(420.0f, 76.0f), 29,
                     glm::vec4(kInk.r, kInk.g, kInk.b, 0.6f));
    engine::SpriteWidget* hand =
        core::AddPicture(*hint, "Hand", pictures.hand, {0, 40}, glm::vec2(130.0f), 30);
    // Starts at the hand's own place (0, 40), so it doesn't jump when the tween begins. It dips 20
    // units in 0.6 s and comes back, like a tapping finger. If the hand is moved, both ends must
    // follow.
    auto* tap = hand->gameObject().AddComponent<engine::TweenPosition>();
    tap->from = glm::vec3(0.0f, 40.0f, 0.0f);
    tap->to = glm::vec3(0.0f, 20.0f, 0.0f);
    tap->duration = 0.6f;
    tap->style = engine::TweenStyle::PingPong;
    core::AddText(*hint, "Text", Text("PaintPop_HoldToShoot", "Hold to shoot"), {0, -70},
                  glm::vec2(600.0f, 60.0f), 40.0f, 30, glm::vec4(1.0f));
    controller.holdHint = hint;
}

// The close and shop buttons in the top corners, over the result windows.
void BuildCornerButtons(Object& uiRoot, PaintPop_Controller& controller, PaintPop_Shop& shop,
                        const Pictures& pictures, bool alone) {
    // A layer of its own beside the game's screen, because as children of that screen the buttons
    // would lie under the result windows.
    Object* layer = core::AddLayer(uiRoot, "PaintPopButtons", kButtonsDepth, false);
    engine::Button* close =
        core::AddButton(*layer, "BtnClose", pictures.disc, {0, 0}, glm::vec2(84.0f), 20, kShade);
    core::PinToSafeArea(*close->target, glm::vec2(0.0f, 1.0f), glm::vec2(64.0f, -150.0f));
    core::OnClick(*close, controller, [&controller] { controller.BtnClose(); });
    core::AddPicture(close->gameObject(), "Cross", "icon_close", {0, 0}, glm::vec2(56.0f), 21);
    // The controller keeps the object so that it can show or hide the button later.
    controller.closeButton = &close->gameObject();
    // Alone there is nothing to go back to.
    if (alone) close->gameObject().SetActive(false);

    engine::Button* open =
        core::AddButton(*layer, "BtnShop", pictures.disc, {0, 0}, glm::vec2(96.0f), 20, kShade);
    // Across from the close button: lower down it stood in the row of the result windows' label.
    core::PinToSafeArea(*open->target, glm::vec2(1.0f, 1.0f), glm::vec2(-70.0f, -150.0f));
    // Bound to the shop and not to the controller, so the shop must exist before this builder
    // runs.
    core::OnClick(*open, shop, [&shop] { shop.BtnOpenShop(); });
    core::AddPicture(open->gameObject(), "Palette", pictures.palette, {0, 2}, glm::vec2(76.0f), 21);
}

void BuildShop(Object& uiRoot, PaintPop_Shop& shop, const PaintPopContent& content,
               const Pictures& pictures) {
    // The card has two parts: root is switched on and off as a whole, and card is the panel that
    // the contents hang under.
    const core::ModalCard card = core::AddModalCard(
        uiRoot, "PaintPopShop", Text("PaintPop_Skins", "Slimes"), glm::vec2(640.0f, 760.0f));
    engine::Button* close = core::AddCloseButton(card, 10);
    core::OnClick(*close, shop, [&shop] { shop.CloseShop(); });
    shop.shopContainer = card.root;

    PaintPop_Shop_Info page;
    page.name = "Skins";
    Object* grid = card.card->CreateChild("Grid");
    // The place of the first cell. With cells of 190 and three to a row, the columns fall at -190,
    // 0 and 190, centred on the card, and the second row at -20. A change of cell size needs a new
    // start.
    grid->transform().SetLocalPosition(glm::vec3(-190.0f, 170.0f, 0.0f));
    auto* layout = grid->AddComponent<engine::UIGrid>();
    layout->cellWidth = 190.0f;
    layout->cellHeight = 190.0f;
    layout->maxPerLine = 3;
    page.objectShop = grid;
    // Item i stands for skin i, the same order in which the colours controller got its palettes.
    for (size_t i = 0; i < content.skins.skins.size(); ++i) {
        const Skin& skin = content.skins.skins[i];
        Object* object = grid->CreateChild("Item");
        auto* frame = object->AddComponent<engine::Widget>();
        frame->size = glm::vec2(170.0f);
        auto* item = object->AddComponent<PaintPop_SelectItem>();
        engine::SpriteWidget* mark = core::AddPicture(*object, "Selected", pictures.ring, {0, 0},
                                                      glm::vec2(176.0f), 11, kAccent);
        // The ring marks the chosen skin. The items start unmarked, and the choice is shown by
        // switching this object on.
        mark->gameObject().SetActive(false);
        engine::Button* button = core::AddButton(*object, "Pick", pictures.slime, {0, 8},
                                                 glm::vec2(130.0f), 12, skin.slime);
        // Captures the item's pointer by value; a reference to the loop's variable would be dead
        // by the time of the click.
        core::OnClick(*button, *item, [item] { item->SelectThis(); });
        // The palette the skin paints with, in dots under it.
        const float dot = 18.0f;
        // Centres the row of dots: five colours give -36, so they stand at -36, -18, 0, 18 and 36.
        // An empty palette draws none, as the loop below doesn't run and this value goes unused.
        const float first = -0.5f * dot * static_cast<float>(skin.palette.size() - 1);
        for (size_t c = 0; c < skin.palette.size(); ++c) {
            const glm::vec2 at(first + dot * static_cast<float>(c), -66);
            // A grey rim, so a white paint shows on the white card too.
            core::AddPicture(*object, "Rim" + std::to_string(c), pictures.disc, at,
                             glm::vec2(17.0f), 13, glm::vec4(0.6f, 0.6f, 0.66f, 1.0f));
            // Drawn one depth over its rim. The sizes 17 and 13 leave 2 units of grey round the
            // paint, and the step of 18 leaves 1 unit between neighbouring rims.
            core::AddPicture(*object, "Paint" + std::to_string(c), pictures.disc, at,
                             glm::vec2(13.0f), 14, skin.palette[c]);
        }
        // From here on the item holds what it needs to show itself: its picture, its colour, its
        // ring and the shop it reports to.
        item->spriteBall = button->target.get();
        item->colorUnlocked = skin.slime;
        item->selectedObj = &mark->gameObject();
        item->shop = &shop;
        page.items.emplace_back(item);
    }
    // The page is moved into the shop, so it must be complete by now and not be used afterwards.
    // FixSHopItems comes next, when the shop's list holds it.
    shop.shopsInfos.push_back(std::move(page));
    shop.FixSHopItems();
    // Hidden once its contents are built, so the game starts with the shop closed.
    card.root->SetActive(false);
}

}  // namespace

void BuildPaintPopScreen(engine::World& world, engine::Object& uiRoot,
                         PaintPop_Controller& controller, const PaintPopContent& content,
                         bool alone) {
    // The builders take what they need from these pictures while they run. No callback captures
    // the struct, so it may end with this function.
    const Pictures pictures = LoadPictures(world, *content.art);
    Object* screen = core::AddLayer(uiRoot, "PaintPopUI", kScreenDepth, false);
    BuildTouchArea(*screen, controller);
    BuildTopBar(*screen, controller, pictures);
    BuildRainbowButton(*screen, controller, pictures);
    BuildHints(*screen, controller, pictures);
    // The three lists are matched by position: pictures and tints, then texts, then callbacks. The
    // callbacks run next level, retry, decline, while the texts have the second-chance title in
    // third place.
    minigame::BuildResultWindows(
        *screen, controller,
        {pictures.panel, pictures.disc, pictures.ring, pictures.video, kGo, kAccent, kInk},
        {Text("PaintPop_NextLevel", "Next level"), Text("PaintPop_Retry", "Retry"),
         Text("PaintPop_SecondChance", "Second chance?"), Text("PaintPop_NoThanks", "No, thanks")},
        {[&controller] { controller.BtnNextLevelAfterWin(); },
         [&controller] { controller.BtnResetGame(); },
         [&controller] { controller.SecondChanceDeclined(); }});

    // Lives on the controller's object, so the buttons that refer to the shop and the game they
    // belong to share one owner.
    auto* shop = controller.gameObject().AddComponent<PaintPop_Shop>();
    BuildShop(uiRoot, *shop, content, pictures);
    // Copied after BuildShop, which is what sets the shop's own field; any earlier it would not
    // hold the card.
    controller.shopContainer = shop->shopContainer;
    // Needs the finished shop for its click, so it can't move up among the other builders.
    BuildCornerButtons(uiRoot, controller, *shop, pictures, alone);
}

// Built apart from the game's scene, from shared UI pictures and without the game's content, so it
// doesn't cause the art to be made.
engine::Object* BuildPaintPopButton(engine::World& world, engine::Object& uiRoot) {
    // A round button like the other games', beside them at the foot of the screen.
    engine::Button* button =
        core::AddButton(uiRoot, "PaintPop_BtnGame", core::UiPicture(world, "pp_disc"), {0, 0},
                        {112, 112}, 20, glm::vec4(1.0f, 0.55f, 0.7f, 1));
    core::PinToSafeArea(*button->target, {1.0f, 0.0f}, {-374.0f, 112.0f});
    core::AddPicture(button->gameObject(), "Rainbow", core::UiPicture(world, "pp_rainbow"), {0, 6},
                     {76, 76}, 22);
    // The caption's centre lies 76 below the button's. The disc's radius is 56 and the text is 36
    // high, so 2 units part them, and its foot is still 18 above the safe area's edge.
    core::AddText(button->gameObject(), "Caption", Text("PaintPop_GameName", "Zezev Ovo"), {0, -76},
                  {170, 36}, 26, 21);
    // The name must be the one RegisterPaintPop registers the scene under, so both use the same
    // constant.
    button->gameObject().AddComponent<PaintPop_BtnGame>()->scene = kPaintPopScene;
    return &button->gameObject();
}

}  // namespace paint_pop
