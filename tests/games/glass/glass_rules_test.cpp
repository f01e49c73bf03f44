// The numbers of the glass game, worked by hand: where a finger lands, ink, rewards, adverts,
// level choice, the fill and border tests, colour steps and a stroke's clearance.
#include "games/glass/glass_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/random.h"

namespace glass {
namespace {

// The world size is the height of the view and the width follows from the screen's shape: at 720 x
// 1280 and size 10 the top edge is at 5 and the right edge at 0.5625 * 5 = 2.8125.
TEST(GlassRules, TheScreensCornersAreTheViewsCornersAtEveryShapeAndSize) {
    const struct {
        glm::vec2 screen;
        float worldSize;
    } table[] = {{{720, 1280}, 10},  {{720, 1280}, 14},  {{1536, 2048}, 10},
                 {{1536, 2048}, 14}, {{1920, 1080}, 10}, {{1024, 768}, 14}};
    for (const auto& row : table) {
        const float aspect = row.screen.x / row.screen.y, half = row.worldSize / 2;
        const glm::vec2 size(row.worldSize);
        const glm::vec2 topRight = ScreenToWorld(row.screen, row.screen, size);
        const glm::vec2 bottomLeft = ScreenToWorld({0, 0}, row.screen, size);
        EXPECT_FLOAT_EQ(topRight.x, aspect * half) << row.screen.x << " " << row.worldSize;
        EXPECT_FLOAT_EQ(topRight.y, half);
        EXPECT_FLOAT_EQ(bottomLeft.x, -aspect * half);
        EXPECT_FLOAT_EQ(bottomLeft.y, -half);
        EXPECT_EQ(ScreenToWorld(row.screen / 2.0f, row.screen, size), glm::vec2(0));
        // There and back again must give the same point, since the finger player aims in pixels at
        // places given in world units.
        const glm::vec2 back = WorldToScreen({1.25f, -2.5f}, row.screen, size);
        EXPECT_NEAR(ScreenToWorld(back, row.screen, size).x, 1.25f, 1e-4f);
        EXPECT_NEAR(ScreenToWorld(back, row.screen, size).y, -2.5f, 1e-4f);
    }
}

// The second number is half the view's height. For 5 the view is 10 high, its top 15 percent is
// 1.5, and the strip starts above 5 - 1.5 = 3.5; that border itself is still outside.
TEST(GlassRules, TheTopStripIsTheScreensTopFifteenPercent) {
    EXPECT_FALSE(IsInTopStrip(3.5f, 5.0f));
    EXPECT_TRUE(IsInTopStrip(3.51f, 5.0f));
    EXPECT_FALSE(IsInTopStrip(4.19f, 6.0f));
    EXPECT_TRUE(IsInTopStrip(4.21f, 6.0f));
    EXPECT_TRUE(IsInTopStrip(2.85f, 4.0f));
}

// 3.79 of 10 gives 37, not 38, yet 0.8 * 7.3 of 7.3 must give 80 even if the division lands a hair
// below. Ink above the total counts as 100, ink below zero as 0, and a total of zero gives 0
// instead of a division.
TEST(GlassRules, InkLeftTruncatesToAWholePercentWithoutLosingOneToRounding) {
    const struct {
        float left, total;
        int percent;
    } table[] = {{3.79f, 10, 37}, {8.0f, 10, 80}, {0.8f * 7.3f, 7.3f, 80}, {10, 10, 100},
                 {12, 10, 100},   {-1, 10, 0},    {0.999f, 10, 9},         {5, 0, 0},
                 {8.55f, 10, 85}, {7.95f, 10, 79}};
    for (const auto& row : table) {
        EXPECT_EQ(InkPercent(row.left, row.total), row.percent) << row.left << "/" << row.total;
    }
}

// The pay is 100 coins plus one for each percent left, with a second crystal from 80 percent on.
// 85 percent pays 185 and 2, which tripled is 555 and 6.
TEST(GlassRules, AWinPaysTheInkLeftAndTheVideoTriplesIt) {
    EXPECT_EQ(WinReward(85), (Reward{185, 2}));
    EXPECT_EQ(Tripled(WinReward(85)), (Reward{555, 6}));
    EXPECT_EQ(WinReward(79), (Reward{179, 1}));
    EXPECT_EQ(WinReward(80), (Reward{180, 2}));
    EXPECT_EQ(WinReward(0), (Reward{100, 1}));
    EXPECT_EQ(WinReward(100), (Reward{200, 2}));
}

// Up to level 6 only 3 and 6 show one, so 2 and 4 do not although they are even; after that come
// 8, 10, 12 and so on.
TEST(GlassRules, InterstitialsFollowLevelsThreeAndSixThenEveryEvenOne) {
    for (int level = 1; level <= 40; ++level) {
        const bool expected = level == 3 || level == 6 || (level > 6 && level % 2 == 0);
        EXPECT_EQ(IsNeedShowIntBanner(level), expected) << level;
    }
}

// With 30 levels, 1 to 30 are played as numbered and store no draw. From 31 on a template from 2
// to 29 is drawn and handed back to be stored.
TEST(GlassRules, FixedLevelsInOrderThenARandomOneKeptUntilWon) {
    engine::RandomStream random(5);
    EXPECT_EQ(ChooseLevel(7, 30, kNoRandomLevel, random).templateNumber, 7);
    EXPECT_EQ(ChooseLevel(30, 30, kNoRandomLevel, random).storedRandom, kNoRandomLevel);
    for (int i = 0; i < 200; ++i) {
        const LevelChoice drawn = ChooseLevel(31, 30, kNoRandomLevel, random);
        EXPECT_GE(drawn.templateNumber, 2);
        EXPECT_LT(drawn.templateNumber, 30);
        EXPECT_EQ(drawn.storedRandom, drawn.templateNumber);
        // Passing the stored draw back in gives the same template even under another level number,
        // so the choice holds until the caller clears it.
        const LevelChoice again = ChooseLevel(32, 30, drawn.storedRandom, random);
        EXPECT_EQ(again.templateNumber, drawn.templateNumber);
    }
    // Stored numbers outside 2 to 29 are not trusted and lead to a new draw, so a damaged save
    // cannot pick a template outside the range.
    for (int stored : {0, 1, 30, 31, -7}) {
        const LevelChoice redrawn = ChooseLevel(40, 30, stored, random);
        EXPECT_GE(redrawn.templateNumber, 2) << stored;
        EXPECT_LT(redrawn.templateNumber, 30) << stored;
    }
    EXPECT_EQ(ValidHintCount(-2), 0);
    EXPECT_EQ(ValidHintCount(4), 4);
}

// The reach is given squared: 0.01 means 0.1 units. The drop at (0.38, 0.3) is 0.0064 + 0.0009 =
// 0.0073 from the right-hand point, so it fills it.
TEST(GlassRules, AGlassIsFullOnlyWhenDropsInPlayReachEveryCheckPoint) {
    const glm::vec2 points[] = {{-0.3f, 0.27f}, {0, 0.27f}, {0.3f, 0.27f}};
    const float r2 = 0.01f;
    const DropState two[] = {{{-0.3f, 0.3f}, true}, {{0.0f, 0.2f}, true}};
    EXPECT_FALSE(IsGlassFilled(points, two, r2));
    const DropState three[] = {{{-0.3f, 0.3f}, true}, {{0.0f, 0.2f}, true}, {{0.38f, 0.3f}, true}};
    EXPECT_TRUE(IsGlassFilled(points, three, r2));
    // The last drop lies exactly on its check point but is out of play, so that point stays empty.
    const DropState parked[] = {
        {{-0.3f, 0.3f}, true}, {{0.0f, 0.2f}, true}, {{0.3f, 0.27f}, false}};
    EXPECT_FALSE(IsGlassFilled(points, parked, r2));
    // With no check points there is nothing left to reach, and the glass counts as full.
    EXPECT_TRUE(IsGlassFilled({}, two, r2));
}

// The border is a half extent on either side of the centre, and touching it is already a loss:
// 3.19 is in, 3.2 is out.
TEST(GlassRules, AGlassIsLostOnTheBorderItself) {
    const glm::vec2 border(3.2f, 5.6f);
    EXPECT_FALSE(IsOutOfBorder({3.19f, -5.59f}, border));
    EXPECT_TRUE(IsOutOfBorder({3.2f, 0}, border));
    EXPECT_TRUE(IsOutOfBorder({-3.2f, 0}, border));
    EXPECT_TRUE(IsOutOfBorder({0, -5.6f}, border));
    // The count is held between one drop and the size of the pool.
    EXPECT_EQ(ClampCountDrops(0, 100), 1);
    EXPECT_EQ(ClampCountDrops(140, 100), 100);
    EXPECT_EQ(ClampCountDrops(40, 100), 40);
}

TEST(GlassRules, ColoursStepThroughThePaletteAndWrapAfterASwitchToAShorterOne) {
    int c = 0;
    std::vector<int> seen;
    for (int i = 0; i < 6; ++i) seen.push_back(c = NextColorIndex(c, 4));
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    // An index left over from a longer palette starts again at 0 instead of reading past the end
    // of the shorter one.
    EXPECT_EQ(NextColorIndex(3, 2), 0);
    EXPECT_EQ(NextColorIndex(1, 2), 0);
    EXPECT_EQ(ValidIndexOr0(-1, 3), 0);
    EXPECT_EQ(ValidIndexOr0(3, 3), 0);
    EXPECT_EQ(ValidIndexOr0(2, 3), 2);

    // Each pair goes from one colour to the next and the last returns to the first, so three
    // colours give three steps. Six colours have no steps at all, so callers must check the result
    // before using it.
    EXPECT_EQ(*TubeColorSteps(3), (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 0}}));
    EXPECT_EQ(TubeColorSteps(5)->size(), 5u);
    EXPECT_FALSE(TubeColorSteps(6).has_value());
}

TEST(GlassRules, AStrokeIsTestedAlongItAndOnBothSidesAtTheClearance) {
    // The stroke is 2 long and the rays reach 0.05 further, which gives 2.05. Which side ray comes
    // first is left open: only the distance of 0.07 and the opposite signs are fixed.
    const auto rays = ClearanceRays({0, 0}, {2, 0});
    EXPECT_EQ(rays[0].origin, glm::vec2(0, 0));
    EXPECT_NEAR(std::abs(rays[1].origin.y), 0.07f, 1e-6f);
    EXPECT_NEAR(rays[1].origin.y, -rays[2].origin.y, 1e-6f);
    for (const Ray2& ray : rays) {
        EXPECT_NEAR(ray.direction.x, 1.0f, 1e-6f);
        EXPECT_NEAR(ray.distance, 2.05f, 1e-6f);
    }
    const auto slanted = ClearanceRays({1, 1}, {2, 2});
    EXPECT_NEAR(glm::distance(slanted[1].origin, glm::vec2(1, 1)), 0.07f, 1e-6f);

    // The angle runs from the second point towards the first, so swapping the two turns it by half
    // a circle, from 45 to -135. The segment is 0.03 longer than the distance between the points.
    const SegmentPose up = SegmentPoseOf({1, 1}, {0, 0});
    EXPECT_NEAR(up.angleDegrees, 45.0f, 1e-4f);
    EXPECT_EQ(up.center, glm::vec2(0.5f, 0.5f));
    EXPECT_NEAR(up.scale.x, std::sqrt(2.0f) + 0.03f, 1e-5f);
    EXPECT_FLOAT_EQ(up.scale.y, 0.08f);
    EXPECT_NEAR(SegmentPoseOf({0, 0}, {1, 1}).angleDegrees, -135.0f, 1e-4f);
    EXPECT_NEAR(SegmentPoseOf({0, 0}, {1, 0}).angleDegrees, -180.0f, 1e-4f);
    EXPECT_NEAR(PenAngleDegrees(0), -30.0f, 1e-5f);
}

}  // namespace
}  // namespace glass
