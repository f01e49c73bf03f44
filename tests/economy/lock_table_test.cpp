// The wallet numbers the screen's lock items by category and generates the shop prices.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/economy/economy_fixture.h"

namespace economy_test {
namespace {

using core::TypeOfLock;
using economy::LockItem;

// Checks how the wallet turns category lists of lock items into item numbers and shop prices.
// StartWith builds one wallet list per row of the table, from the kinds alone, and starts the run;
// the tests then compare the items, kept in one flat row in items_, with the numbers and prices
// written in the table. The index and price of an entry are thus expectations, never input.
struct Entry {
    TypeOfLock kind;
    int index;
    int price;
};

class LockTableTest : public EconomyTest {
protected:
    // Builds the table from the expected entries, one list per category.
    GameRun& StartWith(std::vector<std::vector<Entry>> table, bool generate = true) {
        table_ = std::move(table);
        return Start([this, generate](GameRun& r) {
            r.wallet->autogenerateShopPrices = generate;
            items_.clear();
            for (size_t i = 0; i < table_.size(); ++i) {
                economy::ListOfList list{"Category" + std::to_string(i), {}};
                for (size_t j = 0; j < table_[i].size(); ++j) {
                    LockItem* item = r.AddLockItem(
                        "Item" + std::to_string(i) + "_" + std::to_string(j), table_[i][j].kind);
                    // The entry gets the item but no price. Generation fills the price in for shop
                    // items; the entry of a simple item stays at 0.
                    list.listItems.push_back({item});
                    items_.push_back(item);
                }
                r.wallet->lockItems.push_back(list);
            }
        });
    }

    std::vector<std::vector<Entry>> table_;
    std::vector<LockItem*> items_;
};

// A number is the list's position * 100 plus the place, so the five entries of the second list run
// from 102 to 106. A simple item uses up a number but no price step: 104 comes after one, yet has
// k = 3 and costs 4750, like the third item of the full list.
TEST_F(LockTableTest, ItemsAreNumberedByCategoryAndShopItemsPricedByTheirPlace) {
    const auto S = TypeOfLock::Shop;
    const auto V = TypeOfLock::Simple;
    // A full list starts at k = 1; a shorter one at k = 2. k grows with each shop item only.
    GameRun& run = StartWith({
        {{S, 1, 1000},
         {S, 2, 3000},
         {S, 3, 4750},
         {S, 4, 9500},
         {S, 5, 17000},
         {S, 6, 26500},
         {S, 7, 38000}},
        {{S, 102, 2500}, {V, 103, 100}, {S, 104, 4750}, {S, 105, 9500}, {V, 106, 100}},
    });
    size_t n = 0;
    for (size_t i = 0; i < table_.size(); ++i) {
        for (size_t j = 0; j < table_[i].size(); ++j, ++n) {
            SCOPED_TRACE("list " + std::to_string(i) + " entry " + std::to_string(j));
            const Entry& e = table_[i][j];
            EXPECT_EQ(items_[n]->itemIndex, e.index);
            EXPECT_EQ(items_[n]->price, e.price);
            EXPECT_EQ(run.wallet->lockItems[i].listItems[j].price, e.kind == S ? e.price : 0);
            if (e.kind == S) {
                EXPECT_EQ(items_[n]->priceLabel->text, std::to_string(e.price))
                    << "the badge shows the generated price";
            }
        }
    }
    // The first list holds items_[0] to items_[6], so items_[8] is the second entry of the second
    // list.
    EXPECT_EQ(run.wallet->GetLockItemCategoryName(items_[8]), "Category1");
    EXPECT_EQ(run.wallet->GetLockItemCategoryName(nullptr), "NoNameCategory");
}

TEST_F(LockTableTest, WithoutGenerationPricesStayButNumberingFollowsTheSameRule) {
    StartWith({{{TypeOfLock::Shop, 2, 100}, {TypeOfLock::Shop, 3, 100}}}, false);
    EXPECT_EQ(items_[0]->itemIndex, 2);
    EXPECT_EQ(items_[1]->itemIndex, 3);
    EXPECT_EQ(items_[1]->price, 100);
}

TEST_F(LockTableTest, AListLongerThanTheMultipliersIsReportedAndStillNumbered) {
    engine::LogCapture log;
    // Eight is one more than a full list. Numbering still starts at 1, so the last item gets 8;
    // the 0 in the entries is not compared with anything.
    std::vector<Entry> eight(8, Entry{TypeOfLock::Simple, 0, 100});
    StartWith({eight});
    EXPECT_TRUE(
        log.Contains("LockItems array length more than ItemsRewardMultiplier array length!! "
                     "LockItems array #0"));
    EXPECT_EQ(items_[7]->itemIndex, 8);
}

TEST_F(LockTableTest, AnEmptyTableIsReported) {
    // Opened before the start, because the report is written while StartWith runs.
    engine::LogCapture log;
    StartWith({});
    EXPECT_TRUE(log.Contains("Lock items array is empty!"));
}

}  // namespace
}  // namespace economy_test
