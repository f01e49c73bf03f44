// The bonus panel through the real program against a time server on this machine: a claim, a
// free spin and a promo code from a script, read back from the save; then the same save with the
// server gone.
#include <gtest/gtest.h>

#include <regex>

#include "engine/store/date_values.h"
#include "tests/support/loopback_server.h"
#include "tests/support/program_run.h"

namespace {

// Pixels of the 720 x 1280 screen, from the bottom left.
constexpr const char* kScript =
    "10 tap 134 770\n"   // the first slime of the selection screen: the play screen
    "40 tap 115 1130\n"  // the bonus button: the panel, and the calendar over it
    "70 tap 360 440\n"   // claim day 1
    "100 tap 645 918\n"  // close the calendar
    "130 tap 360 265\n"  // the free spin
    "430 tap 195 970\n"  // the promo window
    "460 tap 360 650\n"  // its field
    "470 text SQUISH2027\n"
    "490 tap 360 450\n";  // enter

// The amount in the last line that says so ("AddMoney+120" or "Crystals Added +3"); 0 when none.
int Logged(const std::string& output, const std::string& what) {
    const std::regex line(what + "(\\d+)");
    int amount = 0;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line);
         it != std::sregex_iterator(); ++it) {
        amount = std::stoi((*it)[1]);
    }
    return amount;
}

TEST(BonusRun, AClaimASpinAndACodeLandInTheSaveAndOfflineNothingChanges) {
    const test_support::ScopedEnvironment zone("TZ", "XYZ-3");
    test_support::LoopbackServer server;
    // 12:00 in the fixed zone.
    server.SetDate("Sat, 02 Jan 2027 09:00:00 GMT");
    test_support::ProgramRun run;
    {
        const test_support::ScopedEnvironment time("SQUISHBOX_TIME_SERVER", server.Url());
        ASSERT_TRUE(run.Run(
            {"--headless", "--fixed-dt", "0.0166667", "--seed", "1", "--frames", "560"}, kScript));
    }
    const std::string& said = run.output();
    EXPECT_GE(server.requests(), 2) << said;
    const int coinPrize = Logged(said, "AddMoney\\+");
    const int crystalPrize = Logged(said, "Crystals Added \\+");
    const bool milk = said.find("AddMilk+") != std::string::npos;
    EXPECT_TRUE(coinPrize > 0 || crystalPrize > 0 || milk) << said;

    auto save = run.OpenSave();
    EXPECT_EQ(save->GetInt("DailyRewardDay_0"), 1);
    // Midnight after the served date in the program's zone, three hours east of UTC.
    const auto next =
        engine::StoredDate::FromStoredText(save->GetString("DailyRewardLastClaimDate"));
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->UtcTicks(), engine::StoredDate::FromUtc(2027, 1, 2, 21, 0, 0).UtcTicks());
    EXPECT_EQ(save->GetInt("timebaseditem_401_video_shown"), 3);
    EXPECT_EQ(save->GetFloat("achieve_level_SpinWheel"), 1);
    EXPECT_EQ(save->GetInt("PromoCode_SQUISH2027"), 1);
    EXPECT_EQ(save->GetInt("shopcurrency"), 300 + 100 + coinPrize + 150) << said;
    EXPECT_EQ(save->GetInt("CustomCurrencyValue"), 10 + crystalPrize) << said;

    const std::vector<std::string> keys = {"DailyRewardDay", "DailyRewardDay_0",
                                           "DailyRewardLastClaimDate", "shopcurrency",
                                           "CustomCurrencyValue"};
    std::vector<std::string> before;
    for (const auto& k : keys)
        before.push_back(save->GetString(k) + "|" + std::to_string(save->GetInt(k)));
    save.reset();

    const int closed = test_support::LoopbackServer::ClosedPort();
    const test_support::ScopedEnvironment gone("SQUISHBOX_TIME_SERVER",
                                               "http://127.0.0.1:" + std::to_string(closed) + "/");
    ASSERT_TRUE(run.Run({"--headless", "--fixed-dt", "0.0166667", "--seed", "1", "--frames", "120"},
                        "10 tap 134 770\n40 tap 115 1130\n70 tap 360 440\n"));
    EXPECT_NE(run.output().find("Daily rewards are offline"), std::string::npos) << run.output();
    EXPECT_EQ(run.output().find("Money Added"), std::string::npos) << run.output();
    save = run.OpenSave();
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(save->GetString(keys[i]) + "|" + std::to_string(save->GetInt(keys[i])), before[i])
            << keys[i];
    }
}

}  // namespace
