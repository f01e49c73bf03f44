// The ball in the game's scene: a model change shows the ball's colour at once (a stored model
// no longer on sale falls back to the first, coloured too), the jump between roads lasts
// 1 / (1.1 jumpSpeed) and lands on the next road's first segment rolling again, a restart in
// mid-jump or mid-hop starts from the ground, and the throw leaves the ramp behind.
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/tweens.h"
#include "tests/games/sr/sr_fixture.h"

namespace sr::testing {
namespace {

TEST(SrBall, AModelShowsTheBallsColourAndAModelNoLongerOnSaleFallsBackToTheFirst) {
    const struct {
        int stored;
        int shown;
    } cases[] = {{1, 1}, {2, 2}, {7, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::LogCapture log;
        SRAlone game;
        game.world().store().SetInt(SR_Ball::kModelKey, c.stored);
        ASSERT_TRUE(game.Start());
        SR_Ball& ball = game.ball();
        ASSERT_EQ(ball.models.size(), 3u);
        for (size_t i = 0; i < ball.models.size(); ++i) {
            EXPECT_EQ(ball.models[i]->activeSelf(), static_cast<int>(i) == c.shown);
        }
        ASSERT_TRUE(ball.mr);
        EXPECT_EQ(ball.mr.get(),
                  ball.models[static_cast<size_t>(c.shown)]->GetComponent<engine::MeshRenderer>());
        const auto red = game.generator().GetMaterialColor(SR_RoadGenerator_Colors::Color_01);
        EXPECT_EQ(ball.mr->sharedMaterial(), red) << "the first colour from the start";
        EXPECT_EQ(log.ContainsPart("_index >= models.Length"), c.shown != c.stored);

        // Recoloured, then a new model from the shop: it wears the new colour, not its own.
        game.game().ChangeColorBall(SR_RoadGenerator_Colors::Color_03);
        ball.ChangeModel((c.shown + 1) % 3);
        const auto green = game.generator().GetMaterialColor(SR_RoadGenerator_Colors::Color_03);
        EXPECT_EQ(ball.color, SR_RoadGenerator_Colors::Color_03);
        EXPECT_EQ(ball.mr->sharedMaterial(), green);
        EXPECT_EQ(game.world().store().GetInt(SR_Ball::kModelKey), (c.shown + 1) % 3);
    }
}

// Runs the immortal ball of level 15 (two roads) to the ramp between them.
void RollToTheJump(SRAlone& game) {
    game.game().is_Debug_ImmortalBall = true;
    game.TapToGo();
    ASSERT_TRUE(game.RunUntil([&] { return game.game().state == State::S4_JumpToNext; }, 60 * 25));
}

TEST(SrBall, TheJumpLastsItsTimeAndLandsOnTheNextRoadRollingAgain) {
    SRAlone game(kSeed, 15);
    ASSERT_TRUE(game.Start());
    RollToTheJump(game);
    SR_RoadGenerator& generator = game.generator();
    ASSERT_GE(generator.parts().size(), 2u);
    const SR_Part* ramp = game.ball().curPart.get();
    ASSERT_EQ(ramp->type, SR_Part_Type::JumpToNext);
    const SR_Part* landing = generator.parts()[1].get();
    // 1 / (1.1 · 1.25) s = 43.6 frames of 1/60 s: the 44th lands.
    int frames = 0;
    while (game.game().state == State::S4_JumpToNext && frames < 100) {
        game.runner().RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, static_cast<int>(std::ceil(60.0f / (1.1f * game.ball().jumpSpeed))));
    EXPECT_EQ(game.game().state, State::S1_Jumping);
    EXPECT_EQ(game.ball().curPart.get(), landing);
    EXPECT_EQ(game.ball().targetPosition->parent(), &landing->gameObject());
    EXPECT_EQ(game.ball().jumpProgress, 0.0f);
}

TEST(SrBall, ARestartInMidJumpAndMidHopStartsFromTheGround) {
    SRAlone game(kSeed, 15);
    ASSERT_TRUE(game.Start());
    RollToTheJump(game);
    game.runner().RunFrames(20);
    SR_Ball& ball = game.ball();
    ASSERT_GT(ball.jumpProgress, 0.3f);
    ball.tweenPosition_miniJump->Restart();
    game.runner().RunFrames(5);
    ASSERT_TRUE(ball.hopRunning());
    game.game().BtnReset();
    EXPECT_EQ(ball.jumpProgress, 0.0f);
    EXPECT_FALSE(ball.hopRunning());
    EXPECT_EQ(ball.tweenPosition_miniJump->transform().localPosition(),
              ball.tweenPosition_miniJump->from);
    EXPECT_EQ(game.game().state, State::S0_None);
}

TEST(SrBall, TheThrowLeavesTheRampBehindAndEveryThrowEnds) {
    SRAlone game;  // level 1: one road, to the target
    ASSERT_TRUE(game.Start());
    game.game().is_Debug_ImmortalBall = true;
    game.TapToGo();
    SR_Controller& controller = game.game();
    ASSERT_TRUE(game.RunUntil([&] { return controller.state == State::S5_JumpInTarget; }, 60 * 25));
    SR_Ball& ball = game.ball();
    EXPECT_EQ(ball.targetPosition->parent(), ball.home.get()) << "off the ramp";
    // The ramp goes while the ball flies: the chase point stays.
    game.world().Destroy(&ball.curPart->gameObject());
    game.runner().RunFrame();
    ASSERT_TRUE(ball.targetPosition);
    ASSERT_TRUE(game.RunUntil([&] { return controller.state == State::S6_End; }, 60 * 4));
    EXPECT_EQ(game.world().store().GetInt(kLevelKey), 2) << "a throw at the target is a win";
}

}  // namespace
}  // namespace sr::testing
