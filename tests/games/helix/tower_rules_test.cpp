// The numbers of the tower and the level: sizes, weights, coins, percentages, adverts, themes.
#include <gtest/gtest.h>

#include "games/helix/helix_rules.h"

namespace helix {
namespace {

// Pins the level rules with tables of inputs and expected results, plus loops where a rule must
// hold over a range. The rules are called as plain functions with no world or shared state, so the
// tests can run in any order. Rows sit on both sides of a threshold where one exists, and levels
// of zero or below are included where a rule must survive them.
TEST(TowerRules, BlockCountByLevel) {
    const struct {
        // Levels below 1 count as level 1, and the height stops at 62 from level 199 on. Growth
        // slows on the way: 20 blocks from level 10 to 50, 12 from 50 to 100, 5 from 100 to 150.
        int level;
        int blocks;
    } table[] = {{1, 15},   {2, 16},    {10, 20}, {50, 40}, {100, 52}, {150, 57}, {199, 62},
                 {200, 62}, {1000, 62}, {0, 15},  {-5, 15}, {3, 16},   {110, 53}};
    for (const auto& row : table) {
        EXPECT_EQ(CalculateMaxBlockInTower(row.level), row.blocks) << "level " << row.level;
    }
}

TEST(TowerRules, TopAndBottomRingsAreSafeAndTheMiddleGrowsDeadlier) {
    EXPECT_EQ(BlockPosition(0, 15), PositionInfo::First);
    EXPECT_EQ(BlockPosition(14, 15), PositionInfo::Last);
    EXPECT_EQ(BlockPosition(7, 15), PositionInfo::Center);
    EXPECT_EQ(BlockChances(0, 15, 1), (KindChances{0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(BlockChances(14, 15, 300), (KindChances{0.0f, 1.0f, 0.0f}));

    for (int n = 1; n < 14; ++n) {
        const KindChances c = BlockChances(n, 15, 1);
        EXPECT_FLOAT_EQ(c[0], 0.7f);
        EXPECT_FLOAT_EQ(c[1], 10.0f);
        // These are weights and need not add up to 1. The third rises with the ring, from 0.15 at
        // ring 1 to 0.75 at ring 13, while the other two stay put.
        EXPECT_FLOAT_EQ(c[2], 0.1f + 0.05f * static_cast<float>(n)) << "ring " << n;
    }
    // In the 62 blocks of level 200 the third weight is the same for all middle rings, 1 to 60.
    for (int n = 1; n < 61; ++n) EXPECT_FLOAT_EQ(BlockChances(n, 62, 200)[2], 20.0f);
}

TEST(TowerRules, CoinsPerRingByLevel) {
    // The rows fit 6 + level / 5 in whole numbers: 99 / 5 is 19, which gives 25, and -3 / 5 is 0,
    // which gives 6.
    const struct {
        int level;
        int coins;
    } table[] = {{1, 6}, {4, 6}, {5, 7}, {10, 8}, {99, 25}, {100, 26}, {0, 6}, {-3, 6}};
    for (const auto& row : table) EXPECT_EQ(RewardPerBlock(row.level), row.coins) << row.level;
}

TEST(TowerRules, PercentOfTheTowerPassed) {
    // The divisor is blocks - 1 and the result is cut, not rounded: 13 of 14 is 92.86 and gives
    // 92. A tower of one block would divide by zero, so its 100 is a case of its own.
    const struct {
        int passed;
        int blocks;
        int percent;
    } table[] = {{7, 15, 50},  {0, 15, 0},   {1, 15, 7}, {14, 15, 100},
                 {13, 15, 92}, {30, 62, 49}, {1, 1, 100}};
    for (const auto& row : table) {
        EXPECT_EQ(PercentCompleted(row.passed, row.blocks), row.percent)
            << row.passed << " of " << row.blocks;
    }
}

TEST(TowerRules, InterstitialAfterWinningALevel) {
    for (int level = 1; level <= 120; ++level) {
        const bool expected =
            level == 3 || level == 6 || (level > 6 && level % 2 == 0) || level >= 50;
        EXPECT_EQ(IsInterstitialAfterWin(level), expected) << "level " << level;
    }
    EXPECT_FALSE(IsInterstitialAfterWin(7));
    EXPECT_TRUE(IsInterstitialAfterWin(8));
    EXPECT_FALSE(IsInterstitialAfterWin(49));
    EXPECT_TRUE(IsInterstitialAfterWin(51));
}

TEST(TowerRules, SecondChanceGate) {
    // Each refused row breaks one condition: level below 3, fewer than 6 passed, already offered,
    // or no advert available.
    const struct {
        bool offered;
        int level;
        int passed;
        bool available;
        bool expected;
    } table[] = {
        {false, 3, 6, true, true},  {false, 2, 10, true, false}, {false, 1, 10, true, false},
        {false, 3, 5, true, false}, {true, 5, 10, true, false},  {false, 9, 9, false, false},
        {false, 40, 6, true, true},
    };
    for (const auto& r : table) {
        EXPECT_EQ(MayOfferSecondChance(r.offered, r.level, r.passed, r.available), r.expected)
            << r.offered << " " << r.level << " " << r.passed << " " << r.available;
    }
}

TEST(TowerRules, ThemesByLevelStayInTheList) {
    EXPECT_EQ(ThemeIndexForLevel(1, 6), 3);
    EXPECT_EQ(ThemeIndexForLevel(4, 6), 0);
    EXPECT_EQ(ThemeIndexForLevel(10, 6), 0);
    EXPECT_EQ(ThemeIndexForLevel(1, 1), 0);
    // A negative level has a negative remainder in C++, and adding to the largest int overflows;
    // both could put the index outside the list.
    for (int level : {-100, -1, 0, 1, 2, 1000, kMaxLevel, 2147483647}) {
        for (int count = 1; count <= 8; ++count) {
            const int index = ThemeIndexForLevel(level, count);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, count);
        }
    }
}

}  // namespace
}  // namespace helix
