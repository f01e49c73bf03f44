// The rules of Zezev Ovo worked by hand: the weighted draw, the level's layout over many streams,
// the preset programs, the colours, the bars, the shrinking slime and the advert cadence.
#include "games/paint_pop/paint_pop_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/math/random.h"

namespace paint_pop {
namespace {

// ---- the weighted draw ---------------------------------------------------------------------

TEST(PaintPopWeightedDraw, ANumberFallsIntoTheEntryWhoseIntervalHoldsIt) {
    // Weights [2, -5, 3]: the negative one counts as 0, so entry 0 is [0, 2), entry 1 is empty
    // ([2, 2)) and entry 2 is [2, 5).
    const std::array<float, 3> chance{2.0f, -5.0f, 3.0f};
    struct Case {
        float r;
        int index;
    };
    for (const Case& c : {Case{0.0f, 0}, Case{1.99f, 0}, Case{2.0f, 2}, Case{4.99f, 2}}) {
        // If -5 were added as it stands, the running total would go 2, -3, 0 and 4.99 would find
        // no entry at all.
        EXPECT_EQ(PickIndex(chance, c.r), c.index) << "r = " << c.r;
    }
    // A boundary belongs to the entry above it.
    const std::array<float, 2> halves{1.0f, 1.0f};
    EXPECT_EQ(PickIndex(halves, 1.0f), 1);
}

TEST(PaintPopWeightedDraw, TheTotalItselfAndAllZeroWeightsFallBackToAUniformIndex) {
    const std::array<float, 3> chance{2.0f, 0.0f, 3.0f};
    // The intervals leave out their upper end, so the last one stops just short of 5. The -1 means
    // that no entry was found, and a caller must not use it as an index.
    EXPECT_EQ(PickIndex(chance, 5.0f), -1) << "r on the total is in no entry";
    const std::array<float, 4> zero{0.0f, -1.0f, 0.0f, 0.0f};
    EXPECT_EQ(PickIndex(zero, 0.0f), -1);

    // With nothing weighted every index comes up, about equally.
    std::array<int, 4> seen{};
    engine::RandomStream random(11);
    // GetRandomIndex has to replace that -1 by a real index, since the result is used as a
    // subscript here.
    for (int i = 0; i < 4000; ++i) ++seen[static_cast<size_t>(GetRandomIndex(zero, random))];
    // The stream is seeded, so the counts are the same on each run. A fair draw strays from 1000
    // by about 27 on average, which leaves 150 ample room.
    for (int count : seen) EXPECT_NEAR(count, 1000, 150);
}

TEST(PaintPopWeightedDraw, DrawsFollowTheWeights) {
    const std::array<float, 3> chance{1.0f, 0.0f, 3.0f};
    std::array<int, 3> seen{};
    engine::RandomStream random(5);
    for (int i = 0; i < 8000; ++i) ++seen[static_cast<size_t>(GetRandomIndex(chance, random))];
    // Weight 1 of a total of 4 gives a quarter of the 8000 draws, and weight 3 the rest. The entry
    // of weight 0 must not come up even once.
    EXPECT_NEAR(seen[0], 2000, 200);
    EXPECT_EQ(seen[1], 0);
    EXPECT_NEAR(seen[2], 6000, 200);
}

// ---- the layout ------------------------------------------------------------------------------

TEST(PaintPopLayout, TheWeightsOfBlocksAndWidthsFollowTheLevel) {
    // Level index 0: only one block, one position wide (the widest drawn is 1 or 2, below which
    // every width is 1).
    EXPECT_EQ(PartsWallWeights(0), (std::array<float, 4>{75, -3, -1, -21}));
    // Negative weights are left in the table because the draw counts them as 0. That leaves 25
    // against 35 for a widest of 1 or 2.
    EXPECT_EQ(WidthWallWeights(0), (std::array<float, 5>{25, 35, -3, -20, -50}));
    // Index 40: 3 * 39 caps at 50, 0.7 * 10 = 7.
    const auto parts = PartsWallWeights(40);
    // The weight of two blocks is three times the index less one: 3 * 39 = 117, held at 50. The
    // same rule gives the -3 at index 0.
    EXPECT_FLOAT_EQ(parts[1], 50);
    EXPECT_FLOAT_EQ(parts[2], 39);
    EXPECT_FLOAT_EQ(parts[3], 7);
    // By index 100 no weight is negative any more, so each width from 1 to 5 can be drawn.
    EXPECT_EQ(WidthWallWeights(100), (std::array<float, 5>{25, 35, 50, 50, 10}));
}

TEST(PaintPopLayout, FiveHundredStreamsGiveTheStationsAndBlocksOfTheirLevel) {
    // The indices stand on both sides of each step in the number of stations: 2 and 3, 12 and 13,
    // 20 and 21, 30 and 31. Index 300 shows that the last step holds.
    const int levels[] = {0, 2, 3, 12, 13, 20, 21, 30, 31, 300};
    const int ringPositions[] = {28, 36};
    std::map<int, std::set<int>> stationCounts;
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        for (int level : levels) {
            // With indices below 1000 no two pairs of seed and level share a stream, and a failing
            // pair can be drawn again by itself.
            engine::RandomStream random(seed * 1000 + static_cast<uint64_t>(level));
            const int stations = GetCountDisksInLevel(level, random);
            stationCounts[level].insert(stations);
            for (int s = 0; s < stations; ++s) {
                for (int positions : ringPositions) {
                    // Stations, parts, width and wall all draw from the one stream in this order,
                    // so an extra draw in any of them changes everything after it.
                    const int parts = GetCountPartsWall(level, random);
                    const int widest = GetMaxWidthWall(level, random);
                    ASSERT_GE(parts, 1);
                    ASSERT_LE(parts, 4);
                    ASSERT_GE(widest, 1);
                    ASSERT_LE(widest, 5);
                    const WallLayout wall = GenerateWall(positions, parts, widest, random);
                    ASSERT_EQ(wall.occupied.size(), static_cast<size_t>(positions));
                    // All the blocks drawn must find a place. There is room: four blocks of at
                    // most 4 positions cover 16 of the smaller ring's 28.
                    ASSERT_EQ(wall.blocks.size(), static_cast<size_t>(parts)) << "as drawn";
                    ASSERT_FALSE(wall.occupied.back()) << "the last position is never used";
                    int width = 0;
                    for (const WallBlock& block : wall.blocks) {
                        ASSERT_GE(block.width, 1);
                        // The widest value is an upper end that is itself left out: 5 allows
                        // blocks up to 4 wide, while 1 and 2 both give blocks of 1.
                        ASSERT_LE(block.width, std::max(widest - 1, 1));
                        width += block.width;
                    }
                    // Blocks that overlapped would cover fewer positions than their widths.
                    ASSERT_EQ(std::count(wall.occupied.begin(), wall.occupied.end(), true), width);
                    if (level == 0) {
                        ASSERT_EQ(parts, 1);
                        ASSERT_EQ(wall.blocks.front().width, 1);
                    }
                }
            }
        }
    }
    const std::map<int, std::set<int>> expected{{0, {1}},     {2, {1}},     {3, {2}},  {12, {2}},
                                                {13, {2, 3}}, {20, {2, 3}}, {21, {3}}, {30, {3}},
                                                {31, {3, 4}}, {300, {3, 4}}};
    // The sets are compared whole, so a count that never came up in 500 seeds fails just as one
    // that should not occur.
    EXPECT_EQ(stationCounts, expected);
}

// ---- rotation programs -----------------------------------------------------------------------

TEST(PaintPopPresets, BandsFollowTheLevelIndex) {
    // Both edges are checked: index 7 is the last of the first band and 8 the first of the second,
    // which runs up to and including 40.
    const PresetBands bands{{0, 5}, {10, 15}, {20, 25}};
    EXPECT_EQ(BandForLevel(7, bands).x, 0);
    EXPECT_EQ(BandForLevel(8, bands).x, 10);
    EXPECT_EQ(BandForLevel(40, bands).x, 10);
    EXPECT_EQ(BandForLevel(41, bands).x, 20);
}

TEST(PaintPopPresets, TheRingsOfAStationNeverShareAPreset) {
    // Two whole numbers, and a band whose second one is as good as unreachable (the redraw gives
    // up after its tries and takes the next whole number).
    for (const PresetBand band : {PresetBand{3.0f, 4.999f}, PresetBand{3.0f, 4.0001f}}) {
        for (uint64_t seed = 1; seed <= 500; ++seed) {
            engine::RandomStream random(seed);
            // Zero lies outside both bands, so the first ring is free to take either preset.
            int previous = 0;
            const auto plan = PlanRotationPresets(4, 2, band, previous, random);
            ASSERT_EQ(plan.size(), 4u);
            for (const std::vector<int>& rings : plan) {
                ASSERT_EQ(rings.size(), 2u);
                // Only the rings of one station are compared; the same preset may come back in
                // another station.
                ASSERT_NE(rings[0], rings[1]);
                for (int num : rings) {
                    ASSERT_GE(num, 3);
                    ASSERT_LE(num, 4);
                }
            }
            // The last preset handed out is written back, so a later plan can go on from it.
            EXPECT_EQ(previous, plan.back().back());
        }
    }
}

TEST(PaintPopPresets, TheRedrawTakesTheBandsNextWholeNumberAndGoesRound) {
    engine::RandomStream random(3);
    // [3, 4.0001]: drawing 4 is too rare to happen in 32 tries.
    EXPECT_EQ(RedrawPresetIndex({3.0f, 4.0001f}, 3, random), 4);
    EXPECT_EQ(RedrawPresetIndex({3.0f, 3.0f}, 4, random), 3) << "after the band's last: its first";
}

TEST(PaintPopPresets, TheSpeedMultiplierRisesEveryFifteenIndicesUpTo120) {
    struct Case {
        int index;
        float multiplier;
    };
    // Each full 15 indices add 0.0625 to 0.6. Index 119 has seven full steps, 0.6 + 0.4375 =
    // 1.0375; the eighth at 120 reaches 1.1, where it stays.
    for (const Case& c : {Case{0, 0.6f}, Case{14, 0.6f}, Case{15, 0.6625f}, Case{30, 0.725f},
                          Case{119, 1.0375f}, Case{120, 1.1f}, Case{5000, 1.1f}}) {
        EXPECT_FLOAT_EQ(SpeedMultiplier(c.index), c.multiplier) << "index " << c.index;
    }
}

// ---- colours ---------------------------------------------------------------------------------

TEST(PaintPopColors, AThreeColourGradientHasKeysAtThirdsAndClosesOnItsFirstColour) {
    const std::vector<glm::vec4> colors{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    const auto keys = GradientKeys(colors);
    // One key more than there are colours: the extra one repeats the first colour at time 1, so
    // the ring closes without a seam.
    ASSERT_EQ(keys.size(), 4u);
    const float times[] = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    const glm::vec3 expected[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(keys[i].time, times[i]);
        EXPECT_EQ(keys[i].color, expected[i]);
    }
    EXPECT_TRUE(GradientKeys({}).empty());
    EXPECT_FLOAT_EQ(GradientTime(9, 36), 0.25f);
    // With no positions the time is 0, where a plain division would give infinity.
    EXPECT_FLOAT_EQ(GradientTime(3, 0), 0.0f);
}

TEST(PaintPopColors, IndicesWrapIntoTheirListAlsoWhenNegative) {
    EXPECT_EQ(WrapIndex(7, 3), 1);
    // The % operator of C++ keeps the sign, so -1 % 6 is -1 and has to be lifted by the length of
    // the list. A result of 0, as for -6, must stay 0 and not become 6.
    EXPECT_EQ(WrapIndex(-1, 6), 5);
    EXPECT_EQ(WrapIndex(-6, 6), 0);
}

// ---- bars, shrinking, adverts ----------------------------------------------------------------

TEST(PaintPopBars, TheLevelBarCountsEveryHitOfTheLevelAndIsEmptyBeforeAnything) {
    EXPECT_FLOAT_EQ(LevelProgress(0, 0, 36, 0), 0.0f) << "no stations counted yet: 0, not 0/0";
    EXPECT_FLOAT_EQ(LevelProgress(0, 1, 36, 2), 0.5f) << "after disk 1 of 2";
    // One finished disk of 36 and 9 hits on the current one make 45 of the level's 72.
    EXPECT_FLOAT_EQ(LevelProgress(9, 1, 36, 2), 45.0f / 72.0f);
    EXPECT_FLOAT_EQ(LevelProgress(36, 0, 36, 1), 1.0f);
    // In the rainbow attack the bar waits until new hits pass it.
    EXPECT_FLOAT_EQ(ShownLevelProgress(0.5f, 0.3f, true), 0.5f);
    EXPECT_FLOAT_EQ(ShownLevelProgress(0.5f, 0.5f, true), 0.5f);
    EXPECT_FLOAT_EQ(ShownLevelProgress(0.5f, 0.6f, true), 0.6f);
    // Outside the attack the bar follows the hits even when they go down, as it must when a level
    // starts again.
    EXPECT_FLOAT_EQ(ShownLevelProgress(0.5f, 0.3f, false), 0.3f);
    EXPECT_FLOAT_EQ(MeterFill(3, 5), 0.6f);
    // The fill is not held at 1; seven near misses of five give 1.4, and whoever draws the meter
    // has to cope with that.
    EXPECT_FLOAT_EQ(MeterFill(7, 5), 1.4f);
    EXPECT_FLOAT_EQ(MeterFill(3, 0), 0.0f);
}

TEST(PaintPopSlime, TwoStationsShrinkTheSlimeByHalfOver72ShotsAndNeverBelowAFifth) {
    const float delta = ShrinkPerShot(2, 36);
    EXPECT_FLOAT_EQ(delta, 0.5f / 72.0f);
    float scale = 1.0f;
    for (int i = 0; i < 72; ++i) scale = ShrunkScale(scale, delta);
    // Seventy-two subtractions gather rounding error, hence the wider tolerance than for a single
    // step.
    EXPECT_NEAR(scale, 0.5f, 1e-5f);
    // The step would lead to 0.16, so the floor of 0.2 takes over.
    EXPECT_FLOAT_EQ(ShrunkScale(0.21f, 0.05f), 0.2f);
    EXPECT_FLOAT_EQ(ShrunkScale(0.2f, 0.0f), 0.2f);
    // With no stations there are no shots to share the shrinking, and the step is 0 instead of a
    // division by zero.
    EXPECT_FLOAT_EQ(ShrinkPerShot(0, 36), 0.0f);
}

TEST(PaintPopSlime, TheWobbleIsATriangleWaveOfTwoSeconds) {
    // The weight falls from 100 to 0 in the first second and climbs back in the next.
    EXPECT_FLOAT_EQ(WobbleWeight(0.0f, 0.0), 100.0f);
    EXPECT_FLOAT_EQ(WobbleWeight(0.0f, 0.5), 50.0f);
    EXPECT_FLOAT_EQ(WobbleWeight(0.0f, 1.0), 0.0f);
    EXPECT_FLOAT_EQ(WobbleWeight(0.0f, 1.5), 50.0f);
    // The first argument is added to the time: 0.5 + 1.5 makes 2.0, the start of a new wave.
    EXPECT_FLOAT_EQ(WobbleWeight(0.5f, 1.5), 100.0f) << "half a second ahead";
    EXPECT_NEAR(WobbleWeight(0.25f, 2.0), WobbleWeight(0.25f, 0.0), 1e-3f);
}

TEST(PaintPopAdverts, AnInterstitialFollowsEveryThirdLevelThenEveryEvenOneFrom50) {
    struct Case {
        int level;
        bool shown;
    };
    // Level 52 shows one without being a multiple of three, and 51 shows none although it is one,
    // so from 50 on only evenness counts.
    for (const Case& c :
         {Case{1, false}, Case{2, false}, Case{3, true}, Case{48, true}, Case{49, false},
          Case{50, true}, Case{51, false}, Case{52, true}, Case{54, true}}) {
        EXPECT_EQ(IsInterstitialAfterWin(c.level), c.shown) << "level " << c.level;
    }
}

}  // namespace
}  // namespace paint_pop
