// The numbers of Slime Hit, each worked by hand: level rows and their cycling, boss levels, the
// ring's speed, the slime's gradient on normal and boss levels, the indicators, the second
// chance and the adverts.
#include "games/slime_hit/slime_hit_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/math/random.h"

namespace slime_hit {
namespace {

// A level index inside the table is its own row. Past the end the row is 105 + (num - 105) % 15:
// 120 gives 15 % 15 = 0 and row 105, 134 gives 29 % 15 = 14 and row 119. A negative index plays
// row 0.
TEST(SlimeHitRules, LevelRowsCycleFromRow105OnceTheTableEnds) {
    // 120 rows: the 15 rows 105 ... 119 repeat; 10^6 - 105 = 999895 = 15 * 66659 + 10.
    const struct {
        int num;
        int row;
    } table[] = {{0, 0},     {104, 104}, {119, 119}, {120, 105},     {134, 119},
                 {135, 105}, {149, 119}, {150, 105}, {1000000, 115}, {-3, 0}};
    for (const auto& c : table) EXPECT_EQ(PresetRow(c.num, 120), c.row) << "num " << c.num;
    // Checks the bounds over many turns of the cycle, so a slip at either seam shows up even where
    // the table above has no entry.
    for (int num = 120; num < 2000; ++num) {
        const int row = PresetRow(num, 120);
        ASSERT_GE(row, 105) << num;
        ASSERT_LE(row, 119) << num;
    }
    // A table too short to cycle, were one ever to get past the reader, plays its last row.
    EXPECT_EQ(PresetRow(200, 105), 104);
    // With a single row the last row is row 0.
    EXPECT_EQ(PresetRow(200, 1), 0);
}

// Level 0 is a multiple of 15 too, yet it must not count as a boss.
TEST(SlimeHitRules, EveryFifteenthLevelIsABoss) {
    for (int level : {15, 30, 45, 150, 999990}) EXPECT_TRUE(IsBoss(level)) << level;
    for (int level : {1, 14, 16, 29, 31, 0}) EXPECT_FALSE(IsBoss(level)) << level;
}

// The multiplier is 0.6 plus 0.0625 for each full fifteen levels, held at 1.1. Index 29 has one
// full fifteen and gives 0.6625; index 119 has seven and gives 0.6 + 0.4375 = 1.0375; index 120
// has eight and reaches the cap.
TEST(SlimeHitRules, TheRingTurnsFasterEveryFifteenLevelsUpToLevel121) {
    // num is the level index, currentLevel - 1.
    for (int num = 0; num < 15; ++num) EXPECT_FLOAT_EQ(SpeedMultiplier(num), 0.6f) << num;
    EXPECT_FLOAT_EQ(SpeedMultiplier(15), 0.6625f);   // level 16
    EXPECT_FLOAT_EQ(SpeedMultiplier(29), 0.6625f);   // level 30
    EXPECT_FLOAT_EQ(SpeedMultiplier(30), 0.725f);    // level 31
    EXPECT_FLOAT_EQ(SpeedMultiplier(119), 1.0375f);  // level 120
    for (int num : {120, 121, 500, 1000000}) EXPECT_FLOAT_EQ(SpeedMultiplier(num), 1.1f) << num;
}

TEST(SlimeHitRules, TheBlobColourCreepsInFromTheRimAsBlobsLand) {
    const glm::vec4 base(0.9f, 0.9f, 0.8f, 1.0f), blob(1.0f, 0.2f, 0.4f, 1.0f);
    // Six blobs: after k landings the value is (6 - k) / 6; color1 stops 0.2 before color2.
    const struct {
        int landed;
        float color1At;
        float color2At;
    } table[] = {{0, 0.8f, 1.0f},
                 {1, 5.0f / 6 - 0.2f, 5.0f / 6},
                 {2, 4.0f / 6 - 0.2f, 4.0f / 6},
                 {3, 0.3f, 0.5f},
                 {4, 2.0f / 6 - 0.2f, 2.0f / 6},
                 {5, 0.01f, 1.0f / 6},  // 1/6 - 0.2 is below the 0.01 floor
                 {6, 0.01f, 0.02f}};    // the value never falls below 0.02
    for (const auto& c : table) {
        SCOPED_TRACE(c.landed);
        const auto keys = NormalGradientKeys(GradientValue(c.landed, 6), base, blob);
        // The keys are indexed below, so a wrong count has to end the test here.
        ASSERT_EQ(keys.size(), 2u);
        EXPECT_EQ(keys[0].color, glm::vec3(base));
        EXPECT_NEAR(keys[0].time, c.color1At, 1e-6f);
        EXPECT_EQ(keys[1].color, glm::vec3(blob));
        EXPECT_NEAR(keys[1].time, c.color2At, 1e-6f);
    }
    // A value of 0 passed in directly meets both floors, which keep the first key before the
    // second.
    const auto floor = NormalGradientKeys(0.0f, base, blob);
    EXPECT_FLOAT_EQ(floor[0].time, 0.01f);
    EXPECT_FLOAT_EQ(floor[1].time, 0.02f);
}

// Slots start out as the empty marker, and each fill takes the last slot that still holds it. The
// first colour therefore ends up rightmost, and a fill with no empty slot left is ignored.
TEST(SlimeHitRules, BossStripesFillFromTheEndWithAtMostEightKeys) {
    const glm::vec4 red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1);
    EXPECT_EQ(EmptyBossSlots(5).size(), 5u);
    EXPECT_EQ(EmptyBossSlots(8).size(), 8u);
    EXPECT_EQ(EmptyBossSlots(10).size(), 8u);

    std::vector<glm::vec4> slots = EmptyBossSlots(4);
    FillBossSlot(slots, red);
    FillBossSlot(slots, green);
    EXPECT_EQ(slots, (std::vector<glm::vec4>{kEmptyBossSlot, kEmptyBossSlot, green, red}));
    auto keys = BossGradientKeys(slots);
    ASSERT_EQ(keys.size(), 4u);
    // Key i sits at i / count, so the last of four is at 0.75 and not at 1.
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(keys[i].time, static_cast<float>(i) / 4);
    EXPECT_EQ(keys[2].color, glm::vec3(green));
    EXPECT_EQ(keys[3].color, glm::vec3(red));

    // Two slots are still empty, so the same colour twice fills slot 1 and then slot 0; equal
    // colours are not merged.
    FillBossSlot(slots, blue);
    FillBossSlot(slots, blue);
    FillBossSlot(slots, red);  // full: nothing changes
    EXPECT_EQ(slots, (std::vector<glm::vec4>{blue, blue, green, red}));

    // Ten blobs make eight stripes at 0, 1/8, ... 7/8.
    keys = BossGradientKeys(EmptyBossSlots(10));
    ASSERT_EQ(keys.size(), 8u);
    EXPECT_FLOAT_EQ(keys[7].time, 7.0f / 8);
}

TEST(SlimeHitRules, TheTextureColumnHoldsTheGradientRowByRow) {
    const engine::Gradient gradient =
        MakeGradient({{glm::vec3(0.0f, 0.0f, 1.0f), 0.25f}, {glm::vec3(1.0f, 0.0f, 0.0f), 0.75f}});
    // The times and colours are chosen so that the rows compared with EXPECT_EQ come out exact in
    // binary floating point.
    const std::vector<glm::vec4> column = GradientColumn(gradient, 64);
    ASSERT_EQ(column.size(), 64u);
    // Row i is at i / 64: blue up to row 16, red from row 48, halfway at row 32.
    EXPECT_EQ(column[0], glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(column[16], glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(column[32], glm::vec4(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(column[48], glm::vec4(1, 0, 0, 1));
    // Row 63 is at 63/64, past the last key, and holds that key's colour.
    EXPECT_EQ(column[63], glm::vec4(1, 0, 0, 1));
    // Row 24 is at 0.375, a quarter of the way from 0.25 to 0.75, so a quarter of the red has come
    // in.
    EXPECT_NEAR(column[24].r, 0.25f, 1e-6f);
}

TEST(SlimeHitRules, IndicatorsShowWhatIsLeftToThrow) {
    using S = SlimeHit_AttemptUI_State;
    // Five blobs, the third waiting (two thrown), ten indicators.
    const S expected[] = {S::Enable,    S::Enable,    S::Enable,    S::Disable,   S::Disable,
                          S::NotActive, S::NotActive, S::NotActive, S::NotActive, S::NotActive};
    // The second argument is the index of the waiting blob and counts down as blobs are thrown.
    // With 2 of 5, indicators 0 to 2 are lit, 3 and 4 are spent, and those from 5 on have no blob
    // in this level.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(IndicatorState(i, 2, 5), expected[i]) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(IndicatorState(i, -1, 5), S::Disable) << "all thrown";
    for (int i = 0; i < 5; ++i) EXPECT_EQ(IndicatorState(i, 4, 5), S::Enable) << "none thrown";
}

// The arguments are whether the chance was already used, whether the button is available,
// curAttempt and the number of blobs. Exactly half still qualifies. The share must not be computed
// with integer division, which would turn 4/6 and 3/5 into 0 and offer the chance too early.
TEST(SlimeHitRules, TheSecondChanceNeedsHalfTheBlobsGoneOnceAndAnAvailableButton) {
    // Six blobs: a loss on the first throw leaves curAttempt 4 (4/6), on the second 3 (3/6).
    EXPECT_FALSE(MayOfferSecondChance(false, true, 4, 6));
    EXPECT_TRUE(MayOfferSecondChance(false, true, 3, 6));
    EXPECT_TRUE(MayOfferSecondChance(false, true, 0, 6));
    // curAttempt is -1 once the last blob has been thrown, and a loss on that throw still
    // qualifies.
    EXPECT_TRUE(MayOfferSecondChance(false, true, -1, 6));
    EXPECT_FALSE(MayOfferSecondChance(true, true, 3, 6)) << "once per attempt";
    EXPECT_FALSE(MayOfferSecondChance(false, false, 3, 6)) << "the video is cooling down";
    // Five blobs: 2/5 yes, 3/5 no.
    EXPECT_TRUE(MayOfferSecondChance(false, true, 2, 5));
    EXPECT_FALSE(MayOfferSecondChance(false, true, 3, 5));
}

// The wins fit every third level up to 48 and every second one from 50 on: 51 divides by three but
// shows nothing, while 52 does.
TEST(SlimeHitRules, AdvertsAfterWinsAndEveryTwentiethLossFromLevel15) {
    const struct {
        int level;
        bool shows;
    } wins[] = {{1, false},  {2, false}, {3, true},   {4, false}, {6, true},   {48, true},
                {49, false}, {50, true}, {51, false}, {52, true}, {53, false}, {1001, false}};
    for (const auto& c : wins) EXPECT_EQ(IsInterstitialAfterWin(c.level), c.shows) << c.level;

    const minigame::InterstitialRules rules{IsInterstitialAfterWin, kLosesPerInterstitial,
                                            kLevelOfLossInterstitials};
    // Levels 14 and 15 lie on either side of the first level whose losses may show an advert.
    for (int level : {14, 15}) {
        // CountLoss changes this count through its argument, so it has to live outside the loop
        // over the losses.
        int countLoses = 0;
        for (int loss = 1; loss < 20; ++loss) {
            EXPECT_FALSE(minigame::CountLoss(rules, countLoses, level)) << loss;
        }
        // The twentieth loss resets the count on both levels, but only level 15 gets the advert.
        EXPECT_EQ(minigame::CountLoss(rules, countLoses, level), level == 15) << level;
        EXPECT_EQ(countLoses, 0) << "the count starts over either way";
    }
}

TEST(SlimeHitRules, OccupiedPiecesAreDistinctAndAlwaysLeaveOneFree) {
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::RandomStream random(seed);
        const std::vector<int> occupied = DrawOccupiedPieces(random, 20, 4);
        ASSERT_EQ(occupied.size(), 4u);
        // A set drops duplicates, so a size of 4 proves the pieces distinct; being sorted, it also
        // has the lowest index first and the highest last.
        const std::set<int> distinct(occupied.begin(), occupied.end());
        ASSERT_EQ(distinct.size(), 4u) << seed;
        ASSERT_GE(*distinct.begin(), 0);
        ASSERT_LT(*distinct.rbegin(), 20);
    }
    engine::RandomStream random(3);
    // Thirty pieces cannot be drawn from sixteen. The draw stops at 15, one short of the ring, so
    // a blob still has somewhere to land.
    EXPECT_EQ(DrawOccupiedPieces(random, 16, 30).size(), 15u) << "an over-full row ends";
    EXPECT_TRUE(DrawOccupiedPieces(random, 16, -2).empty());
    // An empty ring has no piece to draw, whatever number is asked for.
    EXPECT_TRUE(DrawOccupiedPieces(random, 0, 3).empty());
}

}  // namespace
}  // namespace slime_hit
