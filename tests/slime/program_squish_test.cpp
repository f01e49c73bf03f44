// The program from an empty data folder: one finger held on the slime for ten seconds ends with
// the touch coins of the schedule, plus 10 for every coin pickup it pressed, in the save file.
#include <gtest/gtest.h>

#include <string>

#include "tests/slime/touch_coin_schedule.h"
#include "tests/support/program_run.h"

namespace {

int Occurrences(const std::string& text, const std::string& line) {
    int count = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

TEST(ProgramSquish, TenSecondsOnTheSlimeEndInTheSaveFile) {
    test_support::ProgramRun program;
    // The middle of the slime in the default 720 x 1280 window, held from frame 20 to frame 620.
    ASSERT_TRUE(
        program.Run({"--headless", "--fixed-dt", "0.016666667", "--seed", "1", "--frames", "700"},
                    "5 tap 135 770\n20 down 0 360 640\n620 up 0 360 640\n"));

    // Held from the frame it comes down to the frame it lifts, both included.
    const int touchCoins = touch_coins::ScheduledTouchCoins(601);
    const int pickupCoins =
        10 * Occurrences(program.output(), "Coin picked up on the slime: +10 coins");
    auto save = program.OpenSave();
    EXPECT_EQ(save->GetInt("shopcurrency", -1), 300 + touchCoins + pickupCoins) << program.output();
}

}  // namespace
