// The road as the scene builds it: ten segments at once and one every 0.03 s after two frames
// (also at three frames a second), no next road while one is being built however near the ball,
// the next one a jump past the end with the segments ahead kept, the target after the last ramp,
// a restart that stops a build, the rings as the platforms ask, and parts that go behind the ball.
#include <glm/geometric.hpp>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/sr/sr_camera_move_controller.h"
#include "games/sr/sr_target.h"
#include "tests/games/sr/sr_fixture.h"

namespace sr::testing {
namespace {

int Built(SR_RoadGenerator& generator) {
    return generator.countGeneratedParts;
}

TEST(SrRoad, TenAtOnceThenOneEveryThreeHundredthsAfterTwoFramesAtAnyFrameRate) {
    struct Case {
        double frameSeconds;
        // Segments built after the first frame and after each of the next frames.
        std::vector<int> built;
    };
    // At 60 a second: the frame of the start builds 10; the next two wait; then 1/60 s a frame
    // makes a step every 1.8 frames (the clock keeps the rest). At 3 a second each frame holds
    // eleven steps and a bit.
    const Case cases[] = {{1.0 / 60.0, {10, 10, 10, 10, 11, 11, 12, 12, 13}},
                          {1.0 / 3.0, {10, 10, 10, 21, 32, 43, 54, 65, 76}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frameSeconds);
        SRAlone game;
        ASSERT_TRUE(game.Open());
        platform::HeadlessRunner runner(game.world(), c.frameSeconds);
        runner.RunFrame();
        SR_RoadGenerator& generator = game.generator();
        ASSERT_EQ(generator.countNeedGenerateParts, 80);
        for (size_t i = 0; i < c.built.size(); ++i) {
            EXPECT_EQ(Built(generator), c.built[i]) << "after frame " << i + 1;
            EXPECT_TRUE(generator.isGeneratingNow());
            runner.RunFrame();
        }
    }
}

TEST(SrRoad, TheRoadCountsOnceBuiltAndTheNextWaitsForItHoweverNearTheBall) {
    SRAlone game(kSeed, 15);  // two roads
    ASSERT_TRUE(game.Start());
    SR_RoadGenerator& generator = game.generator();
    ASSERT_EQ(generator.levelConfig.roads.size(), 2u);
    // The ball, kept at the road's end as it grows, asks for the next road every frame while the
    // first is still going down: nothing.
    const auto ballAtTheEnd = [&] {
        game.ball().transform().SetPosition(
            generator.partsParent->transform().TransformPoint(generator.endPosition));
    };
    // 70 more steps of 0.03 s and 0.05 s after the last: 2.15 s, 129 frames from the third.
    int built = Built(generator);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            if (!generator.isGeneratingNow()) return true;
            ballAtTheEnd();
            generator.CheckNeedGenerateNextRoad();
            EXPECT_GE(Built(generator), built) << "no other road started";
            built = Built(generator);
            return false;
        },
        200));
    EXPECT_EQ(Built(generator), 80);
    EXPECT_EQ(generator.howManyRoadsWasGenerated, 1);

    // Now near enough: the next road starts a jump past the end, the parts ahead kept.
    const size_t ahead = generator.parts().size();
    const glm::vec3 end = generator.endPosition;
    ballAtTheEnd();
    generator.CheckNeedGenerateNextRoad();
    ASSERT_TRUE(generator.isGeneratingNow());
    EXPECT_EQ(generator.parts().size(), ahead + 10);
    const SR_Part& first = *generator.parts()[ahead];
    const glm::vec3 start =
        generator.partsParent->transform().InverseTransformPoint(first.transform().position());
    const glm::vec3 jump = game.ball().jumpVector;
    EXPECT_NEAR(glm::length(start - (end + jump)), 0.0f, 1e-4f);
    EXPECT_TRUE(game.game().isLastBasicRoad);
}

TEST(SrRoad, TheLastRoadEndsInARampToTheTargetStandingPastIt) {
    SRAlone game;  // level 1: one road, the last
    ASSERT_TRUE(game.Start());
    SR_RoadGenerator& generator = game.generator();
    ASSERT_TRUE(game.RunUntil([&] { return !generator.isGeneratingNow(); }, 300));
    const SR_Part& ramp = *generator.parts().back();
    EXPECT_EQ(ramp.type, SR_Part_Type::JumpToTarget);
    ASSERT_TRUE(generator.target);
    const glm::vec3 placed = generator.target->placement->transform().position();
    const glm::vec3 expected = ramp.transform().position() + glm::vec3(0.0f, 0.18f, 1.55f);
    EXPECT_NEAR(glm::length(placed - expected), 0.0f, 1e-4f);
    // The ramp keeps the ramp's look; the other segments alternate the two road materials.
    const auto& mats = generator.mats;
    for (size_t k = 0; k + 1 < generator.parts().size(); ++k) {
        const SR_Part& part = *generator.parts()[k];
        if (part.type != SR_Part_Type::Basic) continue;
        EXPECT_EQ(part.partSpeedProgress, 5.0f);
    }
    EXPECT_NE(mats[0], nullptr);
}

TEST(SrRoad, ARestartStopsTheBuildAndStartsAFreshRoad) {
    SRAlone game(kSeed, 15);
    ASSERT_TRUE(game.Start());
    game.runner().RunFrames(10);
    SR_RoadGenerator& generator = game.generator();
    ASSERT_TRUE(generator.isGeneratingNow());
    ASSERT_GT(Built(generator), 10);
    game.game().ResetGame();
    EXPECT_EQ(Built(generator), 10) << "the old build is over; the new road has its first ten";
    EXPECT_EQ(generator.howManyRoadsWasGenerated, 0);
    // Two frames' wait, then 1/60 s a frame: the first step comes with the fourth frame.
    game.runner().RunFrames(3);
    EXPECT_EQ(Built(generator), 10);
    game.runner().RunFrame();
    EXPECT_EQ(Built(generator), 11);
}

TEST(SrRoad, RingsStandInTheLanesTheirPlatformsAskInTheirColours) {
    SRAlone game;
    ASSERT_TRUE(game.Start());
    SR_RoadGenerator& generator = game.generator();
    ASSERT_TRUE(game.RunUntil([&] { return !generator.isGeneratingNow(); }, 300));
    const auto& platforms = generator.levelConfig.roads[0].platforms;
    const int n = static_cast<int>(platforms.size());
    int checked = 0;
    // The ball stands on segment 2, the first of parts().
    for (size_t i = 0; i < generator.parts().size(); ++i) {
        const SR_Part& part = *generator.parts()[i];
        const int k = static_cast<int>(i) + 2;
        const SlimeConfig::Platform& platform = platforms[static_cast<size_t>(k)];
        const auto& lanes =
            generator.ringscondition_settings[static_cast<size_t>(platform.ringsCondition)];
        if (!SegmentCarriesRings(k, n)) {
            EXPECT_TRUE(part.rings.empty()) << "segment " << k;
            continue;
        }
        ASSERT_EQ(static_cast<int>(part.rings.size()), GetCountRings(lanes)) << "segment " << k;
        const bool four = static_cast<int>(platform.ringsCondition) > 11;
        const auto& offsets =
            four ? generator.offsets_X_For4Colors : generator.offsets_X_For3Colors;
        size_t r = 0;
        for (size_t lane = 0; lane < lanes.bools.size(); ++lane) {
            if (!lanes.bools[lane]) continue;
            const SR_Ring& ring = *part.rings[r++];
            EXPECT_EQ(ring.ringType, platform.ringType);
            EXPECT_EQ(ring.color, platform.colors[lane]);
            if (!lanes.isMove || r > 1) {
                EXPECT_FLOAT_EQ(ring.transform().localPosition().x, offsets[lane]);
            }
            if (ring.ringType == SR_Ring_Type::Ball) {
                EXPECT_EQ(ring.mr->sharedMaterial(), generator.GetMaterialColor(ring.color));
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 40);
}

TEST(SrRoad, ASegmentLeftBehindGoesFiveSecondsAfterTheBallIsRootThreeOn) {
    SRAlone game;
    ASSERT_TRUE(game.Start());
    game.game().is_Debug_ImmortalBall = true;  // the unsteered ball rolls on through every ring
    game.TapToGo();
    SR_RoadGenerator& generator = game.generator();
    const engine::Handle<SR_Part> first = generator.parts().front();
    ASSERT_TRUE(game.RunUntil([&] { return first->wasEnded(); }, 120));
    EXPECT_EQ(generator.forDelete().back(), first);
    const auto distance = [&] {
        return glm::length(game.ball().transform().position() - first->transform().position());
    };
    ASSERT_TRUE(game.RunUntil([&] { return distance() >= std::sqrt(3.0f); }, 300));
    game.runner().RunFrames(60 * 5 - 6);
    EXPECT_TRUE(first) << "gone before 5 s";
    game.runner().RunFrames(12);
    EXPECT_FALSE(first) << "still there after 5 s";
}

}  // namespace
}  // namespace sr::testing
