// The selection screen in the main scene as the program builds it: the panel it opens on, the
// slimes its entries load, the locks on them, and leaving the play screen for it again.
#include <gtest/gtest.h>

#include "catalogue/optim_mode3.h"
#include "catalogue/optim_pref.h"
#include "catalogue/optim_select.h"
#include "catalogue/plus_controller.h"
#include "catalogue/select_rirud.h"
#include "catalogue/slime_maker.h"
#include "catalogue/tab_mode.h"
#include "catalogue/zod_select.h"
#include "core/painter_api.h"
#include "core/slime_stage_api.h"
#include "economy/achievements/achieve_manager.h"
#include "economy/achievements/time_counter.h"
#include "economy/custom_currency_controller.h"
#include "economy/custom_currency_data.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "paint_photo/mode3_select_color.h"
#include "paint_photo/painter_game.h"
#include "services/sound_player.h"
#include "slime/lava.h"
#include "slime/mesh_deformer.h"
#include "slime/slime_settings.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"
#include "tests/support/main_scene.h"

namespace {

using catalogue::ZodSelect;

// The entries of the shipped catalogue the tests pick (see assets/data/catalogue.json).
constexpr int kGroupSlimes = ZodSelect::kGroupMode1;
// Sub-tab indexes in the first group. An item number carries the same index in its hundreds: 201
// is entry 1 of sub-tab 2.
constexpr int kColourPage = 0, kSprinklesPage = 2, kLavaPage = 5;
// A position on the page, not the number of the lock: buying entry 6 writes the key "lockitem_2".
constexpr int kCoinLocked = 6;     // "ivory", 1500 coins
constexpr int kCrystalLocked = 9;  // "cotton", 10 crystals
// The balances a start from an empty store gives. The purchase test counts from them: 300 + 2000 -
// 1500 leaves 800 coins, and 10 - 10 leaves no crystals.
constexpr int kStartCoins = 300;
constexpr int kStartCrystals = 10;

// Gives a world its own in-memory store. An argument left out writes no key at all, which is how a
// first start differs from a start with a stored value.
engine::WorldConfig StoreWith(std::optional<int> lastSelect, std::optional<int> subTab = {}) {
    engine::WorldConfig config;
    config.store = engine::KeyValueStore::InMemory();
    if (lastSelect) config.store->SetInt(ZodSelect::kLastSelectKey, *lastSelect);
    if (subTab) config.store->SetInt("InnerTab_Slimes_lastIndex", *subTab);
    return config;
}

// Opens the whole main scene over a chosen store and gives the tests short ways to its pages,
// entries and slime. Open may be called several times in one test, and each call builds a new
// world, so state passes from one to the next only through the config. The helpers look objects up
// afresh at each call, because loading another slime changes what they return.
class SelectionScreen : public ::testing::Test {
protected:
    // Replaces the previous world, so pointers a test took from it are dead afterwards; select and
    // game are fetched again here. The five frames let the screen settle before a test looks at
    // it. A failed ASSERT ends this helper but not the test that called it.
    void Open(engine::WorldConfig config = StoreWith(std::nullopt)) {
        main = std::make_unique<test_support::MainScene>(std::move(config));
        ASSERT_TRUE(main->Open());
        main->runner.RunFrames(5);
        select = ZodSelect::Instance();
        game = slime::ZodGame::Instance();
        ASSERT_NE(select, nullptr);
        ASSERT_NE(game, nullptr);
    }
    engine::World& world() { return main->world; }
    void Frames(int n) { main->runner.RunFrames(n); }

    // Casting to a reference makes a page of another type throw std::bad_cast instead of yielding
    // null. The indexes are not checked, so pass a group and sub-tab that exist.
    catalogue::Optim_Select& Page(int group, int tab) {
        return dynamic_cast<catalogue::Optim_Select&>(
            *select->innerTabsSettings[size_t(group)].innerTab[size_t(tab)].optimSelectInfo);
    }
    // Goes from the page's generic scene object to the catalogue entry's press handler. The page
    // must already be filled, as sceneObjects is indexed directly.
    catalogue::SelectRirud& Entry(int group, int tab, int index) {
        return *dynamic_cast<catalogue::OptimPref_Select&>(
                    *Page(group, tab).sceneObjects[size_t(index)])
                    .selectRirud;
    }
    engine::Object* Slime() const { return game->activeGameItem.get(); }
    engine::SkinnedMeshRenderer* Renderer() const {
        return Slime()->GetComponent<engine::SkinnedMeshRenderer>();
    }
    // Counts what hangs under the flat items' parent at this moment. The tests run a frame or two
    // after a load before they compare it.
    size_t FlatDecorations() const {
        return slime::SwimmingObjectsController::Instance()->parent2dItems->childCount();
    }
    size_t SolidDecorations() const {
        return slime::SwimmingObjectsController::Instance()->parent3dItems->childCount();
    }
    // Takes the centre of the widget's rectangle through the UI camera to a screen pixel. A null
    // object, one without a widget or a missing UI root gives (-1, -1), a point off the screen, so
    // the result of a Find can be passed in directly and a missing button shows up as a tap that
    // did nothing.
    glm::vec2 PixelOf(const engine::Object* object) const {
        const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
        const engine::Object* root = main->world.Find("UI Root");
        if (!widget || !root) return glm::vec2(-1);
        return root->GetComponent<engine::UIRoot>()->camera().UIToScreen(widget->uiRect().center());
    }

    // Owns the world that select and game point into; those two are borrowed and go stale when
    // main is replaced.
    std::unique_ptr<test_support::MainScene> main;
    ZodSelect* select = nullptr;
    slime::ZodGame* game = nullptr;
};

TEST_F(SelectionScreen, OpensOnThePanelLastSelectNames) {
    struct Case {
        std::optional<int> stored;
        int panel;
    };
    // Stored 3 and 7 both fall back to panel 1: the drawing chooser is not reopened and 7 names no
    // panel.
    for (const Case& c :
         {Case{std::nullopt, 1}, Case{1, 1}, Case{3, 1}, Case{9, 9}, Case{10, 10}, Case{7, 1}}) {
        SCOPED_TRACE("LastSelect " + (c.stored ? std::to_string(*c.stored) : "absent"));
        Open(StoreWith(c.stored));
        EXPECT_TRUE(select->selectContainer->activeSelf());
        EXPECT_EQ(select->select_1->activeSelf(), c.panel == 1);
        EXPECT_EQ(select->gamesSelectContainer_9->activeSelf(), c.panel == 9);
        EXPECT_EQ(select->select_10->activeSelf(), c.panel == 10);
        EXPECT_FALSE(game->isStarted) << "nothing is played on the selection screen";
        EXPECT_FALSE(Slime()->activeSelf());
        // The panel really opened is written back, so a stored 7 has become 1 by now and an absent
        // key has been created.
        EXPECT_EQ(world().store().GetInt(ZodSelect::kLastSelectKey), c.panel);
    }
}

TEST_F(SelectionScreen, ANewTabWearsItsMarkedPicturesUntilItIsFirstOpened) {
    // Compares sprite pointers, which relies on Load giving the same asset for the same path.
    const auto shows = [this](int slot, const std::string& picture) {
        const engine::Object& tab = select->tabs[size_t(slot)]->gameObject();
        return tab.GetComponent<engine::SpriteWidget>()->sprite ==
               world().resources().Load<engine::Sprite>(std::string("Catalogue/Tabs/") + picture);
    };
    Open();
    EXPECT_TRUE(shows(ZodSelect::kTabMode1, "mode_slimes_on"));
    EXPECT_TRUE(shows(ZodSelect::kTabMode10, "mode_special_new_off")) << "never opened";
    EXPECT_FALSE(world().store().HasKey("TabButton_TabMode_Slimes")) << "never new: no key";
    EXPECT_FALSE(world().store().HasKey("TabButton_TabMode_Special"));

    select->ShowSelect_10();
    EXPECT_TRUE(shows(ZodSelect::kTabMode10, "mode_special_on")) << "seen the moment it opens";
    EXPECT_TRUE(shows(ZodSelect::kTabMode1, "mode_slimes_off"));
    // Opening the tab is what writes its key; until then its absence is what marks the tab as new.
    EXPECT_EQ(world().store().GetInt("TabButton_TabMode_Special"), 1);
    select->ShowSelect_01();
    EXPECT_TRUE(shows(ZodSelect::kTabMode10, "mode_special_off"));
    EXPECT_TRUE(shows(ZodSelect::kTabGames, "mode_games_new_off")) << "the others stay new";

    // The next start remembers it.
    engine::WorldConfig config = StoreWith(1);
    // The new world starts from a new store, so the key the first half wrote is put in by hand.
    config.store->SetInt("TabButton_TabMode_Special", 1);
    Open(std::move(config));
    EXPECT_TRUE(shows(ZodSelect::kTabMode10, "mode_special_off"));
    // This tab's key was left out, so remembering one tab must not clear the mark on another.
    EXPECT_TRUE(shows(ZodSelect::kTabMode3, "mode_drawing_new_off"));
}

// What the catalogue's authoring tools once proved by hand: every material, icon and tab picture
// the scene names is there to load.
TEST_F(SelectionScreen, EveryPathTheCatalogueNamesLoads) {
    Open();
    engine::Resources& resources = world().resources();
    // Counts the paths tried, so that empty lists cannot let the test pass without loading
    // anything.
    int paths = 0;
    // The flag selects the type the path is loaded as. The count goes up even when the load fails.
    const auto loads = [&](const std::string& path, bool material) {
        ++paths;
        return material ? resources.Load<engine::Material>(path) != nullptr
                        : resources.Load<engine::Sprite>(path) != nullptr;
    };
    // These two groups are divided into sub-tabs with a page each. The mode-6 slimes are one flat
    // list of names and get their own loop below.
    for (int group : {kGroupSlimes, int(ZodSelect::kGroupMode10)}) {
        for (const catalogue::InnerTab& tab : select->innerTabsSettings[size_t(group)].innerTab) {
            EXPECT_TRUE(tab.spriteOn && tab.spriteOff) << tab.name;
            for (const std::string& name : tab.materialsName) {
                EXPECT_TRUE(loads(tab.resourceSpritesPath + name, true)) << name;
            }
            const auto& page = dynamic_cast<catalogue::Optim_Select&>(*tab.optimSelectInfo);
            for (const catalogue::OptimItemInfo_Select& info : page.info) {
                EXPECT_TRUE(loads(page.resourceSpritesPath + info.nameSprite, false))
                    << info.nameSprite;
            }
        }
    }
    for (const std::string& name : select->materialNames_Rirud_mode_6) {
        EXPECT_TRUE(loads(select->resourceMaterialPath_mode_6 + name, true)) << name;
    }
    EXPECT_GT(paths, 120) << "every slime's material and icon";
    resources.UnloadUnused();
}

TEST_F(SelectionScreen, AStoredSubTabReopensItsPageAndOneOutOfRangeTheFirstWithALogLine) {
    Open(StoreWith(1, kSprinklesPage));
    EXPECT_EQ(select->innerTabsSettings[kGroupSlimes].openIndex(), kSprinklesPage);
    EXPECT_GT(Page(kGroupSlimes, kSprinklesPage).GetCountEnableItems(), 0) << "its page filled";

    // Capture starts before the scene opens, because the refusal is logged while the screen starts
    // up.
    engine::LogCapture log;
    Open(StoreWith(1, 17));
    EXPECT_EQ(select->innerTabsSettings[kGroupSlimes].openIndex(), 0);
    EXPECT_GT(Page(kGroupSlimes, 0).GetCountEnableItems(), 0) << "not an empty page";
    EXPECT_TRUE(log.ContainsPart("the stored sub-tab 17 is not one of its 6 tabs"));
    // The refused 17 has been replaced by the sub-tab actually opened, so the following start
    // reads a valid index.
    EXPECT_EQ(world().store().GetInt("InnerTab_Slimes_lastIndex"), 0);
}

TEST_F(SelectionScreen, AnEntryLoadsItsSlimeWithItsOwnMaterialAndTheSubTabsExtras) {
    Open();
    auto* stage = core::SlimeStageApi::Instance();
    ASSERT_NE(stage, nullptr);

    // A lava slime glows: one Lava, on.
    ASSERT_TRUE(select->LoadGame(1, 501, 53, -1));
    Frames(2);
    EXPECT_TRUE(game->isStarted);
    EXPECT_FALSE(select->selectContainer->activeSelf());
    EXPECT_EQ(world().store().GetInt("mode"), 1);
    EXPECT_EQ(game->mode, 1);
    // Item 501 splits into sub-tab 5 and entry 1, whose material is magma. The slime wears the
    // catalogue's asset itself here, not a copy.
    EXPECT_EQ(Renderer()->sharedMaterial(),
              world().resources().Load<engine::Material>("Catalogue/Slimes/magma"));
    // A second lava slime straight after the first: the Lava component must be reused or replaced,
    // never added on top, hence the count of exactly one below.
    ASSERT_TRUE(select->LoadGame(1, 503, 53, -1));
    Frames(30);
    ASSERT_EQ(Slime()->GetComponents<slime::Lava>().size(), 1u);
    EXPECT_TRUE(Slime()->GetComponent<slime::Lava>()->enabled());
    EXPECT_GT(Renderer()->material()->GetColor("_EmissionColor").r, 0.0f);
    EXPECT_FALSE(game->btnChangeColor->activeSelf());

    // A slime of the first sub-tab takes the colour button, and is dark; a colour picked for it
    // lands on its own copy, never on the catalogue's material.
    ASSERT_TRUE(select->LoadGame(1, 7, 29, -1));
    Frames(2);
    EXPECT_TRUE(game->btnChangeColor->activeSelf());
    // The component stays on the object and is switched off, so code that looks for Lava must also
    // ask whether it is enabled.
    EXPECT_FALSE(Slime()->GetComponent<slime::Lava>()->enabled());
    EXPECT_EQ(Renderer()->renderedMaterial()->GetColor("_EmissionColor"), glm::vec4(0, 0, 0, 1));
    auto asset = world().resources().Load<engine::Material>("Catalogue/Slimes/frost_white");
    const glm::vec4 assetColour = asset->GetColor(engine::Material::kColor);
    // Paints the slime red and then compares the asset with the colour saved before. Writing to
    // the shared material would tint this slime for the rest of the run.
    game->ChangeColorRirud({1, 0, 0, 1});
    EXPECT_EQ(asset->GetColor(engine::Material::kColor), assetColour);
    ASSERT_TRUE(select->LoadGame(1, 7, 29, -1));
    // After the same item is loaded again the renderer draws the plain asset, so the red copy has
    // been dropped.
    EXPECT_EQ(Renderer()->renderedMaterial(), asset.get()) << "no tint outlives its slime";

    // The second group and the mode-6 list.
    ASSERT_TRUE(select->LoadGame(10, 103, 63, -1));
    // In the second group item 103 is sub-tab 1, entry 3. The mode-6 list below has no sub-tabs,
    // so its item 2 is simply entry 2.
    EXPECT_EQ(game->mode, 10);
    EXPECT_FALSE(game->btnChangeColor->activeSelf());
    EXPECT_EQ(Renderer()->sharedMaterial()->name, "Catalogue/Slimes/sea_foam");
    ASSERT_TRUE(select->LoadGame(6, 2, 13, -1));
    EXPECT_EQ(Renderer()->sharedMaterial()->name, "Catalogue/Slimes/retro_green");
}

TEST_F(SelectionScreen, AnEntryOutsideTheTablesIsRefusedBeforeAnythingChanges) {
    Open();
    ASSERT_TRUE(select->LoadGame(1, 3, 4, 2));
    Frames(2);
    // Snapshots a slime that has decorations, so that a refusal which had already cleared or
    // redressed something would be noticed.
    const auto material = Renderer()->sharedMaterial();
    const size_t decorations = FlatDecorations();
    ASSERT_GT(decorations, 0u);
    struct Case {
        int mode, item, kind, decoration;
        const char* logged;
    };
    // Each row breaks one table limit. Item 712 means sub-tab 7, and 95 means entry 95 of sub-tab
    // 0, which holds 10. The last valid kind is 63. Decoration 77 is a flat number, while 150 is
    // solid number 50, so both tables are tried.
    const Case cases[] = {
        {1, 712, 1, -1, "item 712 of mode 1 is on sub-tab 7, which the group does not have"},
        {1, 95, 1, -1, "item 95 of mode 1 is past sub-tab 0's 10 materials"},
        {6, 40, 1, -1, "item 40 of mode 6 is past the mode-6 list's 8 materials"},
        {1, 3, 640, -1, "item 3 of mode 1 has the kind 640, but there are 64"},
        {1, 3, 1, 77, "item 3 of mode 1 has the decoration 77, which the tables do not have"},
        {1, 3, 1, 150, "item 3 of mode 1 has the decoration 150, which the tables do not have"},
        {4, 3, 1, -1, "item 3 of mode 4 names no catalogue slime"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        engine::LogCapture log;
        EXPECT_FALSE(select->LoadGame(c.mode, c.item, c.kind, c.decoration));
        EXPECT_TRUE(log.ContainsPart(c.logged));
        // Gives a change that only takes effect in a later frame time to appear before the
        // comparison.
        Frames(2);
        EXPECT_EQ(Renderer()->sharedMaterial(), material);
        EXPECT_EQ(FlatDecorations(), decorations);
        // This bites in the mode 6 and mode 4 rows, where saving the mode before checking the item
        // would leave a different number.
        EXPECT_EQ(world().store().GetInt("mode"), 1);
        EXPECT_EQ(game->mode, 1);
        EXPECT_TRUE(game->isStarted);
    }
}

TEST_F(SelectionScreen, DecorationsSpawnAsTheirNumberSaysAndNoneOutliveTheirSlime) {
    Open();
    // Decoration -12 is one of the mini sprites, which come 300 at a time instead of the maker's
    // own count.
    ASSERT_TRUE(select->LoadGame(1, 200, 1, -12));
    Frames(2);
    EXPECT_EQ(FlatDecorations(), 300u) << "mini sprites, 300 at a time";
    ASSERT_TRUE(select->LoadGame(1, 201, 21, 2));
    Frames(2);
    // An exact count also proves that the 300 mini sprites are gone; leftovers would be added to
    // it.
    EXPECT_EQ(FlatDecorations(), size_t(catalogue::SlimeMaker::Instance()->countSpawnItems2d));
    EXPECT_EQ(SolidDecorations(), 0u);
    // Numbers from 100 up are solid objects, so 103 is solid number 3 and the flat parent must end
    // up empty.
    ASSERT_TRUE(select->LoadGame(1, 209, 21, 103));
    Frames(2);
    EXPECT_EQ(FlatDecorations(), 0u);
    EXPECT_EQ(SolidDecorations(), size_t(catalogue::SlimeMaker::Instance()->countSpawnItems3d));
    ASSERT_TRUE(select->LoadGame(1, 1, 2, -1));
    Frames(2);
    EXPECT_EQ(FlatDecorations() + SolidDecorations(), 0u) << "none left over";
}

TEST_F(SelectionScreen, ALockedEntryOpensItsDialogAndLoadsOnlyOnceItIsBought) {
    Open();
    auto* wallet = economy::RewardedVideoController::Instance();
    auto* crystalShop = economy::CustomCurrencyController::Instance();
    auto* crystals = economy::CustomCurrencyData::Instance();
    ASSERT_NE(wallet, nullptr);
    ASSERT_NE(crystalShop, nullptr);
    ASSERT_NE(crystals, nullptr);
    // Before any purchase no lock has written its key.
    for (const auto& page : select->innerTabsSettings[kGroupSlimes].innerTab) {
        for (const auto& info :
             dynamic_cast<catalogue::Optim_Select&>(*page.optimSelectInfo).info) {
            if (info.IsEnableLockItem) {
                EXPECT_FALSE(world().store().HasKey("lockitem_" + std::to_string(info.itemIndex)))
                    << info.itemIndex;
            }
        }
    }
    // Remembered because a purchase raises the reward; the check after buying is relative to this
    // value.
    const int videoReward = wallet->videoRewardAmount;

    // 1500 coins with 300: the no-money dialog, and no slime.
    Entry(kGroupSlimes, kColourPage, kCoinLocked).OnPress();
    Frames(1);
    EXPECT_TRUE(wallet->noMoneyDialogUI->activeSelf());
    EXPECT_FALSE(game->isStarted);
    EXPECT_FALSE(world().store().HasKey("mode"));
    wallet->CloseNoMoneyDialog();

    // 300 + 2000 makes 2300 coins, enough for the 1500 the entry costs, so the same press now
    // leads to the confirmation dialog.
    wallet->AddCurrency(2000, false);
    Entry(kGroupSlimes, kColourPage, kCoinLocked).OnPress();
    Frames(1);
    ASSERT_TRUE(wallet->shopLockDialogUI->activeSelf());
    // Having the money is not enough: until the dialog is answered nothing is loaded.
    EXPECT_FALSE(game->isStarted);
    wallet->ShopLockDialogYes();
    Frames(1);
    EXPECT_EQ(wallet->GetCurrency(), kStartCoins + 2000 - 1500);
    EXPECT_EQ(world().store().GetInt("lockitem_2"), 1);
    EXPECT_EQ(wallet->videoRewardAmount, videoReward + 50) << "50 more for each bought item";
    // Buying opens the lock without starting the slime, so the entry is pressed a second time.
    Entry(kGroupSlimes, kColourPage, kCoinLocked).OnPress();
    Frames(1);
    EXPECT_TRUE(game->isStarted) << "bought, it loads";

    // A crystal entry costs crystals, through the crystal dialog.
    select->BackToSelection();
    Frames(1);
    Entry(kGroupSlimes, kColourPage, kCrystalLocked).OnPress();
    Frames(1);
    ASSERT_TRUE(crystalShop->buyDialogUI->activeSelf());
    EXPECT_FALSE(game->isStarted);
    crystalShop->BuyDialogYes();
    Frames(1);
    // The price takes the whole starting stock of 10 crystals and leaves 0.
    EXPECT_EQ(crystals->currentValue, kStartCrystals - 10);
    EXPECT_EQ(wallet->GetCurrency(), kStartCoins + 2000 - 1500) << "no coins for a crystal item";
    Entry(kGroupSlimes, kColourPage, kCrystalLocked).OnPress();
    Frames(1);
    EXPECT_TRUE(game->isStarted);
}

TEST_F(SelectionScreen, TheAchievementsCountTheBoughtSlimesOfTheirPages) {
    Open();
    auto* achievements = economy::AchieveManager::Instance();
    ASSERT_NE(achievements, nullptr);
    ASSERT_TRUE(achievements->slimeLockCounter);
    // Marks the lock as bought through its key alone. The counter is asked afterwards without
    // reopening the scene, so it has to read the store when called.
    world().store().SetInt("lockitem_2", 1);  // one of the first page's three locks
    const auto counts = achievements->slimeLockCounter(core::SlimeCatalogue::Basic);
    // The counter may return nothing, so the result is tested before its fields are read.
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->totalLockItems, 3);
    EXPECT_EQ(counts->availableItems, 1);
    EXPECT_TRUE(achievements->slimeLockCounter(core::SlimeCatalogue::Volume));
}

TEST_F(SelectionScreen, BackWithAFingerDownPaysNothingMoreAndTheSelectionScreenPaysNothing) {
    Open();
    auto* wallet = economy::RewardedVideoController::Instance();
    ASSERT_TRUE(select->LoadGame(1, 0, 1, -1));
    Frames(3);
    // Puts both spawn timers far beyond the length of the test, so that no spawned pickup can
    // alter the balances compared below.
    game->timer_SpawnCoin = game->timer_SpawnCrystal = 1e9f;
    // A running bonus gives the test a countdown whose remainder must be saved on leaving and then
    // stand still.
    game->ActivateBonus(true);
    // Finger 0 stays down from here until after the long wait on the selection screen.
    world().input().PointerDown(0, {360, 640});
    Frames(120);
    ASSERT_TRUE(game->isTouch);
    services::SoundPlayer* sound = services::SoundPlayer::Instance();
    ASSERT_TRUE(sound->loopSoundSource->isPlaying());

    // A second finger taps back while the first still holds the slime.
    const glm::vec2 back = PixelOf(game->screenUi.front()->Find("BtnBack"));
    // Sent by hand as pointer 1, since the tap has to happen while pointer 0 is still held.
    world().input().PointerDown(1, back);
    Frames(1);
    world().input().PointerUp(1, back);
    Frames(2);
    EXPECT_TRUE(select->selectContainer->activeSelf());
    EXPECT_TRUE(select->select_1->activeSelf()) << "back on the panel the slime came from";
    EXPECT_FALSE(game->isTouch);
    EXPECT_FALSE(sound->loopSoundSource->isPlaying());
    EXPECT_EQ(economy::TimeCounter::Instance()->type, core::TimeCounterType::None);
    // The balance is taken after leaving the slime, because the touches before that were rightly
    // paid.
    const int balance = wallet->GetCurrency();
    const float bonusLeft = world().store().GetFloat(slime::ZodGame::kTimerBonusKey);
    EXPECT_GT(bonusLeft, 0);
    // A long wait with the first finger still on the glass; touch pay or a bonus clock left
    // running would show in the values compared below.
    Frames(600);
    // The late release is a case of its own: it reaches a game that has already ended the touch
    // and must not set the time counter going again.
    world().input().PointerUp(0, {360, 640});
    Frames(2);
    EXPECT_EQ(economy::TimeCounter::Instance()->type, core::TimeCounterType::None);
    EXPECT_EQ(wallet->GetCurrency(), balance);
    EXPECT_EQ(world().store().GetFloat(slime::ZodGame::kTimerBonusKey), bonusLeft);
    // The remainder in memory has to match the saved one; a timer running on unseen would part the
    // two.
    EXPECT_EQ(game->timer_Bonus, bonusLeft);
    EXPECT_TRUE(wallet->currencyLabel->gameObject().parent()->activeSelf());
    for (const auto& button : catalogue::PlusController::Instance()->plusButtons) {
        EXPECT_TRUE(button->activeSelf()) << "the video-reward buttons are back";
    }
}

}  // namespace

namespace {

TEST_F(SelectionScreen, DrawingOpensThePainterOnTheSlimeAndBackItsChoice) {
    Open();
    auto* painter = core::PainterApi::Instance();
    ASSERT_NE(painter, nullptr) << "the main scene has the painter";
    ASSERT_TRUE(select->tabs[ZodSelect::kTabMode3]->gameObject().activeSelf());
    select->OpenSelectContainer_Mode3();
    EXPECT_TRUE(select->selectContainer_3->activeSelf());
    // The chooser is saved as 3 all the same, and the next start turns that into panel 1.
    EXPECT_EQ(world().store().GetInt(ZodSelect::kLastSelectKey), 3);

    select->ShowSelect_03_JustDraw();
    Frames(3);
    EXPECT_EQ(game->mode, 3);
    EXPECT_TRUE(game->isStarted);
    EXPECT_TRUE(painter->IsPainterOpen());
    // The slime wears the painter's own material, so strokes made there appear on the sheet.
    EXPECT_EQ(Renderer()->sharedMaterial(), painter->PaintingMaterial());
    EXPECT_FALSE(select->selectContainer->activeSelf());

    select->BackToSelection();
    Frames(1);
    EXPECT_FALSE(painter->IsPainterOpen()) << "drawing ends with its mode";
    EXPECT_TRUE(select->selectContainer_3->activeSelf()) << "back on the choice";
    EXPECT_FALSE(game->isStarted);

    // Another slime after the mixing game: the painter is put away before it is dressed.
    select->ShowSelect_03_MixingColors();
    ASSERT_TRUE(painter->IsPainterOpen());
    ASSERT_TRUE(select->LoadGame(1, 0, 1, -1));
    // No frame runs between the load and this check, so LoadGame itself has to close the painter.
    EXPECT_FALSE(painter->IsPainterOpen());
    EXPECT_EQ(game->mode, 1);
}

// The sheet as the camera sees it: the screen rectangle its mesh's box covers.
struct SeenRect {
    // The starting values are inverted, so the first corner replaces both of them.
    glm::vec2 min{1e9f}, max{-1e9f};
    glm::vec2 size() const { return max - min; }
    glm::vec2 centre() const { return (min + max) / 2.0f; }
};

// Projects the eight corners of the mesh's local box through the slime's transform and the main
// camera, and returns the pixel rectangle that encloses them. Position, scale and camera are
// therefore all part of what the test measures.
SeenRect SeenByCamera(const engine::Object& slime) {
    const auto* renderer = slime.GetComponent<engine::SkinnedMeshRenderer>();
    const engine::Bounds box = renderer->sharedMesh()->bounds();
    SeenRect seen;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose the side on x, y and z: corner 5, binary 101,
        // gives (1, -1, 1).
        const glm::vec3 sign{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1};
        const glm::vec3 world = slime.transform().TransformPoint(box.center + sign * box.extents);
        const glm::vec2 pixel = engine::Camera::main()->WorldToScreenPoint(world);
        seen.min = glm::min(seen.min, pixel);
        seen.max = glm::max(seen.max, pixel);
    }
    return seen;
}

// The mixing game's colours come from the catalogue's colour loader, and each one answers a tap
// where it shows, none under the top bar the game keeps on screen.
TEST_F(SelectionScreen, EveryColourOfTheMixingGamesRowsTakesATap) {
    Open();
    select->ShowSelect_03_MixingColors();
    Frames(3);
    // The API type does not offer the colour rows, so the test casts to the concrete painter and
    // fails cleanly if it is another one.
    auto* painter = dynamic_cast<paint_photo::PainterGame*>(core::PainterApi::Instance());
    ASSERT_NE(painter, nullptr);
    ASSERT_EQ(painter->selectColors.size(), 2u);
    for (const auto& loader : painter->selectColors) {
        ASSERT_NE(dynamic_cast<catalogue::Optim_Mode3*>(loader.get()), nullptr);
    }
    // Holds references, so chosen shows the painter's current colour after each tap; a copy would
    // keep the colour from before the first one.
    struct Row {
        const std::vector<engine::Handle<paint_photo::Mode3_SelectColor>>& buttons;
        const glm::vec4& chosen;
    };
    for (const Row& row :
         {Row{painter->colorsUP, painter->colorUp}, Row{painter->colorsDown, painter->colorDown}}) {
        ASSERT_EQ(row.buttons.size(), 8u);
        for (const auto& button : row.buttons) {
            // A real tap at the middle of the swatch as shown, so a button covered by another
            // control fails here even if its handler works.
            main->Tap(PixelOf(&button->sprite->gameObject()));
            EXPECT_EQ(row.chosen, button->color) << button->gameObject().name();
        }
    }
}

TEST_F(SelectionScreen, DrawingStretchesTheSheetToTheScreensShapeAndCentresIt) {
    // The sheet is authored 21 by 37.3 (about 9:16), and here also off its origin, as a mesh
    // may be: on every screen it is seen with the screen's own shape, in the middle.
    for (glm::ivec2 screen :
         {glm::ivec2{720, 1280}, glm::ivec2{1200, 1600}, glm::ivec2{720, 1560}}) {
        SCOPED_TRACE(std::to_string(screen.x) + " x " + std::to_string(screen.y));
        engine::WorldConfig config = StoreWith(std::nullopt);
        config.screenSize = screen;
        Open(std::move(config));
        auto* kinds = slime::SlimeSettings::Instance();
        // The sheet's mesh is looked up through the painting kind, so the test follows the
        // settings if the kind is given another mesh.
        const int sheet = kinds->slimeSettings[ZodSelect::kPaintingKind].meshNumber;
        // Moves the sheet off its origin before it is loaded. Code that merely assumed a centred
        // mesh would miss the screen's middle by this offset.
        kinds->meshSettings[size_t(sheet)].tr_position = {2.0f, 0.0f, -1.5f};
        // Copied before drawing begins, as the reference for the check that the stretch has been
        // undone.
        const glm::vec3 authoredScale = kinds->meshSettings[size_t(sheet)].tr_scale;

        select->ShowSelect_03_JustDraw();
        Frames(1);
        const SeenRect seen = SeenByCamera(*Slime());
        // Compares width over height: 0.5625 for 720 x 1280, 0.75 for 1200 x 1600 and about 0.46
        // for 720 x 1560.
        EXPECT_NEAR(seen.size().x / seen.size().y, float(screen.x) / float(screen.y), 0.005f);
        EXPECT_NEAR(seen.centre().x, screen.x / 2.0f, 1.0f);
        EXPECT_NEAR(seen.centre().y, screen.y / 2.0f, 1.0f);
        // Shape and centre would also be right for a tiny sheet, so the height is checked as well.
        EXPECT_GT(seen.size().y, 0.8f * float(screen.y)) << "it still fills the screen's height";

        // The next slime has its kind's own shape and place again.
        select->BackToSelection();
        // Loads the same kind as an ordinary slime, the case in which a stretch left on the object
        // or in the settings would be seen.
        ASSERT_TRUE(select->LoadGame(1, 0, ZodSelect::kPaintingKind, -1));
        EXPECT_EQ(Slime()->transform().localScale(), authoredScale);
        EXPECT_EQ(Slime()->transform().position(), glm::vec3(2.0f, 0.0f, -1.5f));
    }
}

TEST_F(SelectionScreen, ThePhotoPanelKeepsThePanelOfTheNextStartAndItsPictureBecomesASlime) {
    Open(StoreWith(10));
    auto* booth = core::PhotoBoothApi::Instance();
    ASSERT_NE(booth, nullptr) << "the main scene has the photo booth";
    auto* wallet = economy::RewardedVideoController::Instance();
    // The label's parent is the whole counter, which is the object shown and hidden.
    const engine::Object* coinCounter = wallet->currencyLabel->gameObject().parent();
    select->ShowSelect_05();
    Frames(1);
    EXPECT_TRUE(booth->IsPhotoPanelOpen());
    EXPECT_TRUE(select->select_5->activeSelf()) << "with its way back";
    EXPECT_FALSE(coinCounter->activeSelf()) << "nothing is earned over the camera";
    // Still 10: the photo panel does not store itself, so the next start opens on the panel used
    // before it.
    EXPECT_EQ(world().store().GetInt(ZodSelect::kLastSelectKey), 10);
    for (const auto& button : catalogue::PlusController::Instance()->plusButtons) {
        EXPECT_FALSE(button->activeSelf());
    }

    // The size is unimportant, as the test only compares which texture the material holds.
    auto picture = engine::Texture2D::Create(4, 4);
    select->LoadGame_Mode5(picture, true);
    Frames(2);
    EXPECT_EQ(game->mode, 5);
    EXPECT_TRUE(game->isStarted);
    EXPECT_FALSE(booth->IsPhotoPanelOpen());
    EXPECT_EQ(Renderer()->sharedMaterial()->GetTexture(engine::Material::kMainTex), picture);
    EXPECT_NE(Renderer()->sharedMaterial(), select->slimePhotoMaterial) << "its own copy";
    // The template must stay without a picture; setting the texture on it directly would carry
    // this photo into later slimes.
    EXPECT_EQ(select->slimePhotoMaterial->GetTexture(engine::Material::kMainTex), nullptr);
    EXPECT_TRUE(coinCounter->activeSelf()) << "the photo slime pays for touches";

    // Another photo from its play screen; no other slime offers one.
    ASSERT_TRUE(select->btnTakePhoto->activeInHierarchy());
    // Tapped on screen rather than called, which also proves that the button is reachable during
    // play.
    main->Tap(PixelOf(select->btnTakePhoto->Find("BtnTakePhoto")));
    EXPECT_TRUE(booth->IsPhotoPanelOpen());
    EXPECT_FALSE(game->isStarted);
    EXPECT_FALSE(select->btnTakePhoto->activeSelf());
    // Brings the photo slime back first, so the ordinary slime loaded next has a visible button to
    // hide.
    select->LoadGame_Mode5(picture, true);
    ASSERT_TRUE(select->LoadGame(1, 0, 1, -1));
    EXPECT_FALSE(select->btnTakePhoto->activeSelf());

    // Leaves the photo panel without taking a picture; the way back must still lead to panel 10,
    // where the test began.
    select->ShowSelect_05();
    select->BackToSelection();
    EXPECT_TRUE(select->select_10->activeSelf()) << "back where the player was before";
    EXPECT_TRUE(coinCounter->activeSelf());
}

}  // namespace

namespace {

TEST_F(SelectionScreen, TheMenuSlimeSquishesWithItsSoundAndNeitherTakesThePlaySlimeNorPays) {
    Open();
    ASSERT_NE(select->menuSlime, nullptr);
    auto* menu = select->menuSlime->GetComponent<slime::MeshDeformer>();
    ASSERT_NE(menu, nullptr);
    // Two deformers live in this scene. Others reach the play slime through Instance, so the menu
    // slime's must not claim that place.
    EXPECT_EQ(slime::MeshDeformer::Instance(), game->meshDeformerScript.get())
        << "the play slime's deformer stays the one others reach";
    ASSERT_TRUE(menu->isActiveAndEnabled()) << "woken a few frames in";
    auto* wallet = economy::RewardedVideoController::Instance();
    const int balance = wallet->GetCurrency();
    services::SoundPlayer* sound = services::SoundPlayer::Instance();

    const glm::vec3 top = select->menuSlime->transform().position();
    // The menu slime is a mesh in the world and not a widget, so its pixel comes from the main
    // camera and PixelOf cannot be used.
    const glm::vec2 pixel = glm::vec2(engine::Camera::main()->WorldToScreenPoint(top));
    world().input().PointerDown(0, pixel);
    Frames(30);
    EXPECT_TRUE(menu->MeshTouched());
    // The menu slime reacts by itself; the game's touch flag stays off, so the press does not
    // count as play.
    EXPECT_FALSE(game->isTouch);
    EXPECT_TRUE(sound->loopSoundSource->isPlaying());
    world().input().PointerUp(0, pixel);
    Frames(3);
    EXPECT_FALSE(menu->MeshTouched());
    // The squish sound is one loop on the shared player, so the menu slime has to stop it on
    // release or it would go on playing.
    EXPECT_FALSE(sound->loopSoundSource->isPlaying());
    EXPECT_EQ(wallet->GetCurrency(), balance) << "the menu slime pays nothing";

    // Gone with the selection screen, back with it.
    ASSERT_TRUE(select->LoadGame(1, 0, 1, -1));
    // Hidden during play, so it can neither be seen nor squished behind the slime being played.
    EXPECT_FALSE(select->menuSlime->activeSelf());
    select->BackToSelection();
    EXPECT_TRUE(select->menuSlime->activeSelf());
}

}  // namespace
