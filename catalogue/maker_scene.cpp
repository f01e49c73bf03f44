/*
 * Builds the slime maker's shelf, its sell window and its option panel, and hands their parts to
 * ZodSelect and SlimeMaker, which run them afterwards. BuildMaker registers the templates first,
 * copies the table's lists into those two components, then builds the shelf and the maker panel.
 * Each stage makes a row of tabs and each tab a page, whose option buttons are made and filled on
 * the spot. The shelf, the maker panel, the stages and the pages start hidden. The pages and their
 * locks are gathered in the returned MakerScreen.
 */
#include "catalogue/maker_scene.h"

#include <algorithm>

#include "catalogue/btn_make_new_slime.h"
#include "catalogue/catalogue_outside.h"
#include "catalogue/make_tab.h"
#include "catalogue/mode4_button.h"
#include "catalogue/optim_helper.h"
#include "catalogue/optim_make.h"
#include "catalogue/slime_maker.h"
#include "catalogue/user_slime.h"
#include "catalogue/zod_select.h"
#include "core/ui_kit.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/tweens.h"
#include "engine/ui/ui_grid.h"

namespace catalogue {
namespace {

using engine::Object;

// The shelf's scroll view takes this depth + 1 and the option pages + 2.
constexpr int kScreenPanelDepth = 30;
constexpr glm::vec2 kScreen{720, 1280};
constexpr glm::vec2 kCupCell{226, 250};
constexpr int kCupsPerRow = 3;
constexpr glm::vec2 kCupIcon{176, 176};
constexpr glm::vec2 kOptionCell{132, 132};
// Five cells of 132 make 660, which fits the 692 units a page has inside the frame; a sixth column
// would not.
constexpr int kOptionsPerRow = 5;
constexpr float kOptionIcon = 112;
constexpr glm::vec2 kFrame{712, 430};
// Clear of the banner along the screen's foot.
constexpr float kFrameAboveFoot = 112;
const glm::vec4 kWhiteInk{1, 1, 1, 1};
// Where a decoration shows on a cup's dome, from the icon's centre.
constexpr glm::vec2 kCupDecorations[] = {{-40, 0}, {-8, 22}, {30, 4}, {8, -22}, {44, -20}};
// The dimmed share of a sold cup.
constexpr float kSoldAlpha = 0.2f;

std::shared_ptr<engine::Sprite> Picture(engine::World& world, const std::string& path) {
    return world.resources().Load<engine::Sprite>(path);
}

// The first cell lies one cell left of the middle and half a cell down, so three columns stand at
// -226, 0 and 226 and the first row starts at the content's top edge. Shadows, boards and cups use
// these same settings, so that entry n of each grid falls on the same place.
UIGridSettings CupGrid() {
    return {.positionGrid = {-kCupCell.x, -kCupCell.y / 2},
            .arrangement = engine::GridArrangement::Horizontal,
            .cellWidth = kCupCell.x,
            .cellHeight = kCupCell.y,
            .rowLimit = kCupsPerRow};
}

engine::UIGrid* AddGrid(Object& parent, const std::string& name, const UIGridSettings& settings) {
    Object* object = parent.CreateChild(name);
    auto* grid = object->AddComponent<engine::UIGrid>();
    Optim_Par::SetGridSettings(*grid, settings);
    return grid;
}

// ---- templates ------------------------------------------------------------------------------

void BuildLockOverlay(Object& button, OptimPref_Par& pref) {
    Object* overlay = button.CreateChild("Lock");
    core::AddPicture(*overlay, "LockIcon", "icon_lock", {38, 40}, {40, 40}, 4);
    engine::SpriteWidget* badge =
        core::AddPicture(*overlay, "PriceBadge", "panel_dark", {0, -44}, {116, 36}, 3);
    engine::SpriteWidget* currency =
        core::AddPicture(badge->gameObject(), "Currency", "icon_coin", {-38, 0}, {28, 28}, 4);
    engine::Label* price =
        core::AddText(badge->gameObject(), "Price", "", {12, 0}, {76, 30}, 22, 4, kWhiteInk);
    // The video badge has the price badge's place and size, so only one of the two can be read at
    // a time.
    engine::SpriteWidget* videos =
        core::AddPicture(*overlay, "VideoBadge", "panel_dark", {0, -44}, {116, 36}, 3);
    core::AddPicture(videos->gameObject(), "Video", "icon_video", {-38, 0}, {28, 28}, 4);
    engine::Label* count =
        core::AddText(videos->gameObject(), "Count", "", {12, 0}, {76, 30}, 22, 4, kWhiteInk);
    // The values go in by position: overlay, price label, video count label, currency picture. A
    // change to the order here must follow the struct's own order.
    pref.lockWidgets = {overlay, price, count, currency};
    overlay->SetActive(false);
}

// Registers the builders by name. A builder runs once for each object made from its template, so
// the component pointers its click handlers capture belong to that one object. The handlers are
// attached with the component they call as their owner.
void RegisterTemplates(engine::World& world, const core::LockItemMaker& addLock) {
    engine::Resources& resources = world.resources();
    // The lock maker is captured by copy, because the builder runs after this function has
    // returned.
    resources.RegisterTemplate(kMakerOptionTemplate, [addLock](Object& root) {
        auto* icon = root.AddComponent<engine::SpriteWidget>();
        icon->size = glm::vec2(kOptionIcon);
        icon->depth = 1;
        // The hit area is 124 units square in a cell of 132, which leaves 8 units between
        // neighbours where a press hits neither option.
        root.AddComponent<engine::HitArea>()->size = kOptionCell - glm::vec2(8);
        auto* button = root.AddComponent<engine::Button>();
        button->target = icon;
        auto* option = root.AddComponent<Mode4_Button>();
        auto* pref = root.AddComponent<OptimPref_Make>();
        pref->ui2dSprite = icon;
        pref->mode4Button = option;
        BuildLockOverlay(root, *pref);
        // Without a lock maker the option's lockItem stays empty, and BuildPage tests for that
        // before it switches a lock off.
        if (addLock) pref->lockItem = addLock(root);
        core::OnClick(*button, *option, [option] { option->OnPress(); });
    });
    resources.RegisterTemplate(kUserSlimeCupTemplate, [](Object& root) {
        auto* frame = root.AddComponent<engine::SpriteWidget>();
        frame->size = kCupIcon;
        root.AddComponent<engine::HitArea>()->size = kCupCell - glm::vec2(16);
        auto* cup = root.AddComponent<UserSlime>();
        // The typed empty pointer chooses the AddPicture that takes a sprite, not the one that
        // takes a picture's name, and the picture starts empty. The depths stack the cup: slime 1,
        // gradient 2, decorations 3, sell button 4, its coin and caption 5.
        auto* slime =
            core::AddPicture(root, "Slime", std::shared_ptr<engine::Sprite>(), {0, 0}, kCupIcon, 1);
        cup->spriteUI = slime;
        auto* gradient = core::AddPicture(root, "Gradient", std::shared_ptr<engine::Sprite>(),
                                          {0, 0}, kCupIcon, 2);
        cup->gradientSpriteUI = gradient;
        // One picture is made for each place in kCupDecorations, so a place added to that list
        // gives the cup one more picture without a change here.
        for (size_t i = 0; i < std::size(kCupDecorations); ++i) {
            cup->itemsUI.emplace_back(core::AddPicture(root, "Item_" + std::to_string(i),
                                                       std::shared_ptr<engine::Sprite>(),
                                                       kCupDecorations[i], {30, 30}, 3));
        }
        auto* button = root.AddComponent<engine::Button>();
        button->target = slime;
        core::OnClick(*button, *cup, [cup] { cup->LoadSlime(); });
        // The button spans x 3 to 113 and y -121 to -71 from the cup's middle. That is inside the
        // 226 × 250 cell but slightly past the cup's own hit area, which ends at 105 and -117.
        engine::Button* sell =
            core::AddButton(root, "BtnSell", "button_orange", {58, -96}, {110, 50}, 4);
        core::AddPicture(sell->gameObject(), "Coin", "icon_coin", {-34, 3}, {30, 30}, 5);
        core::AddText(sell->gameObject(), "Caption", outside::Text("Maker_Sell", "Sell"), {14, 3},
                      {66, 36}, 22, 5, kWhiteInk);
        core::OnClick(*sell, *cup, [cup] { cup->BtnSell(); });
        auto* fade = root.AddComponent<engine::TweenAlpha>();
        fade->from = 1;
        fade->to = kSoldAlpha;
        fade->duration = 0.4f;
        // The fade is added switched off, so a new cup stays opaque. Once enabled through
        // tweenSell it takes the cup from full alpha to 0.2 in 0.4 seconds.
        fade->SetEnabled(false);
        cup->tweenSell = fade;
    });
    resources.RegisterTemplate(kMakeNewCupTemplate, [](Object& root) {
        auto* picture = root.AddComponent<engine::SpriteWidget>();
        picture->sprite = Picture(root.world(), std::string(kShelfPicturesFolder) + "NewCup");
        picture->size = kCupIcon;
        picture->depth = 1;
        // The same icon size and hit area as a saved slime's cup, so that both kinds line up in a
        // grid of CupGrid's cells.
        root.AddComponent<engine::HitArea>()->size = kCupCell - glm::vec2(16);
        auto* button = root.AddComponent<engine::Button>();
        button->target = picture;
        auto* make = root.AddComponent<BtnMakeNewSlime>();
        make->parentSprite = picture;
        core::AddText(root, "Caption", outside::Text("Maker_NewSlime", "New slime"), {0, -118},
                      {200, 34}, 24, 2);
        core::OnClick(*button, *make, [make] { make->OnPress(); });
    });
    resources.RegisterTemplate(kUserShelfBoardTemplate, [](Object& root) {
        // Board and shadow are both at depth 0, below the cups' pictures, which start at 1. They
        // are templates of their own because they go into grids apart from the cups.
        auto* board = core::AddPicture(root, "Board", "panel", {0, -88}, {212, 30}, 0);
        board->color = {0.93f, 0.8f, 0.92f, 1};
        board->type = engine::SpriteDrawType::Sliced;
    });
    resources.RegisterTemplate(kUserShelfShadowTemplate, [](Object& root) {
        core::AddPicture(root, "Shadow",
                         Picture(root.world(), std::string(kShelfPicturesFolder) + "Shadow"),
                         {0, -74}, {170, 34}, 0);
    });
}

// ---- the shelf ------------------------------------------------------------------------------

void BuildShelf(engine::World& world, Object& uiRoot, Object& screen, ZodSelect& select,
                SlimeMaker& maker) {
    // Builds the shelf as one scroll view whose content holds three grids laid over each other, so
    // shadows, boards and cups scroll together. Only the empty grids and the template names are
    // set here; no cup is made yet.
    Object* panel = screen.CreateChild("Select_4");
    select.select_4 = panel;
    Object* view = panel->CreateChild("Shelf");
    view->transform().SetLocalPosition({0, -40, 0});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->panelDepth = kScreenPanelDepth + 1;
    scroll->size = {kScreen.x - 20, 840};
    scroll->contentPivot = {0.5f, 1.0f};
    // The edges follow the device and not the fixed 720 × 1280 screen: 10 units in from each side,
    // 150 above the safe area's foot and 320 below its top.
    scroll->anchors.left = {true, engine::AnchorTarget::Screen, 0, 10};
    scroll->anchors.right = {true, engine::AnchorTarget::Screen, 1, -10};
    scroll->anchors.bottom = {true, engine::AnchorTarget::SafeArea, 0, 150};
    scroll->anchors.top = {true, engine::AnchorTarget::SafeArea, 1, -320};
    view->AddComponent<engine::HitArea>();
    Object* content = view->CreateChild("Content");
    scroll->content = content;
    select.shadows_parent = &AddGrid(*content, "Shadows", CupGrid())->gameObject();
    select.boards_parent = &AddGrid(*content, "Boards", CupGrid())->gameObject();
    maker.userSlimesParent = &AddGrid(*content, "Cups", CupGrid())->gameObject();
    // Templates are passed on by name, so these names must be the ones RegisterTemplates used.
    select.select4_board = kUserShelfBoardTemplate;
    select.select4_shadow = kUserShelfShadowTemplate;
    maker.userSlimeTemplate = kUserSlimeCupTemplate;
    maker.makeNewSlimeTemplate = kMakeNewCupTemplate;
    panel->SetActive(false);

    // The window hangs under the UI root and not under the shelf's panel, so hiding the shelf does
    // not hide it by itself.
    core::ModalCard card = core::AddModalCard(
        uiRoot, "SellWindow", outside::Text("Maker_SellTitle", "Sell this slime?"), {600, 520});
    maker.sellWindow = card.root;
    core::AddPicture(*card.card, "Coin", "icon_coin", {-70, 30}, {80, 80}, 2);
    maker.sellCostLabelUI = core::AddText(*card.card, "Price", "", {40, 30}, {200, 90}, 64, 2);
    engine::Button* yes =
        core::AddConfirmButton(card, "button_green", outside::Text("Maker_SellYes", "Sell"), 2);
    // Two buttons 250 wide at -140 and 140 leave 30 units between them and end at 265, inside the
    // card's half width of 300.
    yes->transform().SetLocalPosition({-140, -150, 0});
    yes->target->size = {250, 110};
    engine::Button* no =
        core::AddButton(*card.card, "No", "button_grey", {140, -150}, {250, 110}, 2);
    core::AddCaption(*no, outside::Text("Maker_SellNo", "Keep"));
    SlimeMaker* owner = &maker;
    core::OnClick(*yes, maker, [owner] { owner->BtnSell_Yes(); });
    core::OnClick(*no, maker, [owner] { owner->BtnSell_No(); });
    (void)world;
}

// ---- the maker ------------------------------------------------------------------------------

Optim_Make* BuildPage(engine::World& world, Object& stagePanel, const MakerTable& table,
                      const MakerPage& page, MakerScreen& result) {
    // Builds the page of one tab: a scroll view that carries the loader, with the option buttons
    // in a grid inside it. The buttons are made and their locks prepared now, while the loading
    // that MakeTab asks for comes when the tab opens.
    Object* view = stagePanel.CreateChild("Page_" + page.name);
    view->transform().SetLocalPosition({0, -70, 0});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    scroll->panelDepth = kScreenPanelDepth + 2;
    // The page is 280 high with its middle at -70, so it ends at 70, just under the tab buttons,
    // whose lower edge is at 83.
    scroll->size = {kFrame.x - 20, kFrame.y - 150};
    scroll->contentPivot = {0.5f, 1.0f};
    view->AddComponent<engine::HitArea>();
    Object* content = view->CreateChild("Content");
    scroll->content = content;
    Object* options = content->CreateChild("Options");
    auto* loader = view->AddComponent<Optim_Make>();
    loader->categoryName = page.category;
    // Only the first stage reads its pictures from the bases' folder; the pages of the other
    // stages are given the gradients' folder.
    loader->resourceSpritesPath =
        page.stage == TypeMakeTab::textures ? table.basesSpritesPath : table.gradientsPath;
    loader->buttonTemplate = kMakerOptionTemplate;
    loader->gridItems = options->AddComponent<engine::UIGrid>();
    // Five columns centred on the page: the first stands at -264 and the last at 264.
    loader->gridItemsSettings = {.positionGrid = {-2 * kOptionCell.x, -kOptionCell.y / 2},
                                 .arrangement = engine::GridArrangement::Horizontal,
                                 .cellWidth = kOptionCell.x,
                                 .cellHeight = kOptionCell.y,
                                 .rowLimit = kOptionsPerRow};
    loader->itemsScrollView = scroll;
    loader->itemsSizeX = static_cast<int>(kOptionIcon);
    loader->itemsSizeY = static_cast<int>(kOptionIcon);
    loader->info = page.info;
    // The buttons must exist before the loop below, which pairs button i with entry i of the
    // page's list.
    loader->CreateMoreObjects(static_cast<int>(page.info.size()));
    LockCategory category{page.category, {}};
    // The second bound keeps the loop to the buttons that were really made, should there be fewer
    // than entries.
    for (size_t i = 0; i < page.info.size() && i < loader->sceneObjects.size(); ++i) {
        OptimPref_Par& button = *loader->sceneObjects[i];
        loader->FillValues(button, page.info[i]);
        button.gameObject().SetName("Option_" + std::to_string(page.info[i].NUM));
        // A lock joins the page's category only when PrepareLock accepts it. Otherwise the button
        // keeps its lock component, switched off, and the category does not list it.
        if (loader->PrepareLock(button, page.info[i])) {
            category.items.push_back(button.lockItem.get());
        } else if (button.lockItem) {
            button.lockItem->SetEnabled(false);
        }
    }
    // A page without locks still adds its category with an empty list. Categories and pages
    // therefore grow together, and number n of both lists means the same page.
    result.lockCategories.push_back(std::move(category));
    result.pages.push_back(loader);
    view->SetActive(false);
    (void)world;
    return loader;
}

void BuildStage(engine::World& world, Object& frame, const MakerTable& table, TypeMakeTab stage,
                const char* titleKey, const char* title, engine::Handle<Object>& container,
                std::vector<engine::Handle<MakeTab>>& tabs, MakerScreen& result) {
    // Builds one stage: its title, its row of tabs and a page for each tab. The container and tabs
    // arguments are the maker's own fields, filled through the references, and the title's text
    // key also names the panel.
    Object* panel = frame.CreateChild(std::string("Stage_") + titleKey);
    container = panel;
    core::AddText(*panel, "Title", outside::Text(titleKey, title), {0, kFrame.y / 2 - 40},
                  {kFrame.x - 40, 50}, 34, 2);
    // The pages of this stage are picked out first, since the tab width depends on their count.
    // They keep the table's order, and tabIndex is the place among these pages, not in the whole
    // table.
    std::vector<const MakerPage*> pages;
    for (const MakerPage& page : table.pages) {
        if (page.stage == stage) pages.push_back(&page);
    }
    const int count = static_cast<int>(pages.size());
    // Tabs share 672 units but grow no wider than 200: three tabs get 200 each, four get 168. The
    // lower limit of 1 avoids dividing by zero for a stage without pages.
    const float width = std::min(200.0f, (kFrame.x - 40) / static_cast<float>(std::max(count, 1)));
    for (int t = 0; t < count; ++t) {
        const MakerPage& page = *pages[size_t(t)];
        // Centres the row: four tabs of 168 stand at -252, -84, 84 and 252.
        const float x = (static_cast<float>(t) - (count - 1) / 2.0f) * width;
        const std::string picture =
            std::string(kTabPicturesFolder) + kMakerTabPicturePrefix + page.name;
        engine::Button* button =
            core::AddButton(*panel, "Tab_" + page.name, Picture(world, picture + "_off"),
                            {x, kFrame.y / 2 - 100}, {width - 8, 64}, 2, glm::vec4(1));
        core::AddText(button->gameObject(), "Caption", outside::Text(page.caption, page.name),
                      {0, 3}, {width - 30, 40}, 24, 3, core::kInk);
        auto* tab = button->gameObject().AddComponent<MakeTab>();
        tab->tabIndex = t;
        tab->type = stage;
        tab->spriteOn = Picture(world, picture + "_on");
        tab->spriteOff = Picture(world, picture + "_off");
        Optim_Make* loader = BuildPage(world, *panel, table, page, result);
        // The page's root carries both the scroll view and the loader, so showing the container
        // brings up the whole page.
        tab->container = &loader->gameObject();
        tab->optim_Make = loader;
        core::OnClick(*button, *tab, [tab] { tab->OnPress(); });
        tabs.emplace_back(tab);
    }
    panel->SetActive(false);
}

void BuildMakerPanel(engine::World& world, Object& screen, ZodSelect& select, SlimeMaker& maker,
                     const MakerTable& table, MakerScreen& result) {
    // Builds what is seen while a slime is made: the back button, the kneading bar, the finger,
    // the play button and the frame with the three stages. The parts that the maker switches are
    // stored in its fields as they are built.
    Object* panel = screen.CreateChild("Maker");
    select.makerContainer = panel;
    SlimeMaker* owner = &maker;

    engine::Button* back =
        core::AddButton(*panel, "BtnBack", "button_blue", {-213, 490}, {258, 84}, 3);
    core::PinToSafeArea(*back->target, {0, 1}, {150, -150});
    core::AddPicture(back->gameObject(), "Icon", "icon_arrow_left", {-94, 4}, {48, 48}, 4);
    core::AddText(back->gameObject(), "Caption", outside::Text("Catalogue_Back", "Back"), {24, 4},
                  {176, 56}, 30, 4, kWhiteInk);
    core::OnClick(*back, maker, [owner] { owner->BtnBackToShelf(); });

    // The kneading bar under the coin counter, with what to do written over it.
    engine::SpriteWidget* bar =
        core::AddPicture(*panel, "ProgressBar", "panel_dark", {0, 380}, {560, 64}, 2);
    core::PinToSafeArea(*bar, {0.5f, 1}, {0, -300});
    bar->type = engine::SpriteDrawType::Sliced;
    // The fill is 12 units smaller than the bar each way, which leaves a rim of 6. It is drawn as
    // a filled sprite, so progress changes how much of it shows and not its size.
    engine::SpriteWidget* fill =
        core::AddPicture(bar->gameObject(), "Fill", "button_pink", {0, 0}, {548, 52}, 3);
    fill->type = engine::SpriteDrawType::Filled;
    fill->fillDirection = engine::FillDirection::Horizontal;
    core::AddText(bar->gameObject(), "Caption",
                  outside::Text("Maker_Squish", "Squish the slime to knead it in!"), {0, -60},
                  {640, 48}, 30, 3);
    maker.progressBar = &bar->gameObject();
    maker.progressBarUI = fill;
    bar->gameObject().SetActive(false);

    engine::SpriteWidget* finger = core::AddPicture(
        *panel, "Finger", Picture(world, std::string(kShelfPicturesFolder) + "Finger"), {90, 10},
        {150, 150}, 3);
    // The finger shrinks to 0.85 of its size in 0.6 seconds and grows back the same way, over and
    // over, as a hint to press.
    auto* pulse = finger->gameObject().AddComponent<engine::TweenScale>();
    pulse->from = glm::vec3(1);
    pulse->to = glm::vec3(0.85f);
    pulse->duration = 0.6f;
    pulse->style = engine::TweenStyle::PingPong;
    maker.finger = &finger->gameObject();
    finger->gameObject().SetActive(false);

    engine::Button* play =
        core::AddButton(*panel, "BtnPlay", "button_green", {0, -470}, {340, 120}, 3);
    // The button covers 172 to 292 units above the safe area's foot, inside the 112 to 542 that
    // the option frame takes, so the two are not meant to be seen together.
    core::PinToSafeArea(*play->target, {0.5f, 0}, {0, kFrameAboveFoot + 120});
    core::AddCaption(*play, outside::Text("Maker_Play", "Play"));
    core::AddText(play->gameObject(), "Ready",
                  outside::Text("Maker_Finished", "Your slime is ready!"), {0, 110}, {600, 56}, 40,
                  4);
    core::OnClick(*play, maker, [owner] { owner->BtnPlay(); });
    maker.btnPlay = &play->gameObject();
    play->gameObject().SetActive(false);

    engine::SpriteWidget* frame =
        core::AddPicture(*panel, "OptionFrame", "panel", {0, -380}, kFrame, 1);
    frame->type = engine::SpriteDrawType::Sliced;
    // The position is that of the frame's middle, so half its height is added: 215 + 112 puts the
    // middle at 327 and the lower edge at 112.
    core::PinToSafeArea(*frame, {0.5f, 0}, {0, kFrame.y / 2 + kFrameAboveFoot});
    // The hit area covers the whole frame, so a press between two options lands on the frame.
    frame->gameObject().AddComponent<engine::HitArea>()->size = kFrame;
    maker.globalContainer = &frame->gameObject();
    BuildStage(world, frame->gameObject(), table, TypeMakeTab::textures, "Maker_Stage_Base",
               "1. Choose a base", maker.S1_container, maker.tabs_textures, result);
    BuildStage(world, frame->gameObject(), table, TypeMakeTab::colors, "Maker_Stage_Colour",
               "2. Choose a colour", maker.S2_container, maker.tabs_colors, result);
    BuildStage(world, frame->gameObject(), table, TypeMakeTab::items, "Maker_Stage_Decoration",
               "3. Choose a decoration", maker.S3_container, maker.tabs_items, result);
    // Page, stage, frame and panel are each hidden separately. Showing the panel alone therefore
    // brings up no options: the frame, a stage and a page must be shown as well.
    frame->gameObject().SetActive(false);
    panel->SetActive(false);
}

}  // namespace

MakerScreen BuildMaker(engine::World& world, Object& uiRoot, const SelectionScreen& selection,
                       const MakerTable& table, const core::LockItemMaker& addLock) {
    MakerScreen result;
    // Without the selection screen's two components and its container nothing is registered or
    // built, and the caller gets empty lists. The helper is optional and is tested on its own
    // further down.
    if (!selection.select || !selection.maker || !selection.select->selectContainer) return result;
    ZodSelect& select = *selection.select;
    SlimeMaker& maker = *selection.maker;
    Object* screen = select.selectContainer.get();
    // This must come before the panels are built, because BuildPage makes its option buttons from
    // a template.
    RegisterTemplates(world, addLock);
    maker.maxUserSlimes = table.maxUserSlimes;
    maker.S2_colors = table.colours;
    maker.resourceSpritesPath_S2_gradients = table.gradientsPath;
    // The names are appended in the table's order, so a gradient's place in the list is its
    // number. A second run on the same maker would list them twice.
    for (const MakerGradient& gradient : table.gradients) {
        maker.S2_gradientsNames.push_back(gradient.name);
    }
    select.resourcePath_mode_4_Materials = table.basesMaterialsPath;
    select.resourcePath_mode_4_Sprites = table.basesSpritesPath;
    // A base has one name for both its material and its picture, so the two lists stay in step and
    // a base number finds the same base in either.
    for (const MakerBase& base : table.bases) {
        select.materialsNames_WhiteMode4.push_back(base.name);
        select.spritesNames_WhiteMode4.push_back(base.name);
    }
    BuildShelf(world, uiRoot, *screen, select, maker);
    BuildMakerPanel(world, *screen, select, maker, table, result);
    // The helper is handed the loaders of all three stages, in the order they were built.
    if (selection.helper) {
        for (Optim_Make* page : result.pages) selection.helper->forRVC_2.emplace_back(page);
    }
    return result;
}

}  // namespace catalogue
