// The coin balance: the first run, spending, the counter, the time texts and the multipliers.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "economy/reward_manager.h"
#include "engine/core/log.h"
#include "tests/economy/economy_fixture.h"

namespace economy_test {
namespace {

using economy::RewardedVideoController;

#ifdef NDEBUG
// The cases below expect the debug grant of 100000 only in builds without NDEBUG. Elsewhere the
// debug flag changes nothing, and a first run still gets 300.
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

class WalletTest : public EconomyTest {};

// An empty stored means that the key is absent, which is not the same as a stored 0: the first
// gets the start grant, the second keeps its zero.
struct FirstRunCase {
    const char* name;
    bool useCustomCurrency;
    bool debug;
    std::optional<int> stored;  // the save's "shopcurrency" before the start
    int expected;
};

TEST_F(WalletTest, FirstRunGrantsTheStartBalanceOnceAndKeepsAStoredValue) {
    // The debug grant applies only to a balance of 0, so the stored 5 stays as it is.
    const FirstRunCase cases[] = {
        {"first run grants the scene's balance", true, false, std::nullopt, 300},
        {"a stored zero is kept", true, false, 0, 0},
        {"a stored balance is kept", true, false, 1234, 1234},
        {"no start grant without useCustomCurrency", false, false, std::nullopt, 0},
        // The debug grant comes before the start check, which then finds the key written.
        {"debug on the first run", true, true, std::nullopt, kDebugBuild ? 100000 : 300},
        {"debug with a stored zero", false, true, 0, kDebugBuild ? 100000 : 0},
        {"debug with a stored balance", false, true, 5, 5},
    };
    for (const FirstRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case, so that none finds the key written by the one before.
        test_support::TempFolder folder;
        if (c.stored) {
            // The store lives only in this block and is closed before the run opens the same file.
            auto store = engine::KeyValueStore::OpenFile(folder.path() / "progress.db");
            store->SetInt("shopcurrency", *c.stored);
        }
        GameRun run(folder.path() / "progress.db", [&](GameRun& r) {
            r.wallet->currency = 300;
            r.wallet->useCustomCurrency = c.useCustomCurrency;
            r.wallet->debug = c.debug;
        });
        EXPECT_EQ(run.wallet->currency, c.expected);
        // The scene's 300 is remembered as the start balance even when a stored or debug value
        // replaces the current one.
        EXPECT_EQ(run.wallet->startCurrency, 300);
        EXPECT_EQ(run.wallet->currencyLabel->text, std::to_string(c.expected));
        // The default -1 shows an absent key. It is expected in one case only: nothing stored, no
        // custom currency and no debug grant, where the start must not write a zero.
        EXPECT_EQ(run.world.store().GetInt("shopcurrency", -1),
                  c.stored || c.useCustomCurrency || c.expected != 0 ? c.expected : -1);
    }
}

TEST_F(WalletTest, ADamagedStoredBalanceIsReportedAndNotReplacedByTheStartGrant) {
    {
        auto store = engine::KeyValueStore::OpenFile(storeFile());
        store->SetString("shopcurrency", "lots");
    }
    engine::LogCapture log;
    GameRun& run = Start([](GameRun& r) {
        r.wallet->currency = 300;
        r.wallet->useCustomCurrency = true;
    });
    // The key exists, so this is not a first run: the unreadable text counts as 0 and the 300 is
    // not granted.
    EXPECT_EQ(run.wallet->currency, 0);
    EXPECT_TRUE(log.ContainsPart("\"shopcurrency\" is not a whole number"));
}

TEST_F(WalletTest, SpendingRaisesTheChangeSavesAndNeverOverflows) {
    GameRun& run = Start([](GameRun& r) {
        r.wallet->currency = 1000;
        r.wallet->useCustomCurrency = true;
    });
    std::vector<int> changes;
    core::WalletApi::OnCurrencyChange.Add(run.wallet, "test", [&](int v) { changes.push_back(v); });

    // The limit is inclusive: a price equal to the whole balance can be paid.
    EXPECT_TRUE(run.wallet->CanBuy(1000));
    EXPECT_FALSE(run.wallet->CanBuy(1001));
    EXPECT_EQ(run.wallet->AddCurrency(-150, true), -150);
    EXPECT_EQ(run.wallet->currency, 850);
    EXPECT_EQ(run.world.store().GetInt("shopcurrency"), 850);
    // The event carries the signed change, not the new balance, and is raised once for one call.
    EXPECT_EQ(changes, std::vector<int>{-150});

    // 850 + INT_MAX does not fit in an int, so the balance stops at INT_MAX, and the second call
    // leaves it there.
    run.wallet->AddCurrency(INT_MAX, true);
    run.wallet->AddCurrency(INT_MAX, true);
    EXPECT_EQ(run.wallet->currency, INT_MAX);
    // INT_MAX + INT_MIN is -1, which still fits; the second call would pass the lower end and
    // stops at INT_MIN.
    run.wallet->AddCurrency(INT_MIN, true);
    run.wallet->AddCurrency(INT_MIN, true);
    EXPECT_EQ(run.wallet->currency, INT_MIN);
    // A balance below zero cannot pay even a price of 0.
    EXPECT_FALSE(run.wallet->CanBuy(0));
}

TEST_F(WalletTest, CounterRunsFastWhileFarBehindAndKeepsThatSpeedToTheEnd) {
    GameRun& run = Start();
    run.wallet->AddCurrency(5000, true);
    // This is the speed right after AddCurrency; the frames that follow raise it, as the shown
    // value is still far behind.
    EXPECT_EQ(run.wallet->currencyUpdateSpeed, 5000);
    run.runner.RunFrames(6);  // 0.1 s: 10000 coins a second as the gap is 1000 or more
    EXPECT_EQ(run.wallet->currencyUpdateSpeed, 10000);
    EXPECT_NEAR(run.wallet->showedCurrencyValue, 1000, 1);
    run.runner.RunFrames(20);  // within 1000 of the balance: still fast
    // 26 frames are 0.433 s, and at 10000 a second that is 4333. The gap is now 667, so a speed
    // chosen anew by the gap would have dropped.
    EXPECT_NEAR(run.wallet->showedCurrencyValue, 4333, 1);
    run.runner.RunFrames(4);
    // 30 frames make 0.5 s, just enough for 5000; the counter ends on the balance itself.
    EXPECT_EQ(run.wallet->showedCurrencyValue, 5000);
    EXPECT_EQ(run.wallet->currencyLabel->text, "5000");

    run.wallet->AddCurrency(50, true);  // small changes count at 100 a second
    // 15 frames are 0.25 s, so 25 of the 50 coins have been counted.
    run.runner.RunFrames(15);
    EXPECT_NEAR(run.wallet->showedCurrencyValue, 5025, 0.5);
    EXPECT_EQ(run.wallet->currencyLabel->text, "5025");
}

// The hour form starts only above 3600 s: 3600 is still "60m:00s", while 3601 is "1h:00m". Parts
// are cut, not rounded: 7265 s is 2 h 1 min 5 s and loses its 5 s, and 59.9 shows 59.
TEST(WalletTexts, SecondsToTime) {
    const std::pair<float, const char*> cases[] = {
        {125, "2m:05s"}, {3600, "60m:00s"},  {7265, "2h:01m"}, {59.9f, "0m:59s"}, {3601, "1h:00m"},
        {0, "0m:00s"},   {86399, "23h:59m"}, {-5, "0m:00s"},  // a countdown that overshot shows
                                                              // zero, not "-1m:-5s"
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(RewardedVideoController::SecondsToTime(seconds), text) << seconds;
    }
}

TEST_F(WalletTest, MultiplierLookupTruncatesAndRefusesPositionsOutsideTheTable) {
    GameRun& run = Start();
    // Positions 0 to 6 are in the table. 7 and -1 lie outside, and each gives 1, which leaves a
    // reward unchanged, and logs an error; these are the two errors counted below.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {6, 5}, {7, 1}, {-1, 1}};
    engine::LogCapture log;
    for (const auto& [index, expected] : cases) {
        EXPECT_EQ(run.wallet->GetItemRewardMultiplierByIndex(index), expected) << index;
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST_F(WalletTest, RewardManagerRoutesEachKind) {
    GameRun& run = Start();
    auto* manager = run.world.CreateObject("Rewards")->AddComponent<economy::RewardManager>();
    engine::LogCapture log;
    manager->AddCurrency(core::RewardType::money, 40);
    manager->AddCurrency(core::RewardType::crystals, 2);  // no crystal store in this scene
    manager->AddCurrency(core::RewardType::milk, 3);
    manager->AddCurrency(core::RewardType::customs, 4);
    // Only the money call may reach the coin balance; the amounts differ so that a wrong route
    // would show in the sum.
    EXPECT_EQ(run.wallet->currency, 40);
    EXPECT_TRUE(log.Contains("AddMoney+40"));
    EXPECT_TRUE(log.Contains("There is no CustomCurrencyData.Instance in scene!"));
    EXPECT_TRUE(log.Contains("AddMilk+3"));
    // Four calls leave three entries, so one kind passes without a log line.
    EXPECT_EQ(log.entries().size(), 3u);
}

}  // namespace
}  // namespace economy_test
