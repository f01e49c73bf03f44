// The program from an empty data folder, as a player picks a slime: the third sub-tab of the
// first group, a free slime on it, five seconds of squishing, back, ten seconds on the selection
// screen. The save holds the mode, the panel and the sub-tab, and the coins of the touch; the next
// start opens on that panel and sub-tab.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/zod_select.h"
#include "engine/store/key_value_store.h"
#include "tests/slime/touch_coin_schedule.h"
#include "tests/support/main_scene.h"
#include "tests/support/program_run.h"

namespace {

constexpr int kStartCoins = 300;

// Pixels of the default 720 × 1280 window: the sub-tab "Sprinkles", the first slime of its page
// (a free one), the middle of the slime from frame 40 to frame 340, the play screen's back
// button, then ten seconds on the selection screen.
constexpr const char* kScript = R"(# a slime of the third sub-tab, squished for five seconds
10 tap 302 918
20 tap 135 770
40 down 0 360 640
340 up 0 360 640
360 tap 147 140
)";

int Occurrences(const std::string& text, const std::string& line) {
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ProgramCatalogue, APickedSlimeIsPlayedAndTheNextStartOpensWhereThePlayerWas) {
    test_support::ProgramRun program;
    ASSERT_TRUE(program.Run(
        {"--headless", "--fixed-dt", "0.016666667", "--seed", "1", "--frames", "960"}, kScript));
    {
        auto save = program.OpenSave();
        EXPECT_EQ(save->GetInt("mode", -1), 1);
        EXPECT_EQ(save->GetInt("LastSelect", -1), 1);
        EXPECT_EQ(save->GetInt("InnerTab_Slimes_lastIndex", -1), 2);
        // Held from the frame it comes down to the frame it lifts, both included.
        const int touchCoins = touch_coins::ScheduledTouchCoins(301);
        const int pickupCoins =
            10 * Occurrences(program.output(), "Coin picked up on the slime: +10 coins");
        EXPECT_EQ(save->GetInt("shopcurrency", -1), kStartCoins + touchCoins + pickupCoins)
            << program.output();
    }

    test_support::MainScene next(
        test_support::SavedAt(program.dataFolder() / test_support::kSaveFile));
    ASSERT_TRUE(next.Open());
    next.runner.RunFrames(3);
    catalogue::ZodSelect* select = catalogue::ZodSelect::Instance();
    ASSERT_NE(select, nullptr);
    EXPECT_TRUE(select->select_1->activeSelf());
    EXPECT_EQ(select->innerTabsSettings[catalogue::ZodSelect::kGroupMode1].openIndex(), 2);
}

}  // namespace
