// The screen of SR: level badges and progress, the close control, the tap-to-go prompt,
// the ball and road buttons with their shop, and the result windows of the mini-games with the
// game's paint splashes over the lose window.
#include "core/ui_kit.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"
#include "games/common/mini_game_outside.h"
#include "games/common/mini_game_windows.h"
#include "games/common/skin_shop.h"
#include "games/sr/sr_ball.h"
#include "games/sr/sr_color_settings.h"
#include "games/sr/sr_content_parts.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_select_item.h"

namespace sr {
namespace {

using engine::Object;
using minigame::outside::Text;

const glm::vec4 kInk{0.16f, 0.17f, 0.24f, 1.0f};
const glm::vec4 kAccent{1.0f, 0.72f, 0.25f, 1.0f};
// The shop has the higher number so that its layer lies over the rest of the screen.
constexpr int kScreenDepth = 40;
constexpr int kShopDepth = 60;

// Pictures shared by the builders below. PicturesOf fills this by position and the members all
// have one type, so a changed order still compiles but puts wrong pictures on the widgets: keep
// both lists in step.
struct Pictures {
    std::shared_ptr<engine::Sprite> white, panel, disc, ring, hand, close, video, lock;
};

// Disc, ring and hand come ready from the SR art; the panel and the icons are looked up by name
// among the world's resources.
Pictures PicturesOf(engine::World& world, const SRArt& art) {
    // A name missing from the resources gives plain white instead, so the widget still has a
    // picture to draw. The check needs the full path, "UI/icon_close", while UiPicture is given
    // the bare "icon_close".
    const auto generated = [&](const char* name) {
        const std::string path = std::string("UI/") + name;
        return world.resources().Has<engine::Sprite>(path) ? core::UiPicture(world, name)
                                                           : engine::Sprite::White();
    };
    return {engine::Sprite::White(),
            generated("panel"),
            art.disc,
            art.ring,
            art.hand,
            generated("icon_close"),
            generated("icon_video"),
            generated("icon_lock")};
}

// The mini-games' shared text button with this screen's panel picture already chosen.
engine::Button* TextButton(Object& parent, const std::string& name, const std::string& text,
                           glm::vec2 position, glm::vec2 size, glm::vec4 color,
                           const Pictures& pictures, SR_Controller& game,
                           std::function<void()> onClick) {
    return minigame::AddTextButton(parent, name, text, position, size, color, pictures.panel, game,
                                   std::move(onClick));
}

// Builds the progress bar between two level badges and hands the controller the parts that change:
// the fill, its tween, both labels and the rewards holder. The bar spans -200 to 200, and the 88
// wide badges at -250 and 250 reach inward to -206 and 206, which leaves a gap of 6 on each side.
void BuildTopBar(Object& screen, SR_Controller& game, const Pictures& pictures) {
    Object* bar = screen.CreateChild("Top");
    auto* frame = bar->AddComponent<engine::Widget>();
    frame->size = glm::vec2(600.0f, 100.0f);
    core::PinToSafeArea(*frame, glm::vec2(0.5f, 1.0f), glm::vec2(0.0f, -250.0f));

    core::AddPicture(*bar, "ProgressBack", pictures.panel, {0, 0}, glm::vec2(400.0f, 34.0f), 10,
                     glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    engine::SpriteWidget* fill = core::AddPicture(*bar, "Progress", pictures.panel, {0, 0},
                                                  glm::vec2(400.0f, 34.0f), 11, kAccent);
    // Filled drawing shows only a share of the picture, none of it at first. The paler
    // ProgressBack has the same size and lies one depth lower, so it shows through where the fill
    // has not yet come.
    fill->type = engine::SpriteDrawType::Filled;
    fill->fillDirection = engine::FillDirection::Horizontal;
    fill->SetFillAmount(0.0f);
    auto* grow = fill->gameObject().AddComponent<engine::TweenFill>();
    grow->duration = 0.25f;
    // Left off so that the bar does not move as the screen is built; the controller gets the tween
    // to run it later.
    grow->SetEnabled(false);
    game.progressBar = fill;
    game.tweenFill_progressBar = grow;

    engine::SpriteWidget* current =
        core::AddPicture(*bar, "CurLevel", pictures.disc, {-250, 0}, glm::vec2(88.0f), 12, kAccent);
    game.labelCurLevel = core::AddText(current->gameObject(), "Label", "1", {0, 0},
                                       glm::vec2(80.0f), 40.0f, 13, glm::vec4(1.0f));
    engine::SpriteWidget* next =
        core::AddPicture(*bar, "NextLevel", pictures.disc, {250, 0}, glm::vec2(88.0f), 12, kAccent);
    game.labelNextLevel = core::AddText(next->gameObject(), "Label", "2", {0, 0}, glm::vec2(80.0f),
                                        40.0f, 13, glm::vec4(1.0f));
    game.rewardsParent = bar->CreateChild("Rewards");
    game.rewardsParent->transform().SetLocalPosition(glm::vec3(0.0f, -130.0f, 0.0f));
}

// Builds three groups, each pinned to the safe area by itself: the close button, the prompt and
// the row of shop buttons. The controller keeps each as one object, so a group can be shown or
// hidden whole. The click handlers hold the controller by reference, so it must outlive the
// buttons.
void BuildControls(Object& screen, SR_Controller& game, const Pictures& pictures) {
    engine::Button* close =
        core::AddButton(screen, "Close", pictures.disc, {0, 0}, glm::vec2(84.0f), 20,
                        glm::vec4(0.0f, 0.0f, 0.0f, 0.3f));
    // Anchored to the top left corner, 64 in from the side and 150 down.
    core::PinToSafeArea(*close->target, glm::vec2(0.0f, 1.0f), glm::vec2(64.0f, -150.0f));
    core::OnClick(*close, game, [&game] { game.BtnClose(); });
    core::AddPicture(close->gameObject(), "Cross", pictures.close, {0, 0}, glm::vec2(44.0f), 21);
    game.closeButton = &close->gameObject();

    // The prompt only shows: the tap that starts is any touch off the buttons.
    Object* tap = screen.CreateChild("TapToGo");
    auto* place = tap->AddComponent<engine::Widget>();
    place->size = glm::vec2(600.0f, 200.0f);
    core::PinToSafeArea(*place, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 640.0f));
    engine::SpriteWidget* hand =
        core::AddPicture(*tap, "Hand", pictures.hand, {0, 40}, glm::vec2(110.0f), 12);
    // Shrinks the hand to 85 percent and back, 0.6 seconds each way. Unlike the progress bar's
    // tween it is not switched off here, as nothing has to trigger it.
    auto* pulse = hand->gameObject().AddComponent<engine::TweenScale>();
    pulse->from = glm::vec3(1.0f);
    pulse->to = glm::vec3(0.85f);
    pulse->duration = 0.6f;
    pulse->style = engine::TweenStyle::PingPong;
    core::AddText(*tap, "Text", Text("SR_TapToGo", "Tap and drag to steer"), {0, -50},
                  glm::vec2(600.0f, 60.0f), 40.0f, 12, kInk);
    game.tapToGoWindow = tap;

    // The shop's buttons stand at the sides, clear of the ball and the road ahead.
    Object* row = screen.CreateChild("Buttons");
    // This widget is only an anchor for the two buttons, which reach far outside its 100 units.
    // They are 200 wide and centred 230 to each side, so their inner edges at -130 and 130 leave
    // 260 units free between them.
    auto* rowPlace = row->AddComponent<engine::Widget>();
    rowPlace->size = glm::vec2(100.0f);
    core::PinToSafeArea(*rowPlace, glm::vec2(0.5f, 0.0f), glm::vec2(0.0f, 470.0f));
    const glm::vec4 button{kInk.r, kInk.g, kInk.b, 0.7f};
    TextButton(*row, "Balls", Text("SR_Balls", "Balls"), {-230, 0}, glm::vec2(200.0f, 84.0f),
               button, pictures, game, [&game] { game.OpenShopBalls(); });
    TextButton(*row, "Roads", Text("SR_Roads", "Roads"), {230, 0}, glm::vec2(200.0f, 84.0f), button,
               pictures, game, [&game] { game.OpenShopRoads(); });
    game.buttonsContainer = row;
}

// One item of a shop page: the picture and its selection mark. SR's items are never locked.
SR_SelectItem* BuildShopItem(Object& grid, int page, int index,
                             std::shared_ptr<engine::Sprite> picture, glm::vec4 tint,
                             minigame::SkinShop& shop, const Pictures& pictures) {
    engine::Button* button = core::AddButton(grid, "Item_" + std::to_string(index), picture, {0, 0},
                                             glm::vec2(140.0f), 62, tint);
    Object& root = button->gameObject();
    auto* item = root.AddComponent<SR_SelectItem>();
    // Page and index are the numbers by which the shop's apply hook picks a look, so the page must
    // be the SR_SelectItem_Type value and the index the place in the looks list.
    item->itemType = page;
    item->itemIndex = index;
    // Holds the button's own picture on both pages, so for a road item this is the road's picture.
    item->spriteBall = button->target.get();
    item->colorUnlocked = tint;
    item->type = SR_SelectItem_LockType::None;
    item->shop = &shop;
    // The item sits on the same object as its button, so the captured pointer lasts as long as the
    // button that uses it.
    core::OnClick(*button, *item, [item] { item->SelectThis(); });
    // The ring lies one depth below the 140 wide picture and is 176 wide, so 18 units of it show
    // on each side as a frame. It starts hidden, since no item is marked yet.
    engine::SpriteWidget* mark =
        core::AddPicture(root, "Selected", pictures.ring, {0, 0}, glm::vec2(176.0f), 61, kAccent);
    mark->gameObject().SetActive(false);
    item->selectedObj = &mark->gameObject();
    return item;
}

// Builds one page of the shop, a title over a grid with one item for each picture, and returns the
// record that the shop keeps of it. An item's index is its picture's position, so the pictures
// must come in the order of the looks they stand for.
minigame::SkinShopPage BuildShopPage(Object& card, const std::string& name,
                                     const std::string& title, SR_SelectItem_Type type,
                                     const std::vector<std::shared_ptr<engine::Sprite>>& pictures,
                                     glm::vec4 tint, minigame::SkinShop& shop,
                                     const Pictures& kit) {
    Object* content = card.CreateChild(name);
    content->AddComponent<engine::Widget>()->size = glm::vec2(640.0f, 800.0f);
    core::AddText(*content, "Title", title, {0, 330}, glm::vec2(520.0f, 70.0f), 48.0f, 51, kInk);
    Object* gridObject = content->CreateChild("Grid");
    // The grid starts one cell left of the middle, so its three columns of 195 stand at -195, 0
    // and 195, centred on the card. Item 4, for example, falls in the second column of the second
    // row.
    gridObject->transform().SetLocalPosition(glm::vec3(-195.0f, 190.0f, 0.0f));
    auto* grid = gridObject->AddComponent<engine::UIGrid>();
    grid->cellWidth = 195.0f;
    grid->cellHeight = 210.0f;
    grid->maxPerLine = 3;
    minigame::SkinShopPage shopPage;
    shopPage.name = name;
    shopPage.objectShop = content;
    for (size_t i = 0; i < pictures.size(); ++i) {
        shopPage.items.emplace_back(BuildShopItem(*gridObject, static_cast<int>(type),
                                                  static_cast<int>(i), pictures[i], tint, shop,
                                                  kit));
    }
    // Both pages share one card, so each starts hidden and they do not lie over each other.
    content->SetActive(false);
    return shopPage;
}

// Builds the shop over the screen and gives it to the controller. The order Ball, Road is kept in
// three places that must agree: the SR_SelectItem_Type values, pageTypeNames and the order in
// which the pages are pushed to shopsInfos.
void BuildShop(Object& screen, SR_Controller& game, const SRContent& content,
               const Pictures& pictures) {
    Object* layer = core::AddLayer(screen, "Shop", kShopDepth, true, glm::vec4(0, 0, 0, 0.5f));
    Object& card =
        core::AddPicture(*layer, "Frame", pictures.panel, {0, 0}, glm::vec2(640.0f, 800.0f), 50)
            ->gameObject();
    // The component sits on the controller's object and not on the layer, so hiding the layer does
    // not switch the shop itself off.
    auto* shop = game.gameObject().AddComponent<minigame::SkinShop>();
    shop->shopContainer = layer;
    shop->hooks.prefix = "SR_";
    shop->hooks.pageTypeNames = {"Ball", "Road"};
    // A choice closes both pages. The ball and the themes put the stored looks on as the game
    // opens, so the shop's own start-up apply has nothing to do.
    shop->hooks.closeOnSelect = true;
    shop->hooks.apply = [](int page, int index, bool startUp) {
        if (startUp) return;
        if (page == static_cast<int>(SR_SelectItem_Type::Ball)) {
            // Without a ball in the world the choice changes no model; the road branch treats
            // missing colour settings the same way.
            if (SR_Ball* ball = SR_Ball::Instance()) ball->ChangeModel(index);
        } else if (SR_ColorSettings* colors = SR_ColorSettings::Instance()) {
            colors->ChangeRoad(index);
        }
    };
    std::vector<std::shared_ptr<engine::Sprite>> ballPictures, roadPictures;
    // Each look pushes exactly one picture, a plain disc if it has none of its own. Skipping a
    // look instead would shift the later items, and a click would then put on the wrong ball.
    for (const std::string& ball : content.looks.balls) {
        const auto found = content.art->ballPictures.find(ball);
        ballPictures.push_back(found != content.art->ballPictures.end() ? found->second
                                                                        : pictures.disc);
    }
    // Road pictures are matched by position, not by name; roads beyond the end of the art's list
    // get plain white.
    for (size_t i = 0; i < content.looks.roads.size(); ++i) {
        roadPictures.push_back(i < content.art->roadPictures.size() ? content.art->roadPictures[i]
                                                                    : pictures.white);
    }
    shop->shopsInfos.push_back(BuildShopPage(card, "Balls", Text("SR_ChooseBall", "Choose a ball"),
                                             SR_SelectItem_Type::Ball, ballPictures,
                                             glm::vec4(0.45f, 0.6f, 1.0f, 1.0f), *shop, pictures));
    shop->shopsInfos.push_back(BuildShopPage(card, "Roads", Text("SR_ChooseRoad", "Choose a road"),
                                             SR_SelectItem_Type::Road, roadPictures,
                                             glm::vec4(0.75f, 0.8f, 0.9f, 1.0f), *shop, pictures));
    engine::Button* close =
        core::AddButton(card, "Close", pictures.disc, {290, 370}, glm::vec2(76.0f), 52, kInk);
    core::OnClick(*close, game, [&game] { game.CloseShops(); });
    core::AddPicture(close->gameObject(), "Cross", pictures.close, {0, 0}, glm::vec2(40.0f), 53);
    layer->SetActive(false);
    game.selectBallsAndRoads = shop;
}

// Paint splashes thrown over the lose window by the loss.
void AddLoseSplashes(SR_Controller& game, const SRArt& art) {
    // The splashes are children of the lose window, so there is nothing to hang them on until that
    // window is built.
    if (!game.gameOverWindowLose) return;
    const glm::vec2 places[] = {{-210.0f, 330.0f}, {230.0f, 120.0f}, {-150.0f, -200.0f}};
    for (size_t i = 0; i < std::size(places); ++i) {
        // The splashes shrink from one to the next, 260, 220 and then 180 wide. With fewer blots
        // than places the pictures repeat from the first.
        engine::SpriteWidget* splash = core::AddPicture(
            *game.gameOverWindowLose, "Splash" + std::to_string(i), art.blots[i % art.blots.size()],
            places[i], glm::vec2(260.0f - 40.0f * static_cast<float>(i)), 5,
            glm::vec4(1.0f, 1.0f, 1.0f, 0.8f));
        auto* grow = splash->gameObject().AddComponent<engine::TweenScale>();
        grow->from = glm::vec3(0.2f);
        grow->to = glm::vec3(1.0f);
        grow->duration = 0.35f;
        // The growth from a fifth of the size waits for the controller, which finds the splashes
        // in loseSpr and the pictures to choose from in loseSprites.
        grow->SetEnabled(false);
        game.loseSpr.emplace_back(splash);
    }
    game.loseSprites = art.blots;
}

}  // namespace

// Builds the whole screen under uiRoot and fills in the controller's pointers to its parts. The
// controller must already stand on an object, because the shop is added to it, and must outlive
// the screen, because the handlers refer to it.
void BuildSRScreen(engine::World& world, engine::Object& uiRoot, SR_Controller& controller,
                   const SRContent& content) {
    const Pictures pictures = PicturesOf(world, *content.art);
    Object* screen = uiRoot.CreateChild("SRUI");
    auto* panel = screen->AddComponent<engine::UIPanel>();
    panel->panelDepth = kScreenDepth;
    core::StretchOverScreen(*panel);
    BuildTopBar(*screen, controller, pictures);
    BuildControls(*screen, controller, pictures);
    BuildShop(*screen, controller, content, pictures);

    minigame::WindowStyle style;
    style.panel = pictures.panel;
    style.disc = pictures.disc;
    style.ring = pictures.ring;
    style.videoIcon = pictures.video;
    style.accent = kAccent;
    minigame::WindowTexts texts;
    texts.nextLevel = Text("SR_NextLevel", "Next level");
    texts.retry = Text("SR_Retry", "Retry");
    texts.secondChance = Text("SR_SecondChance", "Keep going?");
    texts.noThanks = Text("SR_NoThanks", "No, thanks");
    // The three handlers are matched by position: after a win, for a retry after a loss, and for
    // turning down the second chance. They have the same form, so a swap would go unnoticed by the
    // compiler.
    minigame::BuildResultWindows(*screen, controller, style, texts,
                                 {[&controller] { controller.ResetGameAfterWin(); },
                                  [&controller] { controller.BtnReset(); },
                                  [&controller] { controller.SecondChanceDeclined(); }});
    // Has to follow BuildResultWindows, or there would be no lose window yet and the splashes
    // would be left out.
    AddLoseSplashes(controller, *content.art);
}

}  // namespace sr
