// The wallet's own lock overlays in the main scene, for an item shown one at a time that uses
// them instead of an overlay of its own: the overlay of its lock's kind shows while it is locked
// and goes once it is bought or watched open, or once the item goes.
#include <gtest/gtest.h>

#include "economy/custom_currency_li.h"
#include "economy/rewarded_video_controller.h"
#include "engine/core/object.h"
#include "tests/support/main_scene.h"

namespace {

TEST(WalletLockOverlays, AnItemUsingThemShowsTheOverlayOfItsKindOnlyWhileLocked) {
    test_support::MainScene main;
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(2);
    auto* wallet = economy::RewardedVideoController::Instance();
    ASSERT_NE(wallet, nullptr);
    ASSERT_TRUE(wallet->simpleLockUI && wallet->shopLockUI) << "the main scene builds both";
    EXPECT_FALSE(wallet->simpleLockUI->activeSelf()) << "no item uses them at the start";
    EXPECT_FALSE(wallet->shopLockUI->activeSelf());

    struct Case {
        core::TypeOfLock kind;
        engine::Object* shown;
        engine::Object* other;
    };
    int number = 9000;
    for (const Case& c :
         {Case{core::TypeOfLock::Shop, wallet->shopLockUI.get(), wallet->simpleLockUI.get()},
          Case{core::TypeOfLock::Simple, wallet->simpleLockUI.get(), wallet->shopLockUI.get()}}) {
        SCOPED_TRACE(c.kind == core::TypeOfLock::Shop ? "bought" : "watched");
        engine::Object* preview = main.world.CreateObject("Preview");
        auto* item = preview->AddComponent<economy::CustomCurrencyLI>();
        core::LockItemSettings settings;
        settings.typeLock = c.kind;
        settings.useGlobalLock = true;
        settings.lockOnStart = true;
        settings.itemIndex = ++number;
        settings.price = 200;
        item->Configure(settings);
        item->InitLockItem();
        EXPECT_TRUE(c.shown->activeSelf());
        EXPECT_FALSE(c.other->activeSelf());

        if (c.kind == core::TypeOfLock::Shop) {
            item->ShowLockDialog();
            wallet->ShopLockDialogYes();  // 300 coins at the start
        } else {
            item->Unlock();  // what its one completed video does
        }
        EXPECT_TRUE(item->available);
        EXPECT_FALSE(c.shown->activeSelf()) << "open, it needs no overlay";

        // Locked again and put away: the overlay goes with it.
        main.world.store().SetInt(item->UnlockKey(), 0);
        item->InitLockItem();
        ASSERT_TRUE(c.shown->activeSelf());
        preview->SetActive(false);
        EXPECT_FALSE(c.shown->activeSelf());
    }
}

}  // namespace
