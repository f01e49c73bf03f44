// The ball: how long a bounce takes, the camera's fixed pitch over a banked road, and the faults
// it must not have: progress kept when a ring ends a floating section, an old charge never
// throwing a new ball, a road that runs out ending the attempt, the chase point and the camera's
// anchor never going with a part.
#include <gtest/gtest.h>

#include <cmath>

#include "core/wallet_api.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/tweens.h"
#include "games/slime_road/radaz_ezuv_ring.h"
#include "games/slime_road/radaz_ezuv_target.h"
#include "games/slime_road/radaz_ezuv_tween_time_scale.h"
#include "tests/games/slime_road/radaz_ezuv_fixture.h"

namespace slime_road::testing {
namespace {

// Frames from the start of a bounce (progress 0) to its landing.
int FramesOfABounce(RadazEzuvAlone& game) {
    RadazEzuv_Ball& ball = game.ball();
    ball.jumpProgress = 0;
    float last = 0;
    for (int frame = 1; frame <= 200; ++frame) {
        game.runner().RunFrame();
        if (ball.jumpProgress < last) return frame;
        last = ball.jumpProgress;
    }
    return -1;
}

TEST(RadazEzuvBall, ABounceLastsFourTenthsOfASecondOnTheRoadAndAboutFiveNinthsOnARamp) {
    {
        RadazEzuvAlone game;
        ASSERT_TRUE(game.Start());
        game.TapToGo();
        // The ball starts on segment 2: no segment restarts the bounce for 0.75 s.
        EXPECT_NEAR(FramesOfABounce(game), 24, 1) << "0.4 s at 60 frames a second";
    }
    // One game is open at a time: the first has gone with its world.
    RadazEzuvAlone onRamp;
    ASSERT_TRUE(onRamp.Start());
    onRamp.TapToGo();
    RadazEzuv_Part& ramp = *onRamp.generator().lists.parts.back();
    onRamp.ball().NextPart(&ramp);
    // Slowed, so the ramp's end (and the charge) does not come first.
    ramp.partSpeedProgress = 0.2f;
    EXPECT_NEAR(FramesOfABounce(onRamp), 33, 1) << "1 / 1.8 s";
}

TEST(RadazEzuvBall, TheCameraLooksDownAtSeventeenDegreesOverABankedRoad) {
    // A seed whose third segment is banked, so the camera starts rolled with it.
    for (uint64_t seed = 1; seed < 40; ++seed) {
        RadazEzuvAlone game(seed);
        ASSERT_TRUE(game.Start());
        RadazEzuv_Ball& ball = game.ball();
        const float roll = ball.curPart->transform().eulerAngles().z;
        const float banked = roll > 180.0f ? 360.0f - roll : roll;
        if (banked < 1.5f) continue;
        const engine::Transform& camera = ball.ballCamera->transform();
        EXPECT_NEAR(camera.eulerAngles().x, 17.0f, 1e-3f);
        const float cameraRoll = camera.eulerAngles().z;
        EXPECT_GT(std::min(cameraRoll, 360.0f - cameraRoll), 1.0f) << "it starts with the bank";
        game.TapToGo();
        for (int i = 0; i < 120; ++i) {
            game.runner().RunFrame();
            ASSERT_NEAR(camera.eulerAngles().x, 17.0f, 1e-3f) << "frame " << i;
        }
        return;
    }
    FAIL() << "no seed banks the start of its road";
}

TEST(RadazEzuvBall, ARingEndingAFloatingSectionKeepsTheBallsProgressAtOne) {
    RadazEzuvAlone game(kSeed, 4);
    ASSERT_TRUE(game.Start());
    RadazEzuv_Controller& controller = game.game();
    RadazEzuv_RoadGenerator& generator = game.generator();
    controller.ChangeState(State::S3_Fly);
    generator.Generate(RadazEzuv_RoadGenerator_Type::FlyParts,
                       game.ball().transform().position() + glm::vec3(0, 2, 0));
    RadazEzuv_Part* pad = generator.lists.parts[4].get();
    ASSERT_TRUE(pad->ring);
    // Far beside the ring: a miss, which ends the section on this pad.
    pad->ring->ringCenter->transform().SetLocalPosition(glm::vec3(5.0f, 0.27f, 0.0f));
    game.ball().NextPart(pad);
    EXPECT_EQ(pad->type, RadazEzuv_Part_Type::EndFly);
    EXPECT_FLOAT_EQ(game.ball().curPartProgress, 1.0f) << "not overwritten by the step";
    game.runner().RunFrame();
    EXPECT_EQ(controller.state, State::S1_Jumping) << "a road was built to land on";
    ASSERT_TRUE(game.ball().curPart);
    EXPECT_EQ(game.ball().curPart->type, RadazEzuv_Part_Type::StartJump);
}

TEST(RadazEzuvBall, ARestartDuringARampsChargeLeavesTheNewBallAlone) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    game.TapToGo();
    RadazEzuv_Ball& ball = game.ball();
    RadazEzuv_Part& ramp = *game.generator().lists.parts.back();
    ball.NextPart(&ramp);
    ball.curPartProgress = 1.0f;
    game.runner().RunFrame();
    ASSERT_TRUE(ball.isCharging());
    ASSERT_TRUE(ball.tweenScaleSuperJump->enabled());
    game.game().ResetGame();
    EXPECT_FALSE(ball.isCharging());
    EXPECT_FALSE(ball.tweenScaleSuperJump->enabled());
    EXPECT_EQ(ball.tweenScaleSuperJump->transform().localScale(), glm::vec3(1.0f));
    RadazEzuv_Part* start = ball.curPart.get();
    // Whatever ends the old charge now does nothing.
    ball.TweenSuperJumpEnd();
    EXPECT_EQ(ball.curPart, start);
    EXPECT_EQ(game.game().state, State::S0_None);
    game.runner().RunFrames(60);
    EXPECT_EQ(ball.curPart, start) << "the new ball waits for its tap";
}

TEST(RadazEzuvBall, ARoadThatRunsOutEndsTheAttemptWithoutAnOffer) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    game.TapToGo();
    engine::LogCapture log;
    game.generator().lists.parts.clear();
    game.ball().NextPart(nullptr);
    EXPECT_TRUE(log.ContainsPart("no part to go on to"));
    EXPECT_EQ(game.game().state, State::S6_End);
    EXPECT_TRUE(game.game().gameOverWindowLose->activeSelf());
    EXPECT_FALSE(game.game().secondChanceWindow->activeSelf());
}

TEST(RadazEzuvBall, ThePartsThatGoLeaveTheChasePointAndTheAnchor) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    RadazEzuv_Ball& ball = game.ball();
    ASSERT_EQ(ball.targetPosition->parent(), &ball.curPart->gameObject());
    ball.targetPosition2->SetParent(&ball.curPart->gameObject(), true);
    const glm::vec3 at = ball.targetPosition->transform().position();
    game.generator().DestroyAllParts(true);
    game.runner().RunFrames(2);
    ASSERT_TRUE(ball.targetPosition);
    ASSERT_TRUE(ball.targetPosition2);
    EXPECT_EQ(ball.targetPosition->parent(), ball.home.get());
    EXPECT_EQ(ball.targetPosition->transform().position(), at);
}

TEST(RadazEzuvBall, AMissedTargetIsCaughtBehindItOrAfterThreeSeconds) {
    for (bool byTime : {false, true}) {
        RadazEzuvAlone game;
        ASSERT_TRUE(game.Start());
        game.TapToGo();
        RadazEzuv_Controller& controller = game.game();
        RadazEzuv_Ball& ball = game.ball();
        RadazEzuv_Part& ramp = *game.generator().lists.parts.back();
        ball.NextPart(&ramp);
        // Thrown far to the side (past the board) or straight down (never reaching anything).
        ball.jit_vec = byTime ? glm::vec3(0.0f, -3.0f, 0.0f) : glm::vec3(3.0f, 0.8f, 1.5f);
        ball.targetPosition->transform().SetPosition(ball.transform().position());
        ramp.EndPart();
        ball.NextPart(nullptr);
        ASSERT_EQ(controller.state, State::S5_JumpInTarget);
        const int wallet = core::WalletApi::Instance()->GetCurrency();
        const bool ended =
            game.runner().RunUntil([&] { return controller.state == State::S6_End; }, 60 * 4);
        ASSERT_TRUE(ended) << (byTime ? "the time limit" : "the backstop");
        EXPECT_TRUE(controller.gameOverWindowWin->activeSelf()) << "a throw always wins";
        EXPECT_EQ(controller.currentLevel, 2);
        EXPECT_EQ(core::WalletApi::Instance()->GetCurrency() - wallet, 10)
            << "the last row of the target";
        EXPECT_FALSE(RadazEzuv_Target::Instance()->blot->activeSelf()) << "no splat on the board";
    }
}

}  // namespace
}  // namespace slime_road::testing
