// The wallet, the crystal store and the chest buttons report their income to the achievements.
#include "core/time_based_item.h"
#include "tests/economy/achievements/achievements_fixture.h"

namespace {

using achievements_test::AchievementsFixture;
using achievements_test::Row;
using core::TypeAchive;

class CurrencyReportsTest : public AchievementsFixture {
protected:
    // The base constructor has set its own rows by now, but no frame has run, so they can still be
    // replaced. BuildEntries comes after that, and each test starts with finished entries.
    CurrencyReportsTest() {
        manager->achieveInfos = {
            Row(core::TypeAchive::CollectMoney, {1000, 2000, 3000, 4000, 5000}, {1, 1, 1, 1, 1}),
            Row(core::TypeAchive::CollectCrystal, {10, 20, 30, 40, 50}, {1, 1, 1, 1, 1}),
            Row(core::TypeAchive::OpenChest, {1, 2, 3, 4, 5}, {1, 1, 1, 1, 1}),
        };
        BuildEntries();
    }
    float Level(core::TypeAchive type) { return Entry(type).level; }
};

TEST_F(CurrencyReportsTest, OnlyCountedPositiveCoinIncomeAdvancesCollectMoney) {
    wallet->AddCurrency(1500, true);
    wallet->AddCurrency(200, false);  // a refund or a price: not earned by playing
    wallet->AddCurrency(-300, true);
    // Of the three changes only the first is both counted and positive, so the level is 1500 and
    // the price of 300 is not subtracted.
    EXPECT_FLOAT_EQ(Level(core::TypeAchive::CollectMoney), 1500.0f);
}

TEST_F(CurrencyReportsTest, EveryCrystalIncomeAdvancesCollectCrystal) {
    crystals->AddCustomCurrency(3);
    crystals->AddCustomCurrency(-2);
    crystals->AddCustomCurrency(4);
    // Spending neither advances nor lowers the progress: 3 + 4 = 7, with the -2 left out.
    EXPECT_FLOAT_EQ(Level(core::TypeAchive::CollectCrystal), 7.0f);
}

TEST_F(CurrencyReportsTest, ChestButtonsCountOneChestPerVideo) {
    // The expected counts run on across the cases. Buttons 0, 1 and 10000 add one chest each,
    // while 2 and 3 leave the count at 3.
    const struct {
        int itemIndex;
        float chests;
    } cases[] = {{0, 1}, {1, 2}, {10000, 3}, {2, 3}, {3, 3}};
    for (const auto& c : cases) {
        auto* button = world.CreateObject("Chest")->AddComponent<core::TimeBasedItem>();
        button->itemIndex = c.itemIndex;
        // Called directly, so no ad has to run.
        button->OnVideoShown();
        EXPECT_FLOAT_EQ(Level(core::TypeAchive::OpenChest), c.chests) << "button " << c.itemIndex;
    }
}

}  // namespace
