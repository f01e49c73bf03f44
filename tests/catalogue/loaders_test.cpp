// The catalogue loaders on a small page of their own: the pool of buttons, the picture each one
// shows, the locks, the shelf boards, the palette's pacing over frames, and the bought items the
// wallet's video reward and the achievements count.
#include <gtest/gtest.h>

#include <map>

#include "catalogue/optim_helper.h"
#include "catalogue/optim_mode3.h"
#include "catalogue/optim_pref.h"
#include "catalogue/optim_select.h"
#include "catalogue/select_rirud.h"
#include "core/lock_item_api.h"
#include "core/painter_api.h"
#include "engine/core/instance.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_grid.h"
#include "tests/support/headless_world.h"

namespace {

using catalogue::OptimItemInfo_Select;

// A lock that keeps what it is told.
class RecordingLock : public core::LockItemApi {
public:
    void Configure(const core::LockItemSettings& s) override { settings = s; }
    void SetWidgets(const core::LockItemWidgets& w) override { widgets = w; }
    void InitLockItem() override { ++inits; }
    void ShowLockDialog() override { ++dialogs; }
    // The answer is whatever the test last set in open, so a test can play a purchase without a
    // wallet or a store.
    bool IsAvailable() const override { return open; }
    // Follows the settings of the latest Configure, so a reused button answers for the item it
    // shows now.
    int ItemIndex() const override { return settings.itemIndex; }

    core::LockItemSettings settings;
    core::LockItemWidgets widgets;
    // Counted, not just flagged, so that a second start or a second dialog shows up as 2.
    int inits = 0;
    int dialogs = 0;
    bool open = false;
};

// A colour button that wears its colour on its picture.
class Swatch : public core::ColourButtonApi {
public:
    void UpdateColor() override {
        // Looks for the widget on its own object at every call. Without one nothing is painted,
        // while the colour itself stays set.
        if (auto* picture = gameObject().GetComponent<engine::SpriteWidget>()) {
            picture->color = color;
        }
    }
};

// The painter's two rows, as plain lists: a button handed over twice is there twice.
class RowsOnlyPainter : public core::PainterApi {
public:
    // Registers the painter as the shared PainterApi instance. The palette test never hands it to
    // the palette, so this is how the buttons find their way into the rows.
    void Awake() override { engine::Instance<core::PainterApi>::Set(this); }
    std::shared_ptr<engine::Material> PaintingMaterial() override { return nullptr; }
    void OpenPainter(bool) override {}
    void ClosePainter() override {}
    bool IsPainterOpen() const override { return false; }
    void BtnDrawing() override {}
    // An Additional button goes into neither row. Nothing is checked for duplicates, so the row
    // sizes in the palette test show whether the loader adds a button again without removing it
    // first.
    void AddRowButton(core::ColourButtonApi& button) override {
        if (button.type == core::Mode3_SelectColor_Type::Up) up.push_back(&button);
        if (button.type == core::Mode3_SelectColor_Type::Down) down.push_back(&button);
    }
    // Clears both rows whatever the button's type is now, so one that changed its type since it
    // was added does not stay behind. Every copy goes, and removing an absent button does nothing.
    void RemoveRowButton(core::ColourButtonApi& button) override {
        std::erase(up, &button);
        std::erase(down, &button);
    }

    // Plain pointers that own nothing: they hold only as long as the buttons themselves live.
    std::vector<core::ColourButtonApi*> up, down;
};

// Keys under which SetUp registers the templates; the loaders are given the same strings and build
// their buttons and boards from them.
constexpr const char* kButton = "Test/Button";
constexpr const char* kColourButton = "Test/ColourButton";
constexpr const char* kBoard = "Test/Board";

// Gives every test a page with a loader, a button grid and a board grid, plus four pictures made
// on demand. No buttons exist until a test fills the loader or asks it for a pool.
class LoaderTest : public test_support::HeadlessTest {
protected:
    void SetUp() override {
        engine::Resources& resources = world.resources();
        for (const char* name : {"a", "b", "c", "custom"}) {
            // The recipe runs when a picture is first asked for, not here. Capturing the name as a
            // pointer is enough, because it points at a string literal.
            resources.AddRecipe<engine::Sprite>(std::string("Pics/") + name, [this, name] {
                // Counts real makings, not requests, which lets a test tell a kept picture from
                // one made again.
                ++made[name];
                auto sprite = engine::Sprite::Create(engine::Texture2D::Create(8, 8), {0, 0, 8, 8},
                                                     {0.5f, 0.5f}, 100, {});
                // All four pictures are the same blank size, so the name is the only thing by
                // which a test can tell them apart.
                sprite->name = name;
                return sprite;
            });
        }
        // Builds one button as the loader expects it, with the picture, the press handler and the
        // lock on the same object and the lock's sign as a child that can be hidden by itself.
        resources.RegisterTemplate(kButton, [](engine::Object& root) {
            auto* pref = root.AddComponent<catalogue::OptimPref_Select>();
            pref->ui2dSprite = root.AddComponent<engine::SpriteWidget>();
            pref->selectRirud = root.AddComponent<catalogue::SelectRirud>();
            pref->lockItem = root.AddComponent<RecordingLock>();
            pref->lockWidgets.localLockUI = root.CreateChild("Lock");
        });
        // As the painter's: a bare colour button, which the colour loader makes its own.
        resources.RegisterTemplate(kColourButton, [](engine::Object& root) {
            root.AddComponent<engine::SpriteWidget>();
            root.AddComponent<Swatch>();
        });
        resources.RegisterTemplate(
            kBoard, [](engine::Object& root) { root.AddComponent<engine::SpriteWidget>(); });
        engine::Object* page = world.CreateObject("Page");
        loader = page->AddComponent<catalogue::Optim_Select>();
        loader->resourceSpritesPath = "Pics/";
        loader->buttonTemplate = kButton;
        loader->categoryName = "Test";
        loader->gridItems = page->CreateChild("Grid")->AddComponent<engine::UIGrid>();
        loader->gridBoards = page->CreateChild("Boards")->AddComponent<engine::UIGrid>();
        loader->boardTemplate = kBoard;
        runner.RunFrame();
    }

    static OptimItemInfo_Select Slime(int num, std::string sprite) {
        OptimItemInfo_Select info;
        info.NUM = num;
        info.settingsNum = 1;
        info.nameSprite = std::move(sprite);
        info.IsEnableLockItem = false;
        return info;
    }
    // NUM equals the place in the list, so a test can see whether button i got description i. All
    // share picture a, which is made once.
    std::vector<OptimItemInfo_Select> Slimes(int count) {
        std::vector<OptimItemInfo_Select> list;
        for (int i = 0; i < count; ++i) list.push_back(Slime(i, "a"));
        return list;
    }
    int Shown() const { return loader->GetCountEnableItems(); }
    size_t Children(const engine::UIGrid& grid) const { return grid.gameObject().childCount(); }
    // The index is a place in the pool, hidden buttons included, and not a count of the shown
    // ones. The pool holds a more general type, hence the cast.
    catalogue::OptimPref_Select& Button(size_t i) const {
        return *dynamic_cast<catalogue::OptimPref_Select*>(loader->sceneObjects[i].get());
    }
    RecordingLock& LockOf(size_t i) const {
        return *dynamic_cast<RecordingLock*>(Button(i).lockItem.get());
    }

    catalogue::Optim_Select* loader = nullptr;
    // Makings by picture name. Reading a name that was never made gives 0, since the map adds a
    // zero entry for it.
    std::map<std::string, int> made;
};

// Three fills with 12, 8 and 10 descriptions run over a pool of ten. The pool grows to 12 and
// stays there, and only the number of shown buttons follows the list.
TEST_F(LoaderTest, AFillReusesTheButtonsMakesTheMissingOnesAndHidesTheRest) {
    loader->CreateMoreObjects(10);
    loader->info = Slimes(12);
    loader->Load();
    EXPECT_EQ(Children(*loader->gridItems), 12u) << "two more made";
    EXPECT_EQ(Shown(), 12);

    loader->info = Slimes(8);
    loader->Load();
    EXPECT_EQ(Children(*loader->gridItems), 12u) << "buttons are never thrown away";
    EXPECT_EQ(Shown(), 8);
    // Place 8 is the first past the eight descriptions, so it was shown by the fill before and
    // must now be switched off.
    EXPECT_FALSE(loader->sceneObjects[8]->gameObject().activeSelf());

    loader->info = Slimes(10);
    // A disabled description keeps its place: button 3 is hidden and the ones after it do not move
    // up. Ten less one gives nine shown, and button 4 still carries NUM 4.
    loader->info[3].IsEnableItem = false;
    loader->Load();
    EXPECT_EQ(Shown(), 9);
    EXPECT_FALSE(loader->sceneObjects[3]->gameObject().activeSelf());
    // Each shown button carries its own description's values.
    EXPECT_EQ(Button(4).selectRirud->NUM, 4);
    EXPECT_EQ(Button(4).selectRirud->settingsNum, 1);
}

// One button for each source: the first has only a name, the second a name and a full path, the
// third neither.
TEST_F(LoaderTest, APictureComesFromTheFullPathFirstThenTheNameElseStaysAsItWas) {
    loader->info = {Slime(0, "a"), Slime(1, "b"), Slime(2, "")};
    loader->info[1].customPath = "Pics/custom";
    loader->itemsSizeX = 120;
    loader->itemsSizeY = 90;
    // The buttons are made before the fill so that the third can be given a picture of its own,
    // which Load must then leave alone.
    loader->CreateMoreObjects(3);
    auto kept = world.resources().Load<engine::Sprite>("Pics/c");
    Button(2).ui2dSprite->sprite = kept;
    loader->Load();
    EXPECT_EQ(Button(0).ui2dSprite->sprite->name, "a");
    EXPECT_EQ(Button(1).ui2dSprite->sprite->name, "custom") << "the full path wins";
    EXPECT_EQ(made["b"], 0) << "the name is not even loaded";
    EXPECT_EQ(Button(2).ui2dSprite->sprite, kept);
    EXPECT_EQ(Button(0).ui2dSprite->size, glm::vec2(120, 90));
    EXPECT_EQ(loader->lastFill().buttonsFilled, 3);
    EXPECT_EQ(loader->lastFill().picturesMade, 2);  // a and custom; c was made by the test

    // Pictures are made once; an unloaded page lets go of them and makes them again.
    loader->Load();
    EXPECT_EQ(made["a"], 1);
    EXPECT_EQ(loader->lastFill().picturesMade, 0);
    loader->Unload();
    kept.reset();
    Button(2).ui2dSprite->sprite.reset();
    // Three pictures are free now: a, custom and c, for b was never made. This needs every holder
    // to let go: the loader through Unload, the test's own pointer, and the third button, whose
    // picture was put there by the test.
    EXPECT_EQ(world.resources().UnloadUnused(), 3u);
    loader->Load();
    // The second making shows that the page really had dropped the picture and asked for it again.
    EXPECT_EQ(made["a"], 2);
}

TEST_F(LoaderTest, ALockedItemGivesItsLockThePagesCategoryAndItsValuesAndAnOpenOneHasNone) {
    loader->info = {Slime(0, "a"), Slime(1, "a")};
    // A reference into the list, good as long as nothing is added to it before Load.
    OptimItemInfo_Select& locked = loader->info[1];
    locked.IsEnableLockItem = true;
    locked.typeLock = core::TypeOfLock::Simple;
    locked.currencyType = core::CurrencyType::Crystals;
    locked.itemIndex = 104;
    locked.price = 25;
    locked.countADS = 3;
    loader->Load();
    RecordingLock& lock = LockOf(1);
    EXPECT_TRUE(lock.enabled());
    EXPECT_EQ(lock.inits, 1);
    EXPECT_EQ(lock.settings.categoryName, "Test");
    EXPECT_EQ(lock.settings.typeLock, core::TypeOfLock::Simple);
    EXPECT_EQ(lock.settings.currencyType, core::CurrencyType::Crystals);
    EXPECT_EQ(lock.settings.itemIndex, 104);
    EXPECT_EQ(lock.settings.price, 25);
    EXPECT_EQ(lock.settings.countADS, 3);
    EXPECT_TRUE(lock.settings.lockOnStart);
    // Compared by address: the lock must be given the sign of its own button, not that of another
    // one.
    EXPECT_EQ(lock.widgets.localLockUI.get(), Button(1).lockWidgets.localLockUI.get());

    // The open button has a lock component as well, since all come from one template. It has to be
    // disabled and its sign hidden, or the item would look locked.
    EXPECT_FALSE(LockOf(0).enabled());
    EXPECT_FALSE(Button(0).lockWidgets.localLockUI->activeSelf());

    // A press on the locked slime opens its lock's dialog; the open one has no lock to ask.
    Button(1).selectRirud->OnPress();
    EXPECT_EQ(lock.dialogs, 1);
    // From here the lock reports itself available, so the next press must not ask again and the
    // dialog count stays at 1.
    lock.open = true;
    Button(1).selectRirud->OnPress();
    EXPECT_EQ(lock.dialogs, 1);
}

// The number of boards is the share times the slimes, rounded up: 3.4 gives 4 and 1.02 gives 2.
// The float 0.6f lies a little above 0.6, so 25 times it comes out just over 15; a bare rounding
// up would give 16, and the case expects 15.
TEST_F(LoaderTest, ThePageStandsOnABoardForEachShareOfItsShownSlimes) {
    struct Case {
        float share;
        int slimes, boards;
    };
    for (const Case& c : {Case{0.34f, 10, 4}, Case{0.1f, 10, 1}, Case{0.34f, 3, 2},
                          Case{0.6f, 25, 15}, Case{0.34f, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.share) + " × " + std::to_string(c.slimes));
        loader->boardsPerSelectItem = c.share;
        loader->info = Slimes(c.slimes);
        loader->Load();
        int shown = 0;
        // Hidden boards stay in the list, so the active ones are counted and not the list's
        // length.
        for (const auto& board : loader->listBoards) shown += board->activeSelf();
        EXPECT_EQ(shown, c.boards);
        EXPECT_GE(loader->listBoards.size(), size_t(c.boards));
    }
    // The cases ask for 4, 1, 2, 15 and 0 boards one after another. The largest need decides the
    // total, and the smaller ones reuse what is there.
    EXPECT_EQ(Children(*loader->gridBoards), 15u) << "boards are made only as needed";
}

TEST_F(LoaderTest, ThePaletteFillsItsFirstColourAtOnceAndEightAFrameAfterItEachButtonOnce) {
    engine::Object* page = world.CreateObject("Palette");
    auto* palette = page->AddComponent<catalogue::Optim_Mode3>();
    palette->buttonTemplate = kColourButton;
    palette->gridItems = page->CreateChild("Grid")->AddComponent<engine::UIGrid>();
    for (int i = 0; i < 20; ++i) {
        catalogue::OptimItemInfo_Mode3 colour;
        colour.IsEnableLockItem = false;
        // The red part grows with the place in the list, so every item has a colour of its own and
        // a button can be matched to its item.
        colour.color = {i / 20.0f, 0, 0, 1};
        // Even places are Up, ten of them. Of the ten odd ones 3, 9 and 15 are Additional and the
        // other seven Down.
        colour.type = i % 2 == 0   ? core::Mode3_SelectColor_Type::Up
                      : i % 3 == 0 ? core::Mode3_SelectColor_Type::Additional
                                   : core::Mode3_SelectColor_Type::Down;
        palette->info.push_back(colour);
    }
    auto* painter = world.CreateObject("Painter")->AddComponent<RowsOnlyPainter>();
    // References, not copies, so each check below sees the rows as they are at that moment.
    const std::vector<core::ColourButtonApi*>& up = painter->up;
    const std::vector<core::ColourButtonApi*>& down = painter->down;
    runner.RunFrame();

    palette->Load();
    EXPECT_EQ(palette->lastFill().buttonsFilled, 1) << "the first colour before Load returns";
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0]->color, glm::vec4(0, 0, 0, 1));
    // Pauses before items 1, 9 and 17.
    for (int filled : {9, 17, 20}) {
        runner.RunFrame();
        EXPECT_EQ(palette->lastFill().buttonsFilled, filled);
    }
    EXPECT_FALSE(palette->IsFilling());
    EXPECT_EQ(up.size(), 10u);
    EXPECT_EQ(down.size(), 7u);  // the odd colours but 3, 9 and 15
    // The fourth Up button stands for item 6. Its picture is checked, not its colour field, so
    // this also shows that the colour was passed on to the widget.
    EXPECT_EQ(up[3]->gameObject().GetComponent<engine::SpriteWidget>()->color,
              palette->info[6].color);

    // Again, and again in the middle of a fill: each button is in its row once.
    palette->Load();
    // One frame leaves the second fill at nine items, so the next Load comes while eleven are
    // still waiting.
    runner.RunFrame();
    palette->Load();
    EXPECT_EQ(palette->lastFill().buttonsFilled, 1) << "a Load during a fill starts it over";
    runner.RunFrames(3);
    // If the restarted fill added buttons without taking them out first, or the old fill ran on
    // beside it, the rows would be longer than ten and seven.
    EXPECT_EQ(up.size(), 10u);
    EXPECT_EQ(down.size(), 7u);
    EXPECT_EQ(palette->gridItems->gameObject().childCount(), 20u);
}

TEST_F(LoaderTest, TheHelperCountsTheBoughtItemsThatStartedLocked) {
    loader->info = Slimes(5);
    // Items 1, 2 and 3 get the store numbers 11, 12 and 13. Below, 11 and 13 are marked as bought
    // and 12 is not.
    for (int i : {1, 2, 3}) {
        loader->info[size_t(i)].IsEnableLockItem = true;
        loader->info[size_t(i)].itemIndex = 10 + i;
    }
    loader->info[3].lockOnStart = false;  // open from the start: never bought
    world.store().SetInt("lockitem_11", 1);
    world.store().SetInt("lockitem_13", 1);
    world.store().SetInt("lockitem_0", 1);  // an item with no lock
    auto* helper = world.CreateObject("Helper")->AddComponent<catalogue::OptimHelper>();
    // The same page stands in the list twice, so its one bought item counts twice: the sum goes
    // page by page and does not look for repeats.
    helper->forRVC_1 = {loader, loader};
    helper->fa_basic = loader;
    EXPECT_EQ(helper->CheckCountBuyItems(*loader), 1);
    EXPECT_EQ(helper->CheckForVideoRewardIncrease(), 2) << "over every page of forRVC_1";
    // Neither -1 can be a real count, so a result left unwritten would fail the checks.
    int total = -1, available = -1;
    helper->CheckSlimesLockItems(*loader, total, available);
    // Items 1 and 2 are the two that start locked, and only number 11 of them is bought. Item 3 is
    // in neither count, although its key is set.
    EXPECT_EQ(total, 2);
    EXPECT_EQ(available, 1);
    EXPECT_EQ(helper->PageOf(core::SlimeCatalogue::Basic), loader);
    // No page was assigned for this catalogue, and a caller gets null for it.
    EXPECT_EQ(helper->PageOf(core::SlimeCatalogue::Cosmic), nullptr);
}

}  // namespace
