// The program from an empty data folder: a script opens the video reward dialog from the top bar,
// confirms it and lets the test ad run to the end; the save file then holds the start balance
// plus the video reward.
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace {

// Pixels of the default 720 × 1280 window: the coin video button of the top bar, then the
// dialog's WATCH button.
constexpr const char* kScript = R"(30 tap 605 1220
45 tap 360 420
70 wait-ad complete
)";

TEST(ProgramVideoReward, ScriptedVideoRewardEndsInTheSaveFile) {
    test_support::ProgramRun program;
    ASSERT_TRUE(program.Run(
        {"--headless", "--fixed-dt", "0.0166667", "--seed", "1", "--frames", "200"}, kScript));

    auto save = program.OpenSave();
    // The main scene's start balance (300) and one video reward (2000).
    EXPECT_EQ(save->GetInt("shopcurrency", -1), 300 + 2000) << program.output();
    EXPECT_TRUE(save->HasKey("timebaseditem_2")) << "the button's cooldown started";
}

}  // namespace
