// Lock items keep their state in the store: video counts across restarts, the numbering of the
// wallet whatever the order of creation, and the unlock-all setting.
#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "tests/economy/economy_fixture.h"

namespace economy_test {
namespace {

using core::TypeOfLock;
using economy::LockItem;
using platform::AdShowOutcome;

class LockItemTest : public EconomyTest {};

TEST_F(LockItemTest, SimpleItemNeedsExactlyItsVideosAcrossRestarts) {
    LockItem* item = nullptr;
    // The fixture keeps this setup and runs it again on every Restart, which builds a new world.
    // That is why both the run and the item are held in variables that get reassigned: pointers
    // from the run before are dead.
    GameRun* run = &Start([&](GameRun& r) {
        r.wallet->noLockItems = true;
        item = r.AddLockItem("Slime", TypeOfLock::Simple);
        // The index and the prefix make up the store key, here "Slimes_lockitem_4", and the
        // remaining videos are kept under the same key with "_CountAds" added.
        item->itemIndex = 4;
        item->itemPrefPrefix = "Slimes_";
        item->startCountAds = 3;
    });
    for (int video = 1; video <= 3; ++video) {
        SCOPED_TRACE("video " + std::to_string(video));
        EXPECT_FALSE(item->available);
        // The badge shows the videos still to watch: 3, 2, then 1. From the second round on, the
        // number has come through a restart and so was read from the save.
        EXPECT_EQ(item->currentCountAdsLabelUI->text, std::to_string(4 - video));
        // Each restart has a new ad SDK, so a video has to be loaded again before the dialog can
        // ask for one.
        run->StartAds();
        item->ShowLockDialog();
        run->wallet->SimpleLockDialogYes();
        run->FinishVideo(AdShowOutcome::Completed);
        EXPECT_EQ(item->available, video == 3);
        run = &Restart();
    }
    // Starting an open item again must change nothing: it stays open, its badge stays hidden and
    // its count stays at 0 instead of going below.
    for (int start = 0; start < 3; ++start) {
        EXPECT_TRUE(item->available);
        EXPECT_FALSE(item->currentCountAdsLabelUI->gameObject().parent()->activeSelf());
        EXPECT_EQ(run->world.store().GetInt("Slimes_lockitem_4"), 1);
        EXPECT_EQ(run->world.store().GetInt("Slimes_lockitem_4_CountAds"), 0)
            << "an open item does not count down on every start";
        run = &Restart();
    }
}

// The wallet numbers its table when it is created; an item enabled before that must not read or
// write the keys of whatever number it had.
TEST_F(LockItemTest, ItemsEnabledInAnyOrderRelativeToTheWalletNeverUnlockTheWrongItem) {
    // The early callback runs before the construction batch, so its items are enabled with no
    // wallet there; the others are enabled in one batch with it. Both orders must end in the same
    // numbers and the same keys.
    for (bool itemsFirst : {false, true}) {
        SCOPED_TRACE(itemsFirst ? "items before the wallet" : "items with the wallet");
        WipeSave();
        LockItem* standalone = nullptr;  // a locked shop item of the screen with its own number
        std::vector<LockItem*> table;
        auto makeTable = [&](GameRun& r) {
            table.clear();
            for (int i = 0; i < 3; ++i) {
                LockItem* item = r.AddLockItem("Table" + std::to_string(i), TypeOfLock::Shop);
                // The open item is the dangerous one, since it writes its key when enabled.
                // Written under number 0, that would unlock the standalone item, which shares the
                // "lockitem_" prefix.
                item->lockOnStart = i != 0;  // the first one is open from the start
                table.push_back(item);
            }
        };
        GameRun& run = Start(
            [&](GameRun& r) {
                standalone = r.AddLockItem("Standalone", TypeOfLock::Shop);
                standalone->itemIndex = 0;
                if (!itemsFirst) makeTable(r);
                economy::ListOfList list{"Shop", {}};
                // The wallet must have its table before the batch ends, because it numbers the
                // entries as it is created.
                for (LockItem* item : table) list.listItems.push_back({item});
                r.wallet->lockItems = {list};
            },
            [&](GameRun& r) {
                if (itemsFirst) makeTable(r);
            });
        // A locked item leaves its key as it found it (absent): only an open one is written.
        EXPECT_FALSE(standalone->available);
        EXPECT_FALSE(run.world.store().HasKey("lockitem_0"));
        // Three entries are fewer than the seven multipliers: numbers start at 2.
        for (int i = 0; i < 3; ++i) {
            // The entries become 2, 3 and 4. The default of -1 below tells an absent key from a
            // stored 0.
            EXPECT_EQ(table[i]->itemIndex, 2 + i);
            EXPECT_EQ(table[i]->available, i == 0);
            EXPECT_EQ(run.world.store().GetInt("lockitem_" + std::to_string(2 + i), -1),
                      i == 0 ? 1 : -1);
        }
        // Enabling the item again makes it read its state a second time, now under its final
        // number 3, and it must still be locked.
        table[1]->gameObject().SetActive(false);
        table[1]->gameObject().SetActive(true);
        EXPECT_FALSE(table[1]->available);
        EXPECT_FALSE(run.world.store().HasKey("lockitem_0"));
    }
}

TEST_F(LockItemTest, UnlockAllIsASettingAndOffWithoutIt) {
    // The setting is the value the game is configured with, and stored is what the save holds. The
    // items open when both are present and equal; without a setting, no stored number opens them.
    struct Case {
        const char* name;
        std::optional<int> setting;
        std::optional<int> stored;
        bool opens;
    };
    const Case cases[] = {
        {"no setting", std::nullopt, 0, false},
        {"no setting, any stored value", std::nullopt, 12345, false},
        {"setting and matching value", 12345, 12345, true},
        {"setting and another value", 12345, 12344, false},
        {"setting and nothing stored", 12345, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WipeSave();
        // Writes the save before the game exists. The store is closed at the end of this block,
        // ahead of the game opening the same file.
        if (c.stored) {
            auto store = engine::KeyValueStore::OpenFile(storeFile());
            store->SetInt("All_LockItem_Unlock", *c.stored);
        }
        LockItem* simple = nullptr;
        LockItem* shop = nullptr;
        GameRun& run = Start(
            [&](GameRun& r) {
                r.wallet->noLockItems = true;
                simple = r.AddLockItem("Simple", TypeOfLock::Simple);
                simple->itemIndex = 1;
                simple->startCountAds = 5;
                shop = r.AddLockItem("Shop", TypeOfLock::Shop);
                shop->itemIndex = 2;
            },
            [&](GameRun& r) {
                // Installed in the early callback, so the setting is in place before the items are
                // enabled and check it.
                engine::Settings settings;
                settings.allLockItemUnlockValue = c.setting;
                engine::SettingsSystem::Install(r.world, settings);
            });
        // One value opens both kinds, the simple item without any of its five videos and the shop
        // item without a purchase.
        EXPECT_EQ(simple->available, c.opens);
        EXPECT_EQ(shop->available, c.opens);
        // An absent key reads as -1, which no row stores, so this also proves that the key was not
        // created.
        EXPECT_EQ(run.world.store().GetInt("All_LockItem_Unlock", -1), c.stored.value_or(-1))
            << "nothing writes the key";
    }
}

TEST_F(LockItemTest, ItemWithoutTheGlobalLockUsesItsOwnOverlay) {
    LockItem* own = nullptr;
    LockItem* missing = nullptr;
    // Must exist before Start, as the message is logged while the scene is being built.
    engine::LogCapture log;
    Start([&](GameRun& r) {
        r.wallet->noLockItems = true;
        own = r.AddLockItem("Own", TypeOfLock::Shop);
        own->itemIndex = 1;
        own->useGlobalLock = false;
        own->localLockUI = own->gameObject().CreateChild("Lock");
        // Set like the other item but given no overlay, so it has nothing to show and reports that
        // instead of stopping the scene.
        missing = r.AddLockItem("Missing", TypeOfLock::Shop);
        missing->itemIndex = 2;
        missing->useGlobalLock = false;
    });
    EXPECT_TRUE(own->localLockUI->activeSelf());
    EXPECT_TRUE(log.Contains("Item's local LockUI not found!"));
}

}  // namespace
}  // namespace economy_test
