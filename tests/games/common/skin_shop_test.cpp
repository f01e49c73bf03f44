// The skin shop of the mini-games over a three-page fake game: the stored choices applied as the
// game opens (item 0, stored, when there is none; out of range: 0, logged, stored), the page
// shown last reopening, the game standing still while the shop is open, clicks that keep it
// open, tabs, and items locked until the helix tower reaches their level.
#include "games/common/skin_shop.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/texture2d.h"
#include "engine/ui/sprite_widget.h"
#include "platform/headless/headless_runner.h"

namespace minigame {
namespace {

// Builds a small SkinShop in code and drives it through its own entry points: its buttons, its
// tabs and SelectThis on an item. Open makes the pages, tabs and items, sets hooks that only
// record what the shop asks for, and runs one frame. The tests then compare those records with the
// world's store and with the objects that are active. The store belongs to the world and not to
// the shop, so numbers written before Open, or left by an earlier shop, are what the next Open
// starts from.
constexpr std::array<const char*, 3> kPages = {"Skins", "Drops", "Lines"};
constexpr std::array<int, 3> kItems = {3, 4, 2};

class SkinShopTest : public ::testing::Test {
protected:
    struct Applied {
        int page, item;
        bool startUp;
        bool operator==(const Applied&) const = default;
    };

    // The fake game's shop, as its scene builds it; `store` carries over from an earlier visit.
    void Open() {
        // Only the calls of this opening are kept, so a test can compare the whole list even when
        // it opens the shop twice.
        applied.clear();
        world.BeginConstruction();
        engine::Object* root = world.CreateObject("FakeShop");
        shop = root->AddComponent<SkinShop>();
        engine::Object* container = root->CreateChild("Container");
        shop->shopContainer = container;
        shop->hooks.prefix = "Fake_";
        shop->hooks.pageTypeNames = {"Skin", "Drop", "Line"};
        // The calls are kept in order and with startUp, which tells a choice applied as the shop
        // opens (true) from one applied by a click (false).
        shop->hooks.apply = [this](int page, int item, bool startUp) {
            applied.push_back({page, item, startUp});
        };
        shop->hooks.onOpen = [this] { ++opened; };
        shop->hooks.onClose = [this] { ++closed; };
        for (size_t p = 0; p < kPages.size(); ++p) {
            SkinShopPage page;
            page.name = kPages[p];
            engine::Object* content = container->CreateChild(std::string(kPages[p]));
            page.objectShop = content;
            auto* tab =
                container->CreateChild("Tab" + std::to_string(p))->AddComponent<SkinShopTab>();
            // The tab carries its page's place in shopsInfos, so the pages must be pushed in the
            // same order as kPages.
            tab->shopIndex = static_cast<int>(p);
            tab->spriteOn = on;
            tab->spriteOff = off;
            tab->sprite = tab->gameObject().AddComponent<engine::SpriteWidget>();
            tab->shop = shop;
            page.tab = tab;
            for (int i = 0; i < kItems[p]; ++i) {
                engine::Object* object = content->CreateChild("Item");
                auto* item = object->AddComponent<SkinShopItem>();
                item->spriteBall = object->AddComponent<engine::SpriteWidget>();
                item->colorUnlocked = glm::vec4(1.0f);
                item->colorLocked = glm::vec4(0.3f, 0.3f, 0.3f, 1.0f);
                engine::Object* mark = object->CreateChild("Selected");
                mark->SetActive(false);
                item->selectedObj = mark;
                item->shop = shop;
                page.items.emplace_back(item);
            }
            shop->shopsInfos.push_back(std::move(page));
        }
        // Called once every page is in shopsInfos and before construction ends, so the list has to
        // be complete by this line.
        shop->FixSHopItems();
        world.EndConstruction();
        runner.RunFrame();
    }

    SkinShopItem& Item(int page, int index) {
        return *shop->shopsInfos[static_cast<size_t>(page)].items[static_cast<size_t>(index)];
    }
    // activeInHierarchy also asks about the parents, so a page counts as shown only while the
    // container around it is open.
    bool Shows(int page) const {
        return shop->shopsInfos[static_cast<size_t>(page)].objectShop->activeInHierarchy();
    }
    // The default of -100 is a number no test expects, so a key that was never written cannot pass
    // for a stored 0.
    int Stored(int page) { return world.store().GetInt(shop->PageKey(page), -100); }

    // The world is declared before the runner because the runner is built from it; members are
    // initialised in this order.
    engine::World world;
    platform::HeadlessRunner runner{world};
    SkinShop* shop = nullptr;
    std::vector<Applied> applied;
    int opened = 0, closed = 0;
    std::shared_ptr<engine::Sprite> on = engine::Sprite::Create(engine::Texture2D::Create(2, 2));
    std::shared_ptr<engine::Sprite> off = engine::Sprite::Create(engine::Texture2D::Create(2, 2));
};

TEST_F(SkinShopTest, WithNothingStoredEveryPageAppliesAndStoresItsFirstItem) {
    Open();
    // One call for each page, in page order, all marked as start-up.
    EXPECT_EQ(applied, (std::vector<Applied>{{0, 0, true}, {1, 0, true}, {2, 0, true}}));
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(Stored(p), 0) << kPages[static_cast<size_t>(p)];
        EXPECT_TRUE(Item(p, 0).selectedObj->activeSelf());
        EXPECT_FALSE(Item(p, 1).selectedObj->activeSelf());
    }
    // The key is made with the page's name, "Drops", while the item's object below is named with
    // the page's type name, "Drop". Keys hold players' choices, so a change in how they are put
    // together would lose them.
    EXPECT_EQ(shop->PageKey(1), "Fake_Shop_Drops_CurrentItemNum");
    EXPECT_EQ(Item(1, 3).gameObject().name(), "Fake_Drop_3");
    EXPECT_FALSE(shop->shopContainer->activeSelf()) << "closed until its button";
    // Neither counter ever goes down, so a sum of 0 means that neither hook ran.
    EXPECT_EQ(opened + closed, 0) << "nothing was put away that needs bringing back";
}

TEST_F(SkinShopTest, StoredChoicesAreAppliedAgainAndStoredNumbersOutOfRangeBecomeTheFirst) {
    // Written before Open, which is when the shop reads it. 2 is the last of the three skins and
    // is still accepted; the four drops are 0 to 3, so 4 is the first number refused.
    world.store().SetInt("Fake_Shop_Skins_CurrentItemNum", 2);
    world.store().SetInt("Fake_Shop_Drops_CurrentItemNum", 4);  // one past the last
    world.store().SetInt("Fake_Shop_Lines_CurrentItemNum", -3);
    // The capture has to exist before Open, since the messages come while the shop opens.
    engine::LogCapture log;
    Open();
    EXPECT_EQ(applied, (std::vector<Applied>{{0, 2, true}, {1, 0, true}, {2, 0, true}}));
    EXPECT_TRUE(log.ContainsPart("Fake_Shop_Drops_CurrentItemNum: stored 4 is not one of the 4"));
    EXPECT_TRUE(log.ContainsPart("Fake_Shop_Lines_CurrentItemNum: stored -3"));
    EXPECT_EQ(Stored(0), 2);
    EXPECT_EQ(Stored(1), 0);
    EXPECT_EQ(Stored(2), 0);
    EXPECT_TRUE(Item(0, 2).selectedObj->activeSelf());
}

TEST_F(SkinShopTest, TheGameStandsStillWhileTheShopIsOpenAndAClickKeepsItOpen) {
    Open();
    shop->BtnOpenShop();
    EXPECT_TRUE(shop->shopContainer->activeSelf());
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(Shows(0));

    // Drops the three start-up calls, so that the click's own call stands alone in the comparison.
    applied.clear();
    Item(0, 1).SelectThis();
    EXPECT_EQ(applied, (std::vector<Applied>{{0, 1, false}}));
    EXPECT_EQ(Stored(0), 1);
    EXPECT_TRUE(Item(0, 1).selectedObj->activeSelf());
    EXPECT_FALSE(Item(0, 0).selectedObj->activeSelf());
    EXPECT_TRUE(shop->isOpen()) << "this game's shop stays open on a click";

    shop->CloseShop();
    EXPECT_FALSE(shop->shopContainer->activeSelf());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(closed, 1);
    // The second call finds the shop closed already and must not run onClose again, or a game
    // would restore twice what it had put away once.
    shop->CloseShop();
    EXPECT_EQ(closed, 1) << "closing a closed shop brings nothing back twice";
}

TEST_F(SkinShopTest, TabsSwapThePagesAndThePageShownLastReopens) {
    Open();
    shop->BtnOpenShop();
    shop->shopsInfos[2].tab->OnClick();
    EXPECT_TRUE(Shows(2));
    EXPECT_FALSE(Shows(0));
    EXPECT_EQ(shop->shopsInfos[2].tab->sprite->sprite, on);
    EXPECT_EQ(shop->shopsInfos[0].tab->sprite->sprite, off);
    EXPECT_EQ(world.store().GetInt(shop->LastShopIndexKey()), 2);
    shop->CloseShop();

    // The next visit opens on it.
    world.DestroyImmediate(&shop->gameObject());
    Open();
    // Opening the scene leaves the container closed, and Shows needs it open.
    shop->BtnOpenShop();
    EXPECT_TRUE(Shows(2));
    EXPECT_FALSE(Shows(1));
}

TEST_F(SkinShopTest, AStoredLastPageOutOfRangeOpensTheFirst) {
    // The pages are 0 to 2, so 9 names none of them; opening the shop also writes the corrected 0
    // back.
    world.store().SetInt("Fake_Shop_LastShopIndex", 9);
    Open();
    shop->BtnOpenShop();
    EXPECT_TRUE(Shows(0));
    EXPECT_EQ(world.store().GetInt(shop->LastShopIndexKey()), 0);
}

TEST_F(SkinShopTest, ALevelReachedItemOpensAtItsHelixLevelAndIgnoresClicksUntilThen) {
    Open();
    SkinShopItem& item = Item(1, 2);
    item.type = ShopLockType::LevelReached;
    item.unlockValue = 5;
    // The tower was never opened: its level is the stored one, or 1.
    item.RefreshLock();
    EXPECT_TRUE(item.isLocked);
    world.store().SetInt("HelixGame_CurrentLevel", 4);
    applied.clear();
    item.SelectThis();
    EXPECT_TRUE(item.isLocked);
    EXPECT_TRUE(applied.empty()) << "a locked item does nothing";
    EXPECT_EQ(item.spriteBall->color, item.colorLocked);

    world.store().SetInt("HelixGame_CurrentLevel", 5);
    // No RefreshLock comes first: the click itself checks the level again. With unlockValue 5,
    // level 4 kept the item locked and level 5 opens it, and the same click also selects it.
    item.SelectThis();
    EXPECT_FALSE(item.isLocked);
    EXPECT_EQ(applied, (std::vector<Applied>{{1, 2, false}}));
    EXPECT_EQ(item.spriteBall->color, item.colorUnlocked);
}

}  // namespace
}  // namespace minigame
