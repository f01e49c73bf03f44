// The road of touching the slime, end to end in the main scene on a save file: one finger held
// on the slime for ten seconds by an input script, then the save file's coin balance is the start
// balance plus the touch coins of the schedule plus ten for every floating coin the finger took.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/wallet_api.h"
#include "engine/core/input_script.h"
#include "engine/store/key_value_store.h"
#include "slime/zod_game.h"
#include "tests/slime/touch_coin_schedule.h"
#include "tests/support/files.h"
#include "tests/support/main_scene.h"

namespace {

using touch_coins::ScheduledTouchCoins;
// The main scene's start balance.
constexpr int kStartCoins = 300;

// Pixels of the default 720 × 1280 window: the first slime of the selection screen's first page,
// then the middle of the slime, held for 600 frames.
constexpr const char* kScript = R"(# a free slime picked, then one finger on it for ten seconds
5 tap 135 770
20 down 0 360 640
620 up 0 360 640
)";

TEST(PlayScreenAcceptance, TenSecondsOfSquishingEndInTheSaveFile) {
    test_support::TempFolder folder;
    const std::filesystem::path save = folder / test_support::kSaveFile;
    int heldFrames = 0, touchCoins = 0, pickupCoins = 0;
    {
        test_support::MainScene game(test_support::SavedAt(save));
        ASSERT_TRUE(game.Open());
        engine::Lived counter;
        core::WalletApi::OnCurrencyChange.Add(&counter, "count", [&](int amount) {
            (amount == 1 ? touchCoins : pickupCoins) += amount;
        });
        game.runner.SetScript(engine::ParseInputScript(kScript).events);
        game.runner.SetAfterFrame(
            [&](uint64_t) { heldFrames += slime::ZodGame::Instance()->isTouch; });
        game.runner.RunFrames(700);
        game.world.store().Flush();
    }
    // The finger holds from the frame it comes down to the frame it lifts, both included.
    EXPECT_EQ(heldFrames, 601);
    EXPECT_EQ(touchCoins, ScheduledTouchCoins(heldFrames));
    EXPECT_EQ(pickupCoins % 10, 0);
    auto reopened = engine::KeyValueStore::OpenFile(save);
    EXPECT_EQ(reopened->GetInt("shopcurrency", -1), kStartCoins + touchCoins + pickupCoins);
}

}  // namespace
