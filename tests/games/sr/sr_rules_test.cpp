// SR's rules worked by hand: the roads of a level, the platforms of a built configuration, the
// path and its redraws, the cubes and the camera rail, the rings a platform spawns, what a taken
// ring does, the build's timing, the offers and the ball's sounds.
#include "games/sr/sr_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

namespace sr {
namespace {

using Color = SR_RoadGenerator_Colors;
using Cond = SR_RoadGenerator_RingsCondition;

// The flags and moveSpeed not passed here keep their defaults, so a test that needs them sets them
// on the result. Leaving out colours gives an empty list, which suits a platform whose condition
// opens no lane.
SlimeConfig::Platform Platform(SR_Ring_Type type, Cond cond, std::vector<Color> colors = {}) {
    SlimeConfig::Platform p;
    p.ringType = type;
    p.ringsCondition = cond;
    p.colors = std::move(colors);
    return p;
}

// Preset i: ten platforms, each RC_111 with colours (i, i, i) so a fragment shows its preset.
std::vector<SR_RoadGenerator_RoadsFragmentsPresets> Presets(int count) {
    std::vector<SR_RoadGenerator_RoadsFragmentsPresets> presets;
    for (int i = 0; i < count; ++i) {
        // The remainder keeps the cast inside the first three colours: presets 0, 1 and 2 show 0,
        // 1 and 2, and preset 3 would look like preset 0 again.
        const auto c = static_cast<Color>(i % 3);
        presets.push_back({std::vector<SlimeConfig::Platform>(
            10, Platform(SR_Ring_Type::Ball, Cond::RC_111, {c, c, c}))});
    }
    return presets;
}

TEST(SrRoadCount, FollowsTheLevelNotThePreviousCount) {
    engine::RandomStream random(1);
    // The pairs sit on both sides of each change and fit level / 15 + 1 in whole numbers: 14 gives
    // 0 + 1, 15 gives 1 + 1, 104 gives 6 + 1. A level below zero still gets one road.
    for (const auto& [level, roads] :
         {std::pair{-5, 1}, {1, 1}, {3, 1}, {4, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 3}, {104, 7}}) {
        EXPECT_EQ(RoadCount(level, random), roads) << "level " << level;
    }
    // Past 104: 8 to 10, whatever came before (a count left at 67 would once have grown on).
    for (int level : {105, 500, 1000, 105, 1}) {
        // The stream is shared by all the calls, so above 104 the exact number depends on the
        // draws before it and just the range can be checked. Level 1 comes last to show that a
        // large count leaves nothing behind.
        const int roads = RoadCount(level, random);
        if (level == 1) {
            EXPECT_EQ(roads, 1);
        } else {
            EXPECT_GE(roads, 8);
            EXPECT_LE(roads, 10);
        }
    }
}

TEST(SrGenerateConfig, EightyPlatformsAlternatingPresetAndEmptyFirstFragmentFromPresetZero) {
    auto presets = Presets(3);
    const SlimeConfig::Platform empty = Platform(SR_Ring_Type::Ball, Cond::RC_000);
    // Which preset fills a fragment depends on the draw, so the layout is checked over twenty
    // seeds rather than for one lucky order.
    for (uint64_t seed = 0; seed < 20; ++seed) {
        engine::RandomStream random(seed);
        // Level 20 gives 20 / 15 + 1 = 2 roads, hence 2 * 80 = 160 platforms below.
        const SlimeConfig config = GenerateConfig(20, presets, empty, 5, random);
        ASSERT_EQ(config.roads.size(), 2u);
        EXPECT_EQ(config.speedEarth, 5);
        EXPECT_EQ(TotalPlatforms(config), 160);
        for (const auto& road : config.roads) {
            ASSERT_EQ(road.platforms.size(), 80u);
            for (size_t i = 0; i < 80; ++i) {
                // Even places hold a preset's platform and odd places the empty one, so the ten
                // platforms of a preset spread over twenty places of the road.
                EXPECT_EQ(road.platforms[i].ringsCondition, i % 2 ? Cond::RC_000 : Cond::RC_111)
                    << "platform " << i;
            }
            // The first fragment is places 0 to 19. The step of 2 passes over the empty platforms,
            // whose colour list has no element 0 to read.
            for (size_t i = 0; i < 20; i += 2) {
                EXPECT_EQ(road.platforms[i].colors[0], Color::Color_01) << "fragment 0 is preset 0";
            }
        }
    }
}

// GenerateConfig writes the drawn colours into the presets it is given. That is why the test reads
// the expected colours back from its own presets after the call instead of before it.
TEST(SrGenerateConfig, RecolouringChangesThePresetAndEveryUseShowsItsLastColours) {
    auto presets = Presets(1);
    // The two flags differ by one letter and act differently: isRandomColors draws a rotation of
    // the three colours across the lanes, isRandomColor draws one colour for all three lanes.
    presets[0].platformsPreset[0].isRandomColors = true;
    presets[0].platformsPreset[1].isRandomColor = true;
    engine::RandomStream random(7);
    const SlimeConfig config =
        GenerateConfig(1, presets, Platform(SR_Ring_Type::Ball, Cond::RC_000), 5, random);
    // One preset: all four fragments use it, so all four show the colours drawn last.
    const auto& finalRotation = presets[0].platformsPreset[0].colors;
    const auto& finalSame = presets[0].platformsPreset[1].colors;
    ASSERT_EQ(finalRotation.size(), 3u);
    // The lanes follow the first one round the circle of three: if it drew 2, the next are (2 + 1)
    // % 3 = 0 and (2 + 2) % 3 = 1.
    EXPECT_EQ(finalRotation[1], static_cast<Color>((static_cast<int>(finalRotation[0]) + 1) % 3));
    EXPECT_EQ(finalRotation[2], static_cast<Color>((static_cast<int>(finalRotation[0]) + 2) % 3));
    EXPECT_EQ(finalSame, std::vector<Color>(3, finalSame[0]));
    for (int j = 0; j < 4; ++j) {
        // A fragment starts every 20 places and its preset platforms lie two apart, so platform 0
        // of the preset is at j * 20 and platform 1 at j * 20 + 2; for the last fragment these are
        // 60 and 62.
        EXPECT_EQ(config.roads[0].platforms[static_cast<size_t>(j * 20)].colors, finalRotation);
        EXPECT_EQ(config.roads[0].platforms[static_cast<size_t>(j * 20 + 2)].colors, finalSame);
    }
}

// With three configurations the valid indices are 0 to 2. An index equal to the count is already
// outside, and a negative one must not reach the list either.
TEST(SrGenerateConfig, AStoredConfigurationOutsideTheListPlaysTheFirst) {
    EXPECT_EQ(ConfigIndex(2, 3), 2);
    EXPECT_EQ(ConfigIndex(3, 3), 0);
    EXPECT_EQ(ConfigIndex(-1, 3), 0);
}

TEST(SrRingsConditions, TheNamesSpellTheLanes) {
    EXPECT_EQ(SettingsFromName("RC_000").bools, (std::vector<bool>{false, false, false}));
    const auto move = SettingsFromName("RC_0100_Move");
    // The digits are read from left to right, one lane each, and the suffix sets isMove without
    // adding a lane.
    EXPECT_EQ(move.bools, (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(move.isMove);
    EXPECT_EQ(GetCountRings(SettingsFromName("RC_1011")), 3);
    // The odd count does no harm to the rings, since RC_0000 opens no lane and so picks no offset
    // from either list.
    EXPECT_EQ(GetMaxCountRings(Cond::RC_0000), 3) << "RC_0000 counts as three lanes";
    EXPECT_EQ(GetMaxCountRings(Cond::RC_0001), 4);
    EXPECT_EQ(GetMaxCountRings(Cond::RC_100_Move), 3);
}

TEST(SrSpawnRings, LanesColoursAndSlides) {
    std::vector<SR_RoadGenerator_RingsCondition_Settings> settings;
    // The settings must stay in the order of kRingsConditionNames, because a condition is looked
    // up by its number, as the road test does with ringscondition_settings.
    for (const char* name : kRingsConditionNames) settings.push_back(SettingsFromName(name));
    // Both sets of lanes are 0.3 apart and centred on zero, so a four-lane row has no ring in the
    // middle.
    const std::vector<float> o3{-0.3f, 0.0f, 0.3f}, o4{-0.45f, -0.15f, 0.15f, 0.45f};
    // The colours run backwards, so a ring coloured by its lane number instead of from the
    // platform's list would be caught.
    const std::vector<Color> four{Color::Color_04, Color::Color_03, Color::Color_02,
                                  Color::Color_01};
    struct Case {
        Cond cond;
        std::vector<float> xs;
        std::vector<Color> colors;
        bool move;
    };
    // RC_0001 tells lane from ring: its single ring is the first in the plan, yet takes offset
    // 0.45 and Color_01 from index 3. RC_111 leaves the fourth colour unused.
    const std::vector<Case> cases{
        {Cond::RC_000, {}, {}, false},
        {Cond::RC_111,
         {-0.3f, 0.0f, 0.3f},
         {Color::Color_04, Color::Color_03, Color::Color_02},
         false},
        {Cond::RC_100_Move, {-0.3f}, {Color::Color_04}, true},
        {Cond::RC_0000, {}, {}, false},
        {Cond::RC_0001, {0.45f}, {Color::Color_01}, false},
        {Cond::RC_1111, {-0.45f, -0.15f, 0.15f, 0.45f}, four, false},
    };
    for (const Case& c : cases) {
        SlimeConfig::Platform p = Platform(SR_Ring_Type::Selector, c.cond, four);
        // The speed is set for all the cases, so the still ones prove that a condition without the
        // move suffix drops it to zero.
        p.moveSpeed = 0.7f;
        const RingsPlan plan = SpawnRings(p, settings, o3, o4);
        // A wrong count must stop the test here, because the loop below indexes the plan by the
        // expected number of rings.
        ASSERT_EQ(plan.rings.size(), c.xs.size()) << static_cast<int>(c.cond);
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_FLOAT_EQ(plan.rings[i].x, c.xs[i]);
            EXPECT_EQ(plan.rings[i].color, c.colors[i]);
            EXPECT_EQ(plan.rings[i].type, SR_Ring_Type::Selector);
        }
        EXPECT_EQ(plan.isMoveRing, c.move);
        EXPECT_FLOAT_EQ(plan.speedMoveRing, c.move ? 0.7f : 0.0f);
    }
    SlimeConfig::Platform backwards = Platform(SR_Ring_Type::Coin, Cond::RC_010_Move, four);
    // The sign of the speed chooses the side and is then removed: -0.4 becomes a speed of 0.4 with
    // moveDirRight set.
    backwards.moveSpeed = -0.4f;
    const RingsPlan plan = SpawnRings(backwards, settings, o3, o4);
    EXPECT_FLOAT_EQ(plan.speedMoveRing, 0.4f);
    EXPECT_TRUE(plan.moveDirRight);
    // Nothing on segments 0 to 4 or on the ramp of an 80-segment road.
    for (int k : {0, 4, 79}) EXPECT_FALSE(SegmentCarriesRings(k, 80)) << k;
    // These are the first and last segments that may carry rings: 5 comes just after the bare
    // start and 78 just before the ramp at 79.
    for (int k : {5, 78}) EXPECT_TRUE(SegmentCarriesRings(k, 80)) << k;
}

TEST(SrMoveRing, SwingsBetweenMinusOneAndOne) {
    float value = 0.9f;
    bool right = true;
    MoveRing(value, right, 0.5f, 0.4f);  // 0.9 + 0.2 passes 1: held, turned
    // The 0.1 beyond the end is dropped, not reflected; a true bounce would have given 0.9.
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(right);
    // Now turned, the value goes down by 0.5 * 1.0 from 1 to 0.5 and the direction stays as it is.
    MoveRing(value, right, 0.5f, 1.0f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

TEST(SrPath, OverManyWorldsStraightThenRedrawnAtMultiplesOfThePeriodClampedAndBent) {
    // The bend rises one unit for every five forward; the last seven steps lean towards this
    // direction.
    const glm::vec3 bend = glm::normalize(glm::vec3(0.0f, 0.5f, 2.5f));
    for (uint64_t seed = 0; seed < 200; ++seed) {
        engine::RandomStream random(seed);
        const std::vector<glm::vec3> path = PlanPath(80, random);
        ASSERT_EQ(path.size(), 80u);
        for (int i = 0; i < 25; ++i) {
            EXPECT_EQ(path[static_cast<size_t>(i)], glm::vec3(0.0f, 0.0f, 0.2f)) << i;
        }
        // Replay the draws by hand: r, s, then the period, at each multiple of the period.
        engine::RandomStream replay(seed);
        // The replay has to make the same draws in the same order from the same seed. One draw
        // more, fewer or swapped in PlanPath would shift all the later values.
        glm::vec3 step(0.0f, 0.0f, 0.2f);
        float r = 0, s = 0;
        int a = 25;
        // Step 0 is taken as it is, and steps 73 to 79 follow another rule, checked in the loop
        // after this one.
        for (int i = 1; i < 73; ++i) {
            // The new period is tested against i itself, not against the steps since the last
            // draw. A period of 22 drawn at step 25 next fires at 44, not 47, while 26 fires again
            // one step later.
            if (i % a == 0) {
                r = replay.Range(-0.016f, 0.016f);
                s = replay.Range(-0.014f, 0.014f);
                // With whole numbers Range leaves out its upper bound, so the period is 20 to 29.
                a = replay.Range(20, 30);
                EXPECT_GE(a, 20);
                EXPECT_LT(a, 30);
            }
            // The draw is added again at each step, so the road curves instead of turning once.
            // With r near 0.016 and s near 0, a straight step meets the 0.08 clamp at about the
            // sixth addition.
            step += glm::vec3(r, s, 0.0f);
            step.x = std::clamp(step.x, -0.08f, 0.08f);
            step.y = std::clamp(step.y, -0.077f, 0.077f);
            // Rescaling after the clamp keeps the segments 0.2 apart whatever the slope. In the
            // other order a clamped step would come out shorter than 0.2.
            step = glm::normalize(step) * 0.2f;
            const glm::vec3 got = path[static_cast<size_t>(i)];
            // Each step builds on the one before, so after a first mismatch the rest would fail
            // too; the assert stops there and names the seed and step.
            ASSERT_NEAR(glm::length(got - step), 0.0f, 1e-5f) << "seed " << seed << " step " << i;
        }
        // Each direction moves 0.3 of the way to the bend from the direction before it, so after
        // seven steps roughly 0.7 to the seventh power, about 8%, of the old one remains. Just
        // directions are compared, not lengths.
        for (int i = 73; i < 80; ++i) {
            const glm::vec3 want = glm::normalize(
                glm::mix(glm::normalize(path[static_cast<size_t>(i - 1)]), bend, 0.3f));
            EXPECT_NEAR(glm::length(glm::normalize(path[static_cast<size_t>(i)]) - want), 0.0f,
                        1e-5f);
        }
    }
}

// A cube takes the point reached before its step is added, so the first stands exactly on the
// start. With steps of 0.2 the others follow 5 apart, at z = 5, 10 and 15.
TEST(SrCubes, StandBeforeEveryTwentyFifthStep) {
    const std::vector<glm::vec3> steps(80, glm::vec3(0.0f, 0.0f, 0.2f));
    const std::vector<glm::vec3> points = CubePoints(glm::vec3(1.0f, 0.0f, 0.0f), steps);
    ASSERT_EQ(points.size(), 4u);  // i = 0, 25, 50, 75
    for (size_t j = 0; j < 4; ++j) {
        EXPECT_NEAR(points[j].z, 0.2f * 25.0f * static_cast<float>(j), 1e-4f);
        EXPECT_EQ(points[j].x, 1.0f);
    }
}

TEST(SrCameraRail, PointsPerSegment) {
    const glm::vec3 p(1.0f, 2.0f, 3.0f);
    // The first segment of a road adds a point 0.2 behind itself, 3.0 - 0.2 = 2.8, after its own
    // point, so a rail is not sorted by depth.
    EXPECT_EQ(RailPointsFor(0, 80, p, false),
              (std::vector<glm::vec3>{p, glm::vec3(1.0f, 2.0f, 2.8f)}));
    EXPECT_EQ(RailPointsFor(40, 80, p, false), (std::vector<glm::vec3>{p}));
    // The end of a road that is not the last gets one more point a full unit ahead, which carries
    // the rail on towards the next road.
    EXPECT_EQ(RailPointsFor(79, 80, p, false), (std::vector<glm::vec3>{p, glm::vec3(1, 2, 4)}));
    // The last road has no successor, so its end gets ten points, the tenth 1.8 ahead: nine gaps
    // of 0.2.
    const auto last = RailPointsFor(79, 80, p, true);
    ASSERT_EQ(last.size(), 10u);
    EXPECT_NEAR(last[9].z, 3.0f + 1.8f, 1e-5f);
}

TEST(SrCameraRail, LooksUpBeforeBetweenOnPastAndOnShortRails) {
    // The first two points share x and y and the third moves in both, so the results show which
    // pair of points was used.
    const std::vector<glm::vec3> rail{{0, 1, 0}, {0, 1, 1}, {2, 3, 2}};
    // Between 1 and 2 at a quarter.
    EXPECT_EQ(GetCameraPosition(rail, {0, 0, 1.25f}), glm::vec3(0.5f, 1.5f, 1.25f));
    // Before the first: the first two points' line, unclamped.
    EXPECT_EQ(GetCameraPosition(rail, {0, 0, -1}), glm::vec3(0, 1, -1));
    // On a point: its z is not below, so the segment before it ends there.
    EXPECT_EQ(GetCameraPosition(rail, {0, 0, 1}), glm::vec3(0, 1, 1));
    // Past the last: held there, not swept to the origin.
    EXPECT_EQ(GetCameraPosition(rail, {0, 0, 5}), glm::vec3(2, 3, 2));
    // A single point has no line to follow and is returned whatever the depth; an empty rail gives
    // back the position asked for.
    EXPECT_EQ(GetCameraPosition(std::vector<glm::vec3>{{4, 4, 4}}, {0, 0, 0}), glm::vec3(4, 4, 4));
    EXPECT_EQ(GetCameraPosition({}, {7, 8, 9}), glm::vec3(7, 8, 9));
    // A road's start steps back: the point a step back comes after the start point.
    const std::vector<glm::vec3> start{{0, 0, 1}, {0, 0, 0.8f}, {0, 0, 1.2f}};
    // The depths go 1, 0.8, 1.2, so a search that relies on rising z, such as a binary one, would
    // not hold here.
    EXPECT_EQ(GetCameraPosition(start, {0, 0, 1.0f}), glm::vec3(0, 0, 1.0f));
    // Before two points at one depth: the first, not a division by zero.
    const std::vector<glm::vec3> flat{{0, 0, 1}, {1, 0, 1}};
    EXPECT_EQ(GetCameraPosition(flat, {0, 0, 0}), glm::vec3(0, 0, 1));
}

TEST(SrRoadBuild, TenAtOnceThenOneEveryThreeHundredthsFromTheThirdFrame) {
    RoadBuild build;
    // Start returns the number to build at once; the caller has to place these, as Advance reports
    // just the later ones.
    EXPECT_EQ(build.Start(80), 10);
    EXPECT_TRUE(build.isGeneratingNow());
    EXPECT_EQ(build.Advance(0.01f), 0);
    EXPECT_EQ(build.Advance(0.01f), 0);
    // From the third frame: 0.01 a frame, a segment every third frame.
    int built = 10, frames = 0;
    while (built < 80) {
        built += build.Advance(0.01f);
        ++frames;
        // The bound turns a build that stops making progress into a failure instead of an endless
        // loop.
        ASSERT_LT(frames, 1000);
    }
    // Three frames of 0.01 make one step of 0.03, so 70 segments take 210 frames. The exact count
    // also shows that rounding does not build up into an extra frame.
    EXPECT_EQ(frames, 70 * 3);
    EXPECT_TRUE(build.isGeneratingNow());
    // 0.05 after the last: five more frames.
    for (int i = 0; i < 4; ++i) build.Advance(0.01f);
    EXPECT_TRUE(build.isGeneratingNow());
    build.Advance(0.01f);
    EXPECT_FALSE(build.isGeneratingNow());
    EXPECT_TRUE(build.TakeFinished());
    // The end is reported once and cleared by being read, so a road cannot be counted twice.
    EXPECT_FALSE(build.TakeFinished());
}

TEST(SrRoadBuild, ASlowFrameBuildsEveryStepThatPassed) {
    RoadBuild build;
    build.Start(80);
    // The two waiting frames count as frames, not as time: although they last 0.67 s together,
    // they add no steps to the third.
    build.Advance(1.0f / 3);
    build.Advance(1.0f / 3);
    EXPECT_EQ(build.Advance(1.0f / 3), 11);  // 0.333 / 0.03
    EXPECT_EQ(build.built(), 21);
    // A stopped build yields no segments however much time passes, and it does not report itself
    // finished, so an abandoned road is not counted.
    build.Stop();
    EXPECT_FALSE(build.isGeneratingNow());
    EXPECT_EQ(build.Advance(1.0f), 0);
    EXPECT_FALSE(build.TakeFinished());
}

TEST(SrRoadBuild, TheNextRoadWaitsForTheBuildAndStartsAJumpOn) {
    const glm::vec3 end(0, 0, 10);
    EXPECT_FALSE(NeedNextRoad(true, end, end, 10, 1, 3)) << "still building, ball at the end";
    // The limit is compared with the squared distance: 3 away gives 9, inside 10, while 3.2 away
    // gives 10.24 and is too far.
    EXPECT_TRUE(NeedNextRoad(false, {0, 0, 7}, end, 10, 1, 3));  // 9 < 10
    EXPECT_FALSE(NeedNextRoad(false, {0, 0, 6.8f}, end, 10, 1, 3));
    EXPECT_FALSE(NeedNextRoad(false, end, end, 10, 3, 3)) << "all built";
    EXPECT_EQ(NextRoadStart(end, {0, 0.2f, 2}), glm::vec3(0, 0.2f, 12));
    // The first number is the roads finished before this one, so with one of two finished the road
    // now starting is the last.
    EXPECT_TRUE(IsLastBasicRoad(0, 1));
    EXPECT_FALSE(IsLastBasicRoad(0, 2));
    EXPECT_TRUE(IsLastBasicRoad(1, 2));
}

TEST(SrRingTake, KindByColourByImmortal) {
    // A row applies from its streak upwards, so a streak of 3 reaches the second row and its
    // factor of 2.
    const std::vector<SR_Streak> streaks{{0, "", 1.0f}, {3, "Nice", 2.0f}};
    const Color red = Color::Color_01, blue = Color::Color_02;
    struct Case {
        SR_Ring_Type type;
        Color ring;
        bool immortal;
        int coins;
        bool hide, over, recolour;
        int streak, ms;
        RingSound sound;
    };
    // Level 10: base 10 / 10 + 5 = 6 coins; streak 3 doubles it.
    const std::vector<Case> cases{
        {SR_Ring_Type::Coin, blue, false, 12, true, false, false, 4, 35, RingSound::Coin},
        {SR_Ring_Type::Selector, blue, false, 0, false, false, true, 4, 60, RingSound::Selector},
        {SR_Ring_Type::Ball, red, false, 12, true, false, false, 4, 35, RingSound::Ball},
        {SR_Ring_Type::Ball, blue, false, 0, false, true, false, 1, 35, RingSound::Ball},
        {SR_Ring_Type::Ball, blue, true, 0, false, false, false, 1, 35, RingSound::Ball},
    };
    for (const Case& c : cases) {
        const RingTakeResult r = RingTake(c.type, c.ring, red, c.immortal, 10, 3, streaks);
        const std::string what = std::to_string(static_cast<int>(c.type)) + "/" +
                                 std::to_string(static_cast<int>(c.ring)) + "/" +
                                 std::to_string(c.immortal);
        EXPECT_EQ(r.coins, c.coins) << what;
        EXPECT_EQ(r.hide, c.hide) << what;
        EXPECT_EQ(r.gameOver, c.over) << what;
        EXPECT_EQ(r.recolour, c.recolour) << what;
        EXPECT_EQ(r.burst, c.type == SR_Ring_Type::Ball) << what;
        EXPECT_EQ(r.streak, c.streak) << what;
        EXPECT_EQ(r.vibrateMs, c.ms) << what;
        EXPECT_EQ(r.sound, c.sound) << what;
    }
    // Level 1 at streak 0: 5.1 truncated.
    EXPECT_EQ(RingTake(SR_Ring_Type::Coin, red, red, false, 1, 0, streaks).coins, 5);
}

TEST(SrOffers, SecondChanceFromATenthProgressWholeAndInterstitials) {
    EXPECT_FALSE(MayOfferSecondChance(false, true, 0.099f));
    EXPECT_TRUE(MayOfferSecondChance(false, true, 0.1f));
    EXPECT_FALSE(MayOfferSecondChance(true, true, 0.5f));
    // The division must be made in floats; whole numbers would give 0 until the road was complete.
    EXPECT_FLOAT_EQ(Progress(40, 80), 0.5f);
    EXPECT_FLOAT_EQ(Progress(80, 80), 1.0f);
    EXPECT_TRUE(IsInterstitialAfterWin(2));
    EXPECT_FALSE(IsInterstitialAfterWin(3));
    EXPECT_TRUE(IsInterstitialAfterWin(101));
    // The themes repeat with the levels counted from one: level 6 of four themes gives (6 - 1) % 4
    // = 1. Level 0 would give -1 by the same sum in C++, so it is held at 0.
    EXPECT_EQ(ThemeIndexForLevel(1, 4), 0);
    EXPECT_EQ(ThemeIndexForLevel(6, 4), 1);
    EXPECT_EQ(ThemeIndexForLevel(0, 4), 0);
}

TEST(SrBallSounds, RollingSoundAndTrailTruthTable) {
    using T = SR_Part_Type;
    for (bool part : {false, true}) {
        for (State s : {State::S0_None, State::S1_Jumping, State::S4_JumpToNext}) {
            for (T t : {T::Basic, T::JumpToNext}) {
                for (bool hop : {false, true}) {
                    // The trail and the sound share this condition, but a hop silences the sound
                    // and leaves the trail drawn.
                    const bool rolling = part && s == State::S1_Jumping && t == T::Basic;
                    EXPECT_EQ(TrailDrawn(part, s, t), rolling);
                    EXPECT_EQ(RollingSoundPlays(part, s, t, hop), rolling && !hop);
                }
            }
        }
    }
}

}  // namespace
}  // namespace sr
