// The rules of Radaz Ezuv by hand, and the plan of every road and floating section over 200
// random worlds at levels 1, 3, 4 and 60: where rings, restarts of the bounce, crystals and the
// long first segment may stand, and that a level ends on a ramp at the target.
#include "games/slime_road/radaz_ezuv_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "games/road_core/road_rules.h"

namespace slime_road {
namespace {

using Type = RadazEzuv_Part_Type;

// The need never drops below 5, even for level 0 or a negative one, and it stops growing at 200:
// level 262 asks 199, while 263 and 5000 both ask 200.
TEST(RadazEzuvRules, RingsNeededBeforeTheLastRoad) {
    const struct {
        int level;
        int score;
    } cases[] = {{1, 5},     {2, 5},     {3, 5},      {4, 6}, {10, 10}, {100, 78},
                 {262, 199}, {263, 200}, {5000, 200}, {0, 5}, {-7, 5}};
    for (const auto& c : cases) EXPECT_EQ(ScoreToEndLevel(c.level), c.score) << c.level;
}

// Arguments are level, rings taken and rings needed. Levels 1 to 3 get their last road at once
// with no rings; from level 4 the count must reach the need, so 5 of 6 is not enough and 6 of 6
// is.
TEST(RadazEzuvRules, TheLastRoadComesOnTheFirstLevelsOrOnceEnoughRingsAreTaken) {
    EXPECT_TRUE(IsLastBasicRoad(1, 0, 5));
    EXPECT_TRUE(IsLastBasicRoad(3, 0, 5));
    EXPECT_FALSE(IsLastBasicRoad(4, 5, 6));
    EXPECT_TRUE(IsLastBasicRoad(4, 6, 6));
    EXPECT_TRUE(IsLastBasicRoad(60, 48, 48));
}

// The index follows (level - 1) modulo the theme count: with 7 themes, level 7 gives 6 and level 8
// wraps to 0. An empty theme list gives 0 rather than a division by zero.
TEST(RadazEzuvRules, LevelOneWearsTheFirstThemeAndTheThemesRepeat) {
    EXPECT_EQ(ThemeIndexForLevel(1, 7), 0);
    EXPECT_EQ(ThemeIndexForLevel(7, 7), 6);
    EXPECT_EQ(ThemeIndexForLevel(8, 7), 0);
    EXPECT_EQ(ThemeIndexForLevel(0, 7), 0) << "a level below 1 plays as 1";
    EXPECT_EQ(ThemeIndexForLevel(5, 0), 0);
}

// Checks one planned road segment by segment. A fatal assertion leaves only this function, and
// gtest allows it only where the return type is void.
void ExpectRoad(const RoadPlan& road, bool afterFly, bool last, int seed) {
    ASSERT_EQ(road.parts.size(), 50u);
    for (int k = 0; k < 50; ++k) {
        const PartPlan& part = road.parts[static_cast<size_t>(k)];
        SCOPED_TRACE("seed " + std::to_string(seed) + ", segment " + std::to_string(k));
        EXPECT_EQ(part.isRamp, k == 49);
        if (part.hasRing) {
            EXPECT_TRUE(k % 2 == 0 && k >= 6 && k <= 48);
            EXPECT_EQ(part.ring.type, RadazEzuv_Ring_Type::Slime);
            // Rings stand on even segments only, so neighbours are two apart. Of the 22 possible
            // places at most 11 can hold a ring. The index is in range because k is at least 6
            // here.
            EXPECT_FALSE(road.parts[static_cast<size_t>(k - 2)].hasRing) << "two in a row";
            EXPECT_GE(part.ring.moveValue, -1.0f);
            EXPECT_LE(part.ring.moveValue, 1.0f);
        }
        // The bounce restarts on the odd segment before each possible ring place, whether or not a
        // ring was drawn there.
        EXPECT_EQ(part.isStartJump, k % 2 == 1 && k >= 5 && k <= 47);
        EXPECT_LE(std::abs(part.rollDegrees), 15.0f);
        if (k == 0) {
            EXPECT_EQ(part.type, afterFly ? Type::StartJump : Type::Basic);
        } else if (k == 49) {
            EXPECT_EQ(part.type, last ? Type::JumpToTarget : Type::JumpToFly);
        } else {
            EXPECT_EQ(part.type, Type::Basic);
        }
    }
    EXPECT_EQ(road.spawnsTarget, last);
}

// Checks a floating section and returns its Slime rings: 11 pads less 2 crystals less the 4 bare
// pads is 5. The caller adds the 2 crystal rings, as they count towards the score too.
int ExpectFlySection(const RoadPlan& pads, int seed) {
    EXPECT_EQ(pads.parts.size(), 11u);
    std::vector<int> crystals;
    for (int k = 0; k < 11; ++k) {
        const PartPlan& pad = pads.parts[static_cast<size_t>(k)];
        EXPECT_EQ(pad.hasRing, k >= 4) << "seed " << seed << ", pad " << k;
        EXPECT_EQ(pad.type, k == 10 ? Type::EndFly : Type::Fly);
        if (pad.hasRing && pad.ring.type == RadazEzuv_Ring_Type::Crystal) crystals.push_back(k);
    }
    EXPECT_EQ(crystals.size(), 2u) << "seed " << seed;
    // EXPECT does not stop the function, so this guard keeps a wrong crystal count from reading
    // past the end of the vector.
    if (crystals.size() == 2) {
        EXPECT_GE(crystals[0], 6);
        EXPECT_LE(crystals[0], 8);
        EXPECT_EQ(crystals[1], 10);
    }
    return static_cast<int>(pads.parts.size()) - static_cast<int>(crystals.size()) - 4;
}

// Plays each level on paper as if every ring were taken, alternating roads and floating sections
// until the last road. On level 4, which needs 6, the first section alone gives 7, so its second
// road is the last.
TEST(RadazEzuvRoadPlan, EveryRoadAndFloatingSectionOf200WorldsHoldsItsShape) {
    std::set<int> secondCrystals;
    for (int seed = 1; seed <= 200; ++seed) {
        for (int level : {1, 3, 4, 60}) {
            // Each pair of seed and level gets its own stream; seed 1 at level 4 uses 1004.
            engine::RandomStream random(static_cast<uint64_t>(seed) * 1000 + level);
            const int needed = ScoreToEndLevel(level);
            int score = 0, roads = 0;
            float roll = 0;
            bool afterFly = false;
            while (true) {
                const bool last = IsLastBasicRoad(level, score, needed);
                const RoadPlan road = PlanRoad(RadazEzuv_RoadGenerator_Type::BasicParts, last,
                                               afterFly, roll, 0.25f, random);
                ExpectRoad(road, afterFly, last, seed);
                ++roads;
                // The roll at the end of a road is handed on to the pads and to the next road.
                roll = road.endRotationZ;
                for (const PartPlan& part : road.parts) score += part.hasRing ? 1 : 0;
                if (last) break;
                ASSERT_GE(level, 4) << "levels 1 to 3 have a single road";
                const RoadPlan pads = PlanRoad(RadazEzuv_RoadGenerator_Type::FlyParts, false, true,
                                               roll, 0.25f, random);
                score += ExpectFlySection(pads, seed) + 2;
                // tempIntForCrystal counts back from the 11 pads: 5, 4 and 3 stand for pads 6, 7
                // and 8.
                secondCrystals.insert(11 - pads.tempIntForCrystal);
                afterFly = true;
                // Each section adds 7 rings, so even a need of 200 is met after 29 of them.
                ASSERT_LT(roads, 100) << "a level must end";
            }
            if (level < 4) {
                EXPECT_EQ(roads, 1);
            }
            if (level == 60) {
                EXPECT_GT(roads, 1);
            }
        }
    }
    EXPECT_EQ(secondCrystals, (std::set<int>{6, 7, 8})) << "every place of the second crystal";
}

TEST(RadazEzuvRoadPlan, RingsAppearOneAfterAnotherAndTheRingChanceIsAlwaysDrawn) {
    engine::RandomStream random(42);
    const RoadPlan road =
        PlanRoad(RadazEzuv_RoadGenerator_Type::BasicParts, true, false, 0.0f, 0.25f, random);
    // Reveal times grow by 0.25 for each ring, not each segment: 0, 0.25, 0.5 and so on.
    float expected = 0.0f;
    for (const PartPlan& part : road.parts) {
        if (!part.hasRing) continue;
        EXPECT_FLOAT_EQ(part.ring.revealTime, expected);
        expected += 0.25f;
    }
    // The draws of a road: 42 wander offsets, 45 rolls, a chance for each of the 22 even
    // segments from 6 to 48, and three a ring; replaying them by hand lands on the same state.
    engine::RandomStream replay(42);
    for (int i = 0; i < 42; ++i) replay.Range(-0.01f, 0.01f);
    int rings = 0;
    for (int k = 0; k < 50; ++k) {
        if (k + 5 < 50) replay.Range(-2.0f, 2.0f);
        if (k > 4 && k < 49 && k % 2 == 0) {
            // The chance is drawn even right after a ring, where none may stand, so the number of
            // draws before a segment's own ring does not depend on that rule.
            replay.Range(0.0f, 100.0f);
            if (road.parts[static_cast<size_t>(k)].hasRing) {
                replay.Range(-1.0f, 1.0f);
                replay.Range(0, 3);
                replay.Range(0, 2);
                ++rings;
            }
        }
    }
    // Without a ring the three draws inside the branch would go unchecked.
    EXPECT_GT(rings, 0);
    EXPECT_EQ(replay.State(), random.State());
}

}  // namespace
}  // namespace slime_road
