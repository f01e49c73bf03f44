/*
 * Checks the random stream: fixed draws for a fixed seed, the limits of its ranges, and the
 * evenness of its results. One integer state drives every kind of draw, so saving and restoring it
 * replays a sequence, and how many draws a call uses is part of its behaviour. The seeds are
 * fixed, so the statistical checks give the same result on each run.
 */
#include "engine/math/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <numeric>
#include <set>
#include <vector>

namespace engine {
namespace {

// Golden values: the same on every platform, compiler and standard library.
TEST(RandomStream, FixedSeedGivesFixedDraws) {
    RandomStream bits(12345);
    EXPECT_EQ(bits.NextBits(), 0x942315b9u);
    EXPECT_EQ(bits.NextBits(), 0x95c6e5e9u);
    EXPECT_EQ(bits.NextBits(), 0x0118d02eu);
    EXPECT_EQ(bits.NextBits(), 0xd9d0f2d0u);

    RandomStream values(12345);
    // Value uses the top 24 bits and divides by 2^24 - 1 rather than 2^24, so that 1 can be
    // reached as well as 0.
    EXPECT_EQ(values.Value(), static_cast<float>(0x942315b9u >> 8) / 16777215.0f);
    EXPECT_FLOAT_EQ(values.Value(), 0.5850662f);

    RandomStream ints(12345);
    std::vector<int> drawn;
    for (int i = 0; i < 8; ++i) drawn.push_back(ints.Range(0, 10));
    // The first four match the raw draws above scaled to ten: 0x942315b9 is about 0.579 of 2^32,
    // which gives 5. The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(drawn, (std::vector<int>{5, 5, 0, 8, 5, 0, 0, 0}));
}

TEST(RandomStream, IntRangeCoversAToBMinusOneOnly) {
    RandomStream random(1);
    // The last case starts at the lowest int and spans three values, so its offsets must be added
    // without overflow.
    const struct {
        int a, b;
    } cases[] = {{0, 2}, {-3, 4}, {10, 17}, {-2147483647 - 1, -2147483647 + 2}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.a, c.b);
            ASSERT_GE(value, c.a);
            ASSERT_LT(value, c.b);
            seen.insert(value);
        }
        // With at most seven values and 2000 draws, a missing value means it cannot be reached,
        // not bad luck.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.b - c.a)) << c.a << " .. " << c.b;
    }
    // The whole int range: a span that does not fit an int.
    for (int i = 0; i < 1000; ++i) ASSERT_LT(random.Range(-2147483647 - 1, 2147483647), 2147483647);
}

TEST(RandomStream, EmptyIntRangeGivesAWithoutDrawing) {
    RandomStream random(5);
    const uint64_t before = random.State();
    EXPECT_EQ(random.Range(7, 7), 7);
    // A reversed int range counts as empty and gives a, unlike the float version, which accepts
    // its ends in either order.
    EXPECT_EQ(random.Range(7, 3), 7);
    EXPECT_EQ(random.State(), before);
}

TEST(RandomStream, FloatRangeIncludesBothEnds) {
    // (b - a) is rounded, so without care the ends could be overshot by one unit.
    RandomStream random(3);
    bool sawHigh = false;
    bool sawLow = false;
    for (int i = 0; i < 200000; ++i) {
        const float v = random.Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        const float reversed = random.Range(2.0f, -2.0f);
        ASSERT_GE(reversed, -2.0f);
        ASSERT_LE(reversed, 2.0f);
        // Each end band is about 1/2000 of the range, so 200000 draws should land in it around 100
        // times.
        sawHigh = sawHigh || v > 0.2999f;
        sawLow = sawLow || v < 0.1001f;
    }
    EXPECT_TRUE(sawHigh);
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(random.Range(4.5f, 4.5f), 4.5f);
}

TEST(RandomStream, ValueReachesExactlyZeroAndOne) {
    // Each extreme 24-bit output comes once in about 2^24 draws: scan the raw bits for them and
    // replay Value() from the state saved just before.
    RandomStream random(11);
    bool sawZero = false;
    bool sawOne = false;
    // 2^27 draws give about eight expected hits for each extreme, and the loop stops as soon as
    // both have been seen.
    for (int i = 0; i < (1 << 27) && !(sawZero && sawOne); ++i) {
        // The state must be read before NextBits, which moves it on; otherwise the replay would
        // give the following draw.
        const uint64_t state = random.State();
        const uint32_t top24 = random.NextBits() >> 8;
        if (top24 == 0 || top24 == 0xffffff) {
            RandomStream replay(0);
            replay.SetState(state);
            const float value = replay.Value();
            EXPECT_EQ(value, top24 == 0 ? 0.0f : 1.0f);
            (top24 == 0 ? sawZero : sawOne) = true;
        }
    }
    EXPECT_TRUE(sawZero);
    EXPECT_TRUE(sawOne);
}

TEST(RandomStream, ChanceAtTheEdgesAndOnAverage) {
    RandomStream random(9);
    int hits = 0;
    for (int i = 0; i < 10000; ++i) {
        ASSERT_FALSE(random.Chance(0.0f));
        ASSERT_TRUE(random.Chance(1.0f));
        // The expected count is 2500 with a standard deviation of about 43, so the margin of 200
        // is wide yet still catches a wrong probability.
        hits += random.Chance(0.25f) ? 1 : 0;
    }
    EXPECT_NEAR(hits, 2500, 200);
    // One draw whatever p is, so later draws do not depend on it.
    RandomStream a(4);
    RandomStream b(4);
    a.Chance(0.0f);
    b.Chance(1.0f);
    EXPECT_EQ(a.State(), b.State());
}

TEST(RandomStream, PointsInAndOnTheUnitShapes) {
    RandomStream random(21);
    glm::vec3 sum(0.0f);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_LE(glm::length(random.InsideUnitCircle()), 1.0f);
        ASSERT_LE(glm::length(random.InsideUnitSphere()), 1.0f);
        const glm::vec3 onSphere = random.OnUnitSphere();
        ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
        // The mean of 5000 even, independent directions has a length of about 1 / sqrt(5000) =
        // 0.014, well under the limit of 0.05.
        sum += onSphere;
    }
    // Directions spread evenly: their mean is near the centre.
    EXPECT_LT(glm::length(sum / 5000.0f), 0.05f);
}

TEST(RandomStream, ShuffleIsAReproduciblePermutation) {
    std::vector<int> items(20);
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> first = items;
    std::vector<int> second = items;
    RandomStream a(77);
    RandomStream b(77);
    a.Shuffle(first);
    b.Shuffle(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, items);
    // Sorting must give back the starting list, which shows that no item was lost or doubled.
    std::sort(first.begin(), first.end());
    EXPECT_EQ(first, items);

    std::vector<int> empty;
    a.Shuffle(empty);
    EXPECT_TRUE(empty.empty());
}

TEST(RandomStream, SavedStateReplaysTheSameDraws) {
    RandomStream random(123);
    // One draw comes first so that the saved state is one from mid-sequence, not a fresh seed.
    random.Range(0, 100);
    const uint64_t saved = random.State();
    // Braced lists are evaluated left to right, so the three draws happen in the written order
    // here and in the replay.
    const std::vector<float> expected = {random.Value(), random.Range(-5.0f, 5.0f), random.Value()};
    random.SetState(saved);
    EXPECT_EQ((std::vector<float>{random.Value(), random.Range(-5.0f, 5.0f), random.Value()}),
              expected);

    RandomStream reseeded(1);
    reseeded.Range(0, 100);
    // Seed on a used stream must leave nothing of its earlier draws behind.
    reseeded.Seed(123);
    EXPECT_EQ(reseeded.NextBits(), RandomStream(123).NextBits());
}

TEST(RandomStream, NeighbouringSeedsDiffer) {
    EXPECT_NE(RandomStream(0).NextBits(), RandomStream(1).NextBits());
    EXPECT_NE(RandomStream(1).NextBits(), RandomStream(2).NextBits());
}

}  // namespace
}  // namespace engine
