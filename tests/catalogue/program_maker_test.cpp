// The program from an empty data folder, as a player makes a slime: the Mine tab, the make-new
// cup, the first base, a colour and a decoration, each kneaded in by a finger held on the slime
// until its stage completes. The save holds the slime in slot 0. The next run opens on the shelf
// with its cup, sells it, and the save holds the slot sold and the balance with the price.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/maker_rules.h"
#include "engine/store/key_value_store.h"
#include "tests/support/program_run.h"

namespace {

// Pixels of the default 720 × 1280 window: the Mine tab, the first make-new cup, then the first
// option of each stage's first page (base 0), the third (colour 2) and the fourth (decoration 2,
// after "none", 0 and 1), each followed by five seconds and a little more of a finger on the
// slime above the options.
constexpr const char* kMakeScript = R"(# make a slime
10 tap 185 1018
40 tap 135 860
60 tap 96 331
70 down 0 360 760
390 up 0 360 760
410 tap 360 331
420 down 0 360 760
740 up 0 360 760
760 tap 492 331
770 down 0 360 760
1090 up 0 360 760
)";

// The shelf opens by itself; the sell button of the third cup (after the two make-new ones),
// then the sell window's yes.
constexpr const char* kSellScript = R"(# sell it
20 tap 644 780
30 tap 220 490
)";

TEST(ProgramMaker, AMadeSlimeIsSavedAndTheNextRunSellsItForItsPrice) {
    test_support::ProgramRun program;
    ASSERT_TRUE(
        program.Run({"--headless", "--fixed-dt", "0.016666667", "--seed", "1", "--frames", "1120"},
                    kMakeScript));
    int balance = 0;
    {
        auto save = program.OpenSave();
        EXPECT_EQ(save->GetInt("CountUserSlimes", -1), 1) << program.output();
        EXPECT_EQ(save->GetInt("UserSlime_0_Texture", -1), 0);
        EXPECT_EQ(save->GetInt("UserSlime_0_Color", -1), 2);
        EXPECT_EQ(save->GetInt("UserSlime_0_Item", -99), 2);
        // Base 0 kneads into the "Classic" kind, 1.
        EXPECT_EQ(save->GetInt("UserSlime_0_Settings", -1), 1);
        EXPECT_EQ(save->GetInt("LastSelect", -1), 4);
        balance = save->GetInt("shopcurrency", -1);
        EXPECT_GT(balance, 300) << "squishing paid touch coins";
    }
    ASSERT_TRUE(program.Run(
        {"--headless", "--fixed-dt", "0.016666667", "--seed", "1", "--frames", "60"}, kSellScript));
    auto save = program.OpenSave();
    EXPECT_EQ(save->GetInt("UserSlime_0_IsExist", 1), 0) << program.output();
    // 50 + 4 × 0 + 4 × 2 + 25 = 83, to the nearest ten: 80.
    EXPECT_EQ(save->GetInt("shopcurrency", -1), balance + 80);
    EXPECT_EQ(save->GetInt("CountUserSlimes", -1), 1);
}

}  // namespace
