/*
 * Builds the whole selection screen once, from the catalogue table and the options, and wires it
 * to ZodSelect. BuildSelectionScreen registers the templates, creates the components, then calls
 * one builder per part; each stores its objects in the ZodSelect fields that later show and hide
 * them. The group panels create their pages with buttons and locks ready, and add them to
 * OptimHelper and to the returned SelectionScreen. Pages, group panels, choosers and the screen
 * itself are left inactive, so something must open them afterwards.
 */
#include "catalogue/selection_scene.h"

#include <algorithm>

#include "catalogue/catalogue_outside.h"
#include "catalogue/inner_tabs.h"
#include "catalogue/menu_active_slime_on_start.h"
#include "catalogue/optim_helper.h"
#include "catalogue/optim_pref.h"
#include "catalogue/optim_select.h"
#include "catalogue/plus_controller.h"
#include "catalogue/select_rirud.h"
#include "catalogue/select_rules.h"
#include "catalogue/slime_maker.h"
#include "catalogue/tab_mode.h"
#include "catalogue/zod_select.h"
#include "core/ui_kit.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/shader_names.h"
#include "engine/render/sprite.h"
#include "engine/ui/hit_area.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_panel.h"

namespace catalogue {
namespace {

using engine::Object;

// Under the top bar (50) and the dialogs, over the world.
constexpr int kScreenPanelDepth = 30;
// Over the photo booth's layer (45), under the top bar.
constexpr int kPhotoPanelDepth = 46;
// With the play screen's own buttons.
constexpr int kPlayScreenButtonDepth = 40;
// The design screen the layout is made for; the anchors keep it to any other.
constexpr glm::vec2 kScreen{720, 1280};
// Three cells take 678 of the design's 720 units of width, which leaves room for the 10 units the
// scroll view keeps free on either side.
constexpr glm::vec2 kSlimeCell{226, 250};
constexpr int kSlimesPerRow = 3;
constexpr glm::vec2 kIconSize{176, 176};
// With the gap a card takes 232 units, so three in a row need 696 of the 720.
constexpr glm::vec2 kGameCard{216, 230};
constexpr float kGameGap = 16;
const glm::vec4 kWhiteInk{1, 1, 1, 1};

// Carries what the build functions share. Everything but the result is a reference, and the
// builder itself lives only as long as BuildSelectionScreen, so click handlers must capture the
// component's pointer and not the builder.
struct Builder {
    engine::World& world;
    const CatalogueTable& table;
    const SelectionOptions& options;
    ZodSelect& select;
    OptimHelper& helper;
    SelectionScreen result;
};

// The callers add the state to the name: "_on" and "_off", or "_new_on" and "_new_off" for a
// marked mode tab.
std::shared_ptr<engine::Sprite> TabPicture(engine::World& world, const std::string& name) {
    return world.resources().Load<engine::Sprite>(kTabPicturesFolder + name);
}

// A widget without a picture that holds others in place (see-through, it would make them so).
engine::SpriteWidget* AddHolder(Object& parent, const std::string& name, glm::vec2 position,
                                glm::vec2 size) {
    return core::AddPicture(parent, name, std::shared_ptr<engine::Sprite>(), position, size, 0);
}

// ---- the page button and the shelf board, templates the loaders make more of -----------------

void BuildLockOverlay(Object& button, OptimPref_Par& pref) {
    // The parts hang under one object so that a single SetActive shows or hides the padlock and
    // the badges together.
    Object* overlay = button.CreateChild("Lock");
    core::AddPicture(*overlay, "LockIcon", "icon_lock", {66, 70}, {58, 58}, 3);
    engine::SpriteWidget* price =
        core::AddPicture(*overlay, "PriceBadge", "panel_dark", {0, -92}, {156, 48}, 2);
    engine::SpriteWidget* currency =
        core::AddPicture(price->gameObject(), "Currency", "icon_coin", {-52, 0}, {38, 38}, 3);
    engine::Label* priceLabel =
        core::AddText(price->gameObject(), "Price", "", {16, 0}, {96, 40}, 28, 3, kWhiteInk);
    // The video badge stands in the same place as the price badge, at 92 below the middle, so the
    // two are alternatives for one item.
    engine::SpriteWidget* videos =
        core::AddPicture(*overlay, "VideoBadge", "panel_dark", {0, -92}, {156, 48}, 2);
    core::AddPicture(videos->gameObject(), "Video", "icon_video", {-52, 0}, {38, 38}, 3);
    engine::Label* countLabel =
        core::AddText(videos->gameObject(), "Count", "", {16, 0}, {96, 40}, 28, 3, kWhiteInk);
    // The order matters, as this is a positional initialiser: overlay, price label, count label,
    // currency picture. Optim_Par::PrepareLock later hands the set to the button's lock.
    pref.lockWidgets = {overlay, priceLabel, countLabel, currency};
    overlay->SetActive(false);
}

// Registers how a slime button and a shelf board are built; the loaders make them by these names.
// The lock maker is captured by value, because the templates are used again whenever a page needs
// more buttons, after this call has returned.
void RegisterTemplates(engine::World& world, const core::LockItemMaker& addLock) {
    world.resources().RegisterTemplate(kSlimeButtonTemplate, [addLock](Object& root) {
        auto* icon = root.AddComponent<engine::SpriteWidget>();
        icon->size = kIconSize;
        icon->depth = 1;
        // The press area is the cell less 16 units, 210 by 234, so it reaches beyond the 176-unit
        // picture yet leaves a gap to the neighbours.
        root.AddComponent<engine::HitArea>()->size = kSlimeCell - glm::vec2(16);
        auto* button = root.AddComponent<engine::Button>();
        button->target = icon;
        auto* select = root.AddComponent<SelectRirud>();
        auto* pref = root.AddComponent<OptimPref_Select>();
        pref->ui2dSprite = icon;
        pref->selectRirud = select;
        BuildLockOverlay(root, *pref);
        // Without a lock maker the handle stays empty, and Optim_Par then treats the page's items
        // as open.
        if (addLock) pref->lockItem = addLock(root);
        core::OnClick(*button, *select, [select] { select->OnPress(); });
    });
    world.resources().RegisterTemplate(kShelfBoardTemplate, [](Object& root) {
        auto* board = root.AddComponent<engine::SpriteWidget>();
        board->sprite = root.world().resources().Load<engine::Sprite>("UI/panel");
        board->type = engine::SpriteDrawType::Sliced;
        // 3 × 226 + 20 = 698 units wide, so one board runs under a full row of slimes and a little
        // past it at both ends.
        board->size = {kSlimeCell.x * kSlimesPerRow + 20, 34};
        board->color = {0.93f, 0.8f, 0.92f, 1};
        // One below the slimes' depth of 1, so the pictures stand in front of the board.
        board->depth = 0;
    });
}

// ---- a slime page: a scroll view holding the shelf boards and the slimes' grid ----------------

Optim_Select* BuildPage(Builder& b, Object& panel, const CataloguePage& page) {
    Object* view = panel.CreateChild("Page_" + page.name);
    view->transform().SetLocalPosition({0, -40, 0});
    auto* scroll = view->AddComponent<engine::ScrollView>();
    // One above the screen's own depth of 30, so the page draws over the screen and still stays
    // below the top bar.
    scroll->panelDepth = kScreenPanelDepth + 1;
    scroll->size = {kScreen.x - 20, 740};
    // The content hangs from the middle of the view's top edge, which is why the grid positions
    // below count downwards in negative y.
    scroll->contentPivot = {0.5f, 1.0f};
    // The anchors stretch the page with the screen: 10 units free at each side, 150 above the safe
    // area's foot and 410 below its top, where the rows of tabs are.
    scroll->anchors.left = {true, engine::AnchorTarget::Screen, 0, 10};
    scroll->anchors.right = {true, engine::AnchorTarget::Screen, 1, -10};
    scroll->anchors.bottom = {true, engine::AnchorTarget::SafeArea, 0, 150};
    scroll->anchors.top = {true, engine::AnchorTarget::SafeArea, 1, -410};
    view->AddComponent<engine::HitArea>();
    Object* content = view->CreateChild("Content");
    scroll->content = content;

    // Boards and slimes get separate parents because each grid lays out its own children, and the
    // loader collects buttons and boards from these children.
    Object* boards = content->CreateChild("Boards");
    Object* slimes = content->CreateChild("Slimes");
    auto* loader = view->AddComponent<Optim_Select>();
    loader->categoryName = page.category;
    loader->resourceSpritesPath = page.spritesPath;
    loader->buttonTemplate = kSlimeButtonTemplate;
    loader->gridItems = slimes->AddComponent<engine::UIGrid>();
    // The first column stands one cell left of the middle, so the three columns fall at -226, 0
    // and 226. The first row's middle is half a cell, 125, below the top.
    loader->gridItemsSettings = {.positionGrid = {-kSlimeCell.x, -kSlimeCell.y / 2},
                                 .arrangement = engine::GridArrangement::Horizontal,
                                 .cellWidth = kSlimeCell.x,
                                 .cellHeight = kSlimeCell.y,
                                 .rowLimit = kSlimesPerRow};
    loader->itemsScrollView = scroll;
    loader->itemsSizeX = static_cast<int>(kIconSize.x);
    loader->itemsSizeY = static_cast<int>(kIconSize.y);
    loader->info = page.info;
    loader->gridBoards = boards->AddComponent<engine::UIGrid>();
    loader->gridBoards_RowLimit = 1;
    // The slimes' row middle lies at -125 and half a picture is 88, so the first board's middle
    // comes to -213, at the foot of the pictures. The cell height equals the slimes', which keeps
    // later boards in step with later rows.
    loader->gridBoardsSettings = {.positionGrid = {0, -kSlimeCell.y / 2 - 88},
                                  .arrangement = engine::GridArrangement::Horizontal,
                                  .cellWidth = kSlimeCell.x * kSlimesPerRow,
                                  .cellHeight = kSlimeCell.y,
                                  .rowLimit = loader->gridBoards_RowLimit};
    loader->boardTemplate = kShelfBoardTemplate;
    loader->boardsPerSelectItem = page.boardsPerSelectItem;

    // The buttons exist from the start, each with its description's values and lock, so the
    // wallet numbers and initialises every lock of the catalogue when it is created.
    loader->CreateMoreObjects(static_cast<int>(page.info.size()));
    LockCategory category{page.category, {}};
    // Bounded by both sizes, because CreateMoreObjects stops early when the template gives no
    // button.
    for (size_t i = 0; i < page.info.size() && i < loader->sceneObjects.size(); ++i) {
        OptimPref_Par& button = *loader->sceneObjects[i];
        loader->FillValues(button, page.info[i]);
        button.gameObject().SetName("Slime_" + std::to_string(page.info[i].NUM));
        // The locks are gathered in the order of the descriptions. An item without a lock has its
        // component disabled instead, so a press goes straight to the slime.
        if (loader->PrepareLock(button, page.info[i])) {
            category.items.push_back(button.lockItem.get());
        } else if (button.lockItem) {
            button.lockItem->SetEnabled(false);
        }
    }
    // Added even when it holds no locks, so lockCategories and pages get one entry for each page,
    // in the same order.
    b.result.lockCategories.push_back(std::move(category));
    b.result.pages.push_back(loader);
    b.helper.forRVC_1.emplace_back(loader);
    // The achievements look up pages by these fields, so two pages marked with the same value
    // would leave only the later one here. A page marked None still counts for the video reward
    // through forRVC_1.
    switch (page.achievement) {
        case AchievementPage::Basic:
            b.helper.fa_basic = loader;
            break;
        case AchievementPage::Volume:
            b.helper.fa_volume = loader;
            break;
        case AchievementPage::Other4:
            b.helper.fa_other4 = loader;
            break;
        case AchievementPage::Cosmic:
            b.helper.fa_cosmic = loader;
            break;
        case AchievementPage::Volume3d:
            b.helper.fa_3d = loader;
            break;
        case AchievementPage::None:
            break;
    }
    b.select.gridsUI.emplace_back(loader->gridItems.get());
    view->SetActive(false);
    return loader;
}

// ---- a group's panel: its sub-tabs along the top and a page under each -------------------------

void BuildGroupPanel(Builder& b, Object& screen, const CatalogueGroup& group, int groupIndex,
                     engine::Handle<Object>& panelField) {
    Object* panel = screen.CreateChild("Select_" + std::to_string(group.mode));
    panelField = panel;
    // The reference stays valid through the loop because the caller sizes innerTabsSettings before
    // building any panel and does not resize it afterwards.
    InnerTabs& tabs = b.select.innerTabsSettings[static_cast<size_t>(groupIndex)];
    tabs.name = group.name;
    engine::SpriteWidget* row = AddHolder(*panel, "SubTabs", {0, 278}, {kScreen.x, 80});
    core::PinToSafeArea(*row, {0.5f, 1}, {0, -362});
    const int count = static_cast<int>(group.tabs.size());
    // Five tabs get 700 / 5 = 140 units each; with four or fewer the limit of 150 applies and the
    // row is narrower than the screen.
    const float width = std::min(150.0f, (kScreen.x - 20) / static_cast<float>(count));
    for (int t = 0; t < count; ++t) {
        const CataloguePage& page = group.tabs[static_cast<size_t>(t)];
        InnerTab tab;
        tab.name = page.name;
        tab.resourceSpritesPath = page.materialsPath;
        tab.materialsName = page.materials;
        tab.spriteOn = TabPicture(b.world, page.picture + "_on");
        tab.spriteOff = TabPicture(b.world, page.picture + "_off");
        // Centres the row on 0: five tabs of 140 stand at -280, -140, 0, 140 and 280.
        const float x = (static_cast<float>(t) - (count - 1) / 2.0f) * width;
        engine::Button* button =
            core::AddButton(row->gameObject(), "Tab_" + page.name, tab.spriteOff, {x, 0},
                            {width - 6, 72}, 1, glm::vec4(1));
        core::AddText(button->gameObject(), "Caption", outside::Text(page.caption, page.name),
                      {0, 3}, {width - 24, 44}, 26, 2, core::kInk);
        // The pair must match the places in innerTabsSettings and innerTab. Tabs are appended in
        // the order of t, so t is the index of the entry pushed below.
        auto* pressed = button->gameObject().AddComponent<BtnInnerTab>();
        pressed->mode = groupIndex;
        pressed->tabIndex = t;
        core::OnClick(*button, *pressed, [pressed] { pressed->OnPress(); });
        tab.ui2dSpriteTab = &button->gameObject();
        Optim_Select* loader = BuildPage(b, *panel, page);
        // The tab keeps both the page's object, which is shown and hidden, and its loader, which
        // fills the page.
        tab.objects.emplace_back(&loader->gameObject());
        tab.optimSelectInfo = loader;
        tabs.innerTab.push_back(std::move(tab));
    }
    // Hidden as a whole, in addition to each page within it, so opening a group takes the panel
    // and one of its pages.
    panel->SetActive(false);
}

// ---- the mode tabs along the top ----------------------------------------------------------------

void BuildModeTabs(Builder& b, Object& screen) {
    engine::SpriteWidget* row = AddHolder(screen, "ModeTabs", {0, 378}, {kScreen.x, 100});
    core::PinToSafeArea(*row, {0.5f, 1}, {0, -262});
    b.select.tabsParent = &row->gameObject();
    // Sized up to the highest slot first, because the loop assigns by slot number and not in table
    // order. A slot that no table entry names keeps an empty handle.
    b.select.tabs.resize(ZodSelect::kTabMode10 + 1);
    const int count = static_cast<int>(b.table.modeTabs.size());
    // The row's width is shared equally, and the floor of 1 keeps an empty table from dividing by
    // zero. A button is at least 10 units narrower than its share, so neighbours do not touch.
    const float spacing = b.select.tabRowWidth / static_cast<float>(std::max(count, 1));
    const float width = std::min(222.0f, spacing - 10);
    for (int i = 0; i < count; ++i) {
        const ModeTabInfo& info = b.table.modeTabs[static_cast<size_t>(i)];
        const float x = (static_cast<float>(i) - (count - 1) / 2.0f) * spacing;
        engine::Button* button = core::AddButton(row->gameObject(), info.name,
                                                 TabPicture(b.world, info.picture + "_off"), {x, 0},
                                                 {width, 92}, 1, glm::vec4(1));
        core::AddText(button->gameObject(), "Caption", outside::Text(info.caption, info.name),
                      {0, 4}, {width - 30, 56}, 34, 2, core::kInk);
        auto* tab = button->gameObject().AddComponent<TabMode>();
        tab->useNewSprite = info.useNewSprite;
        // The plain pictures are loaded for a new tab too, since the tab changes over to them
        // itself and needs both sets at hand.
        const auto plainOn = TabPicture(b.world, info.picture + "_on");
        const auto plainOff = TabPicture(b.world, info.picture + "_off");
        // A new tab wears the marked pictures until it is seen, the plain ones after.
        tab->spriteOn = info.useNewSprite ? TabPicture(b.world, info.picture + "_new_on") : plainOn;
        tab->spriteOff =
            info.useNewSprite ? TabPicture(b.world, info.picture + "_new_off") : plainOff;
        tab->newSpriteOn = plainOn;
        tab->newSpriteOff = plainOff;
        ZodSelect* select = &b.select;
        // The switch picks both the slot in tabs and the function a press calls. They belong
        // together: a new panel number needs a case that sets the two.
        int slot = 0;
        void (ZodSelect::*open)() = nullptr;
        switch (info.panel) {
            case rules::kPanelSlimes:
                slot = ZodSelect::kTabMode1;
                open = &ZodSelect::ShowSelect_01;
                break;
            case rules::kPanelDrawing:
                slot = ZodSelect::kTabMode3;
                open = &ZodSelect::OpenSelectContainer_Mode3;
                break;
            case rules::kPanelPhoto:
                slot = ZodSelect::kTabMode5;
                open = &ZodSelect::ShowSelect_05;
                break;
            case rules::kPanelGames:
                slot = ZodSelect::kTabGames;
                open = &ZodSelect::OpenSelectContainer;
                break;
            case rules::kPanelSpecial:
                slot = ZodSelect::kTabMode10;
                open = &ZodSelect::ShowSelect_10;
                break;
            case rules::kPanelUserSlimes:
                slot = ZodSelect::kTabMode4;
                open = &ZodSelect::ShowSelect_04;
                break;
            default:
                // A panel number without a case leaves its button hidden, without a click handler
                // and in neither tabs nor tabRow.
                button->gameObject().SetActive(false);
                continue;
        }
        b.select.tabs[static_cast<size_t>(slot)] = tab;
        // tabs is addressed by slot, while tabRow keeps the buttons in their order on the screen,
        // as the table lists them.
        b.select.tabRow.emplace_back(&button->gameObject());
        core::OnClick(*button, b.select, [select, open] { (select->*open)(); });
    }
}

// ---- drawing: plain painting or the mixing game -------------------------------------------------

void BuildDrawingChoice(Builder& b, Object& screen) {
    Object* panel = screen.CreateChild("Drawing");
    b.select.selectContainer_3 = panel;
    engine::SpriteWidget* choice = AddHolder(*panel, "Choice", {0, 100}, {kScreen.x, 400});
    core::PinToSafeArea(*choice, {0.5f, 1}, {0, -640});
    // The two choices differ only in this data, so one loop builds both. Each text has a key for
    // the translation and an English text to go with it.
    const struct {
        const char* name;
        const char* picture;
        const char* key;
        const char* english;
        float y;
        void (ZodSelect::*open)();
    } options[] = {
        {"BtnJustDraw", "button_pink", "Catalogue_JustDraw", "Just draw", 110,
         &ZodSelect::ShowSelect_03_JustDraw},
        {"BtnMixingColours", "button_blue", "Catalogue_MixingColours", "Mix colours", -110,
         &ZodSelect::ShowSelect_03_MixingColors},
    };
    ZodSelect* select = &b.select;
    for (const auto& option : options) {
        engine::Button* button = core::AddButton(choice->gameObject(), option.name, option.picture,
                                                 {0, option.y}, {460, 150}, 1);
        core::AddCaption(*button, outside::Text(option.key, option.english));
        // The member pointer is copied into the handler, because the options array is gone once
        // this function returns.
        core::OnClick(*button, b.select, [select, open = option.open] { (select->*open)(); });
    }
    panel->SetActive(false);
}

// ---- the photo booth's panel: the booth draws it; this is the way back from it ------------------

void BuildPhotoPanel(Builder& b, Object& uiRoot) {
    // Over the booth's own layer, under the top bar.
    Object* panel = core::AddLayer(uiRoot, "PhotoSelect", kPhotoPanelDepth, false);
    // Moves the layer's origin to the middle of the design screen, so that the positions of its
    // children count from the centre.
    panel->transform().SetLocalPosition({kScreen.x / 2, kScreen.y / 2, 0});
    // This panel is a layer under the UI root and not a child of the selection screen, so it can
    // show while that screen is hidden.
    b.select.select_5 = panel;
    engine::Button* back =
        core::AddButton(*panel, "BtnBack", "button_blue", {-213, 490}, {258, 84}, 1);
    // Under the coin counter, clear of the booth's own buttons along the foot.
    core::PinToSafeArea(*back->target, {0, 1}, {150, -150});
    core::AddPicture(back->gameObject(), "Icon", "icon_arrow_left", {-94, 4}, {48, 48}, 2);
    core::AddText(back->gameObject(), "Caption", outside::Text("Catalogue_Back", "Back"), {24, 4},
                  {176, 56}, 30, 2, kWhiteInk);
    ZodSelect* select = &b.select;
    core::OnClick(*back, b.select, [select] { select->BackToSelection(); });
    panel->SetActive(false);
}

// At the right of the photo slime's play screen, across from its way back: another photo.
void BuildTakePhotoButton(Builder& b, Object& uiRoot) {
    Object* layer = core::AddLayer(uiRoot, "TakePhotoUI", kPlayScreenButtonDepth, false);
    layer->transform().SetLocalPosition({kScreen.x / 2, kScreen.y / 2, 0});
    // Used twice: from the design screen's lower right corner it gives the starting position (360
    // - 147, -640 + 136) = (213, -504), and as the pin's offset it keeps the same distance from
    // the safe area's corner on other screens.
    constexpr glm::vec2 kFromCorner{-147, 136};
    engine::Button* button =
        core::AddButton(*layer, "BtnTakePhoto", "button_pink",
                        glm::vec2(kScreen.x / 2, -kScreen.y / 2) + kFromCorner, {258, 84}, 1);
    core::PinToSafeArea(*button->target, {1, 0}, kFromCorner);
    core::AddText(button->gameObject(), "Caption", outside::Text("Catalogue_Mode_Photo", "Photo"),
                  {0, 4}, {220, 56}, 30, 2, kWhiteInk);
    ZodSelect* select = &b.select;
    core::OnClick(*button, b.select, [select] { select->ShowSelect_05(); });
    // ZodSelect gets the layer, not the button, so switching it on or off takes the whole layer
    // along.
    b.select.btnTakePhoto = layer;
    layer->SetActive(false);
}

// ---- the mini-games' list -----------------------------------------------------------------------

void BuildGamesList(Builder& b, Object& screen) {
    Object* panel = screen.CreateChild("Games");
    b.select.gamesSelectContainer_9 = panel;
    // Three cards a row from the top, the first row's middle under the tabs.
    engine::SpriteWidget* list = AddHolder(*panel, "List", {0, 170}, {kScreen.x, 10});
    core::PinToSafeArea(*list, {0.5f, 1}, {0, -470});
    engine::Object* cards = list->gameObject().CreateChild("Cards");
    // One step to the left of the middle, so that the three columns fall at -232, 0 and 232.
    cards->transform().SetLocalPosition({-(kGameCard.x + kGameGap), 0, 0});
    auto* grid = cards->AddComponent<engine::UIGrid>();
    grid->cellWidth = kGameCard.x + kGameGap;
    grid->cellHeight = kGameCard.y + kGameGap;
    grid->maxPerLine = 3;
    for (const MiniGameEntry& entry : b.options.games) {
        engine::SpriteWidget* card =
            core::AddPicture(*cards, entry.name, "panel", {0, 0}, kGameCard, 1);
        // An entry without a caption key gets no text, even if it has an English caption.
        if (!entry.captionKey.empty()) {
            core::AddText(card->gameObject(), "Caption",
                          outside::Text(entry.captionKey, entry.caption), {0, -80}, {196, 44}, 28,
                          2);
        }
        // The game's own code puts its button on the card. An entry without this function still
        // shows its card, but a press on it starts nothing from here.
        if (entry.placeButton) entry.placeButton(card->gameObject());
    }
    panel->SetActive(false);
}

// The button belongs to the selection screen and is hidden along with it. It is also listed in
// offObjectsInMaker, since the maker's panel shares that screen.
void BuildAchievementsButton(Object& screen, ZodSelect& select) {
    engine::Button* button =
        core::AddButton(screen, "BtnAchievements", "button_orange", {-213, -560}, {258, 84}, 2);
    core::PinToSafeArea(*button->target, {0, 0}, {150, 80});
    core::AddPicture(button->gameObject(), "Icon", "icon_star", {-94, 4}, {48, 48}, 3);
    core::AddText(button->gameObject(), "Caption",
                  outside::Text("Achievements_Button", "Achievements"), {24, 4}, {176, 56}, 26, 3,
                  kWhiteInk);
    core::OnClick(*button, select, outside::OpenAchievementsWindow);
    // The maker has the screen's foot for its options.
    select.offObjectsInMaker.emplace_back(&button->gameObject());
}

}  // namespace

SelectionScreen BuildSelectionScreen(engine::World& world, Object& uiRoot,
                                     const CatalogueTable& table, const SelectionOptions& options) {
    // Must come before the group panels, whose pages make their buttons from these templates while
    // they are being built.
    RegisterTemplates(world, options.addLock);
    Object* screen = core::AddLayer(uiRoot, "SelectionUI", kScreenPanelDepth, false);
    screen->transform().SetLocalPosition({kScreen.x / 2, kScreen.y / 2, 0});
    // The components sit on an object outside the screen's layer, so hiding the selection screen
    // does not switch them off with it.
    Object* components = world.CreateObject("Selection");
    auto* select = components->AddComponent<ZodSelect>();
    auto* helper = components->AddComponent<OptimHelper>();
    auto* plus = components->AddComponent<PlusController>();
    plus->plusButtons = options.plusButtons;
    // The result starts empty; the page builders add pages and lock categories to it, and the
    // components are noted directly below.
    Builder b{world, table, options, *select, *helper, {}};
    b.result.select = select;
    b.result.helper = helper;

    select->selectContainer = screen;
    // No picture behind the screen: the camera's own background shows, and the menu slime in it.
    if (options.menuSlime) {
        select->menuSlime = options.menuSlime;
        auto* wake = components->AddComponent<Menu_ActiveSlimeOnStart>();
        wake->slime = options.menuSlimeDeformer;
    }
    auto* maker = components->AddComponent<SlimeMaker>();
    maker->countSpawnItems2d = table.countSpawnItems2d;
    maker->countSpawnItems3d = table.countSpawnItems3d;
    b.result.maker = maker;
    select->resourceMaterialPath_mode_6 = table.mode6MaterialsPath;
    select->materialNames_Rirud_mode_6 = table.mode6Materials;
    // The photo slime: the picture as it was taken, unlit by any tint.
    auto photo = std::make_shared<engine::Material>(std::string(engine::shaders::kSlimeGlossy));
    photo->name = "SlimePhoto";
    // An alpha of 0.95 lets a little of the background through, so the material also needs the
    // fade blending and the transparent queue set below.
    photo->SetColor(engine::Material::kColor, {1, 1, 1, 0.95f});
    photo->SetBlendMode(engine::BlendMode::Fade);
    photo->SetRenderQueue(engine::render_queue::kTransparent);
    select->slimePhotoMaterial = photo;

    BuildModeTabs(b, *screen);
    // One entry for each group index up to the mode 10 group, made before the panels because
    // BuildGroupPanel writes straight into its own entry.
    select->innerTabsSettings.resize(ZodSelect::kGroupMode10 + 1);
    // A group missing from the table is passed over: its panel field stays empty and its inner
    // tabs have no entries.
    if (const CatalogueGroup* group = table.FindGroup(1)) {
        BuildGroupPanel(b, *screen, *group, ZodSelect::kGroupMode1, select->select_1);
    }
    if (const CatalogueGroup* group = table.FindGroup(10)) {
        BuildGroupPanel(b, *screen, *group, ZodSelect::kGroupMode10, select->select_10);
    }
    BuildDrawingChoice(b, *screen);
    // These two take the UI root as parent instead of the screen, because the photo panel and the
    // photo button are used while the selection screen is out of the way.
    BuildPhotoPanel(b, uiRoot);
    BuildTakePhotoButton(b, uiRoot);
    BuildGamesList(b, *screen);
    BuildAchievementsButton(*screen, *select);
    // Returned as a copy of what the builders gathered: the component pointers, the pages and the
    // locks by category.
    return b.result;
}

}  // namespace catalogue
