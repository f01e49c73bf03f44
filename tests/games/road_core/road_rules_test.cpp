// The shared rules, by hand: streak rows, ring coins, the target's rows, adverts, the second
// chance, the progress bar and the lose window's percentage.
#include "games/road_core/road_rules.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "games/road_core/road_target.h"

namespace road_core {
namespace {

// Rows rise by their first number, the streak each one starts at. The row at 0 gives even the
// first ring a multiplier.
const std::vector<Streak> kStreaks{
    {0, "", 1.0f}, {3, "Nice", 1.5f}, {6, "Great", 2.0f}, {10, "Super", 3.0f}};

// Streaks on both sides of each threshold show that it is inclusive: 2 still pays 1.0 and 3 pays
// 1.5. A streak below every threshold, -1, falls back to the first row, and 250 stays on the last.
TEST(RoadRules, TheStreakRowIsTheLastReachedOne) {
    const struct {
        int streak;
        float multiplier;
    } cases[] = {{0, 1.0f}, {2, 1.0f},  {3, 1.5f},   {5, 1.5f}, {6, 2.0f},
                 {9, 2.0f}, {10, 3.0f}, {250, 3.0f}, {-1, 1.0f}};
    for (const auto& c : cases) {
        const Streak* row = StreakFor(kStreaks, c.streak);
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->multiplier, c.multiplier) << "streak " << c.streak;
    }
    // Only an empty table gives null here, so code that dereferences the row directly, as the ring
    // test does, needs a table with rows.
    EXPECT_EQ(StreakFor({}, 3), nullptr);
}

TEST(RoadRules, ARingPaysTheLevelsBaseTimesTheStreakTruncated) {
    // Level 1: a base of 1/10 + 5 = 5.1.
    EXPECT_EQ(RingCoins(1, 1.0f), 5);
    EXPECT_EQ(RingCoins(1, 2.0f), 10);   // 10.2
    EXPECT_EQ(RingCoins(1, 1.5f), 7);    // 7.65
    EXPECT_EQ(RingCoins(1, 3.0f), 15);   // 15.3
    // This row shows that the product is truncated and not the base: 37 / 10 + 5 = 8.7, and
    // cutting that to 8 first would pay 12.
    EXPECT_EQ(RingCoins(37, 1.5f), 13);  // 8.7 * 1.5 = 13.05
    // From level 100 on the base stays 15.
    EXPECT_FLOAT_EQ(RingBase(100), 15.0f);
    EXPECT_EQ(RingCoins(100, 1.0f), 15);
    // Without the cap the base would be 100005 here; 15 * 2 pays 30.
    EXPECT_EQ(RingCoins(1000000, 2.0f), 30);
    // The ring that brings the streak to 3 counts the two before it: still the first row.
    const int thirdRing = RingCoins(1, StreakFor(kStreaks, 2)->multiplier);
    // A streak of 3 reaches the 1.5 row, so 5.1 * 1.5 = 7.65 pays 7.
    const int fourthRing = RingCoins(1, StreakFor(kStreaks, 3)->multiplier);
    EXPECT_EQ(thirdRing, 5);
    EXPECT_EQ(fourthRing, 7);
}

// Bounds are exclusive and the first match wins, so rows must rise by distance: 50.0 is not under
// 50 and pays the second row's 50. Infinity is under no bound and takes the last row.
TEST(RoadRules, TheTargetPaysTheFirstRowItsDistanceIsUnderAndTheLastBeyondAll) {
    const std::vector<TargetReward> rows{{50, "Perfect", 100, {}},
                                         {150, "Great", 50, {}},
                                         {300, "Good", 25, {}},
                                         {1000, "Ok", 10, {}}};
    const struct {
        float distance;
        int money;
    } cases[] = {{0.0f, 100},
                 {49.9f, 100},
                 {50.0f, 50},
                 {149.0f, 50},
                 {150.0f, 25},
                 {299.99f, 25},
                 {300.0f, 10},
                 {999.0f, 10},
                 {1000.0f, 10},
                 {5000.0f, 10},
                 {std::numeric_limits<float>::infinity(), 10}};
    for (const auto& c : cases) {
        EXPECT_EQ(TargetRewardFor(rows, c.distance)->money, c.money) << "at " << c.distance;
    }
    EXPECT_EQ(TargetRewardFor({}, 10.0f), nullptr);
    // Either side of the centre counts the same.
    EXPECT_FLOAT_EQ(HitDistance(-400.06f, -400.0f), HitDistance(-399.94f, -400.0f));
    // Distances are counted in thousandths of a unit, the scale of the rows' bounds: 0.123 gives
    // 123.
    EXPECT_NEAR(HitDistance(0.123f, 0.0f), 123.0f, 1e-3f);
}

TEST(RoadRules, AnInterstitialFollowsAnEvenLevelOrAnyFromTheHundredth) {
    const struct {
        int level;
        bool shows;
    } cases[] = {{1, false},  {2, true},   {3, false},  {98, true},
                 {99, false}, {100, true}, {101, true}, {5001, true}};
    for (const auto& c : cases) EXPECT_EQ(IsInterstitialAfterWin(c.level), c.shows) << c.level;
    EXPECT_EQ(kRetriesPerInterstitial, 10);
}

// The threshold itself is enough. On a bar of five steps topped at 0.95, two steps give 0.38 and
// miss 0.4, while three give 0.57 and pass.
TEST(RoadRules, TheSecondChanceNeedsTheThresholdAReadyVideoAndNoOfferYet) {
    EXPECT_FALSE(MayOfferSecondChance(false, true, 0.38f, 0.4f));
    EXPECT_TRUE(MayOfferSecondChance(false, true, 0.4f, 0.4f));
    EXPECT_TRUE(MayOfferSecondChance(false, true, 0.57f, 0.4f));
    EXPECT_FALSE(MayOfferSecondChance(true, true, 0.57f, 0.4f)) << "once an attempt";
    EXPECT_FALSE(MayOfferSecondChance(false, false, 0.57f, 0.4f)) << "no video ready";
    EXPECT_TRUE(MayOfferSecondChance(false, true, 0.1f, 0.1f)) << "the other game's threshold";
    EXPECT_FALSE(MayOfferSecondChance(false, true, 0.099f, 0.1f));
}

TEST(RoadRules, TheBarLeavesTheLastBitForTheWin) {
    EXPECT_FLOAT_EQ(ProgressFor(0, 5, 0.95f), 0.0f);
    EXPECT_FLOAT_EQ(ProgressFor(2, 5, 0.95f), 0.38f);
    EXPECT_FLOAT_EQ(ProgressFor(5, 5, 0.95f), 0.95f);
    EXPECT_FLOAT_EQ(ProgressFor(3, 4, 1.0f), 0.75f);
    // No steps at all must give an empty bar, not a division by zero.
    EXPECT_FLOAT_EQ(ProgressFor(3, 0, 1.0f), 0.0f);
}

TEST(RoadRules, TheLoseWindowShowsTheBarAsAWholePercentage) {
    // The product has to stay in float: 0.57f lies just below 0.57, so in double it would come to
    // 56.99... and truncate to 56.
    EXPECT_EQ(PercentCompleted(0.57f), 57) << "0.57f * 100 rounds to 57 in floats";
    EXPECT_EQ(PercentCompleted(0.199f), 19) << "truncated, not rounded";
    EXPECT_EQ(PercentCompleted(0.95f), 95);
    EXPECT_EQ(PercentCompleted(0.0f), 0);
}

}  // namespace
}  // namespace road_core
