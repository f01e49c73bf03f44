// The controller in the game's scene, as the program opens it alone: what each ring does by its
// kind and colour (the pay, the hidden hoop, the loss, the streak, the new colour of ball, sky and
// cubes, the hop), rings passed after a loss change nothing, the second chance from a tenth of
// the bar, the authored configurations, and the glow that runs on real time.
#include <gtest/gtest.h>

#include "core/wallet_api.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/tweens.h"
#include "games/sr/sr_color_settings.h"
#include "games/sr/sr_material_emission.h"
#include "tests/games/sr/sr_fixture.h"

namespace sr::testing {
namespace {

using Color = SR_RoadGenerator_Colors;

int Coins() {
    return core::WalletApi::Instance()->GetCurrency();
}

// The first ring on the road ahead, made the given kind and colour.
SR_Ring* RingAhead(SRAlone& game, SR_Ring_Type type, Color color) {
    for (const auto& part : game.generator().parts()) {
        if (!part || part->rings.empty() || !part->rings.front()) continue;
        SR_Ring* ring = part->rings.front().get();
        ring->ringType = type;
        ring->color = color;
        ring->Init();
        return ring;
    }
    return nullptr;
}

TEST(SrController, EachRingByItsKindAndTheBallsColour) {
    const struct Case {
        SR_Ring_Type type;
        Color ring;
        bool immortal;
        int coins;  // level 1 pays 5.1 -> 5 at the first streak row
        bool hidden;
        bool lost;
        Color ballAfter;
        bool hop;
    } cases[] = {
        {SR_Ring_Type::Coin, Color::Color_02, false, 5, true, false, Color::Color_01, false},
        {SR_Ring_Type::Selector, Color::Color_02, false, 0, false, false, Color::Color_02, true},
        {SR_Ring_Type::Selector, Color::Color_01, false, 0, false, false, Color::Color_01, true},
        {SR_Ring_Type::Ball, Color::Color_01, false, 5, true, false, Color::Color_01, false},
        {SR_Ring_Type::Ball, Color::Color_02, false, 0, false, true, Color::Color_01, false},
        {SR_Ring_Type::Ball, Color::Color_02, true, 0, false, false, Color::Color_01, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << static_cast<int>(c.type) << " colour "
                     << static_cast<int>(c.ring) << " immortal " << c.immortal);
        SRAlone game;
        ASSERT_TRUE(game.Start());
        game.TapToGo();
        SR_Controller& controller = game.game();
        controller.is_Debug_ImmortalBall = c.immortal;
        controller.currentStreak = 4;
        SR_Ring* ring = RingAhead(game, c.type, c.ring);
        ASSERT_NE(ring, nullptr);
        const int before = Coins();
        ring->Take();
        // Four rings in a row before it: the 1.5 row for a paid ring (5.1 x 1.5 = 7.65 -> 7).
        EXPECT_EQ(Coins() - before, c.coins == 0 ? 0 : 7);
        EXPECT_EQ(!ring->takeObjects->activeSelf(), c.hidden);
        EXPECT_EQ(controller.state == State::S6_End, c.lost);
        // A mismatch starts the streak over at 0, then counts the ring: 1.
        const bool mismatch = c.type == SR_Ring_Type::Ball && c.ring != Color::Color_01;
        EXPECT_EQ(controller.currentStreak, mismatch ? 1 : 5);
        SR_Ball& ball = game.ball();
        EXPECT_EQ(ball.color, c.ballAfter);
        EXPECT_EQ(ball.hopRunning(), c.hop);
        const auto index = static_cast<size_t>(c.ballAfter);
        EXPECT_EQ(ball.ballCamera->backgroundColor, ball.cameraColors[index]) << "the sky";
        const SR_ColorSettings& colors = *SR_ColorSettings::Instance();
        EXPECT_EQ(colors.cubesMaterial->GetColor(engine::Material::kColor),
                  colors.cubesColors[index]);
        EXPECT_EQ(ball.mr->sharedMaterial(), game.generator().GetMaterialColor(c.ballAfter));
    }
}

TEST(SrController, RingsPassedAfterTheLossChangeNothing) {
    SRAlone game;
    ASSERT_TRUE(game.Start());
    game.TapToGo();
    SR_Controller& controller = game.game();
    controller.GameOver(false);
    ASSERT_EQ(controller.state, State::S6_End);
    const int before = Coins();
    const int streak = controller.currentStreak;
    for (const auto type : {SR_Ring_Type::Coin, SR_Ring_Type::Ball, SR_Ring_Type::Selector}) {
        SR_Ring* ring = RingAhead(game, type, Color::Color_02);
        ring->Take();
        EXPECT_TRUE(ring->takeObjects->activeSelf());
    }
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(controller.currentStreak, streak);
    EXPECT_EQ(game.ball().color, Color::Color_01);
}

TEST(SrController, TheSecondChanceFromATenthOfTheBarOnceAnAttempt) {
    SRAlone game;
    ASSERT_TRUE(game.Start());
    game.TapToGo();
    SR_Controller& controller = game.game();
    ASSERT_EQ(controller.scoreToEndLevel, 80);
    controller.SetCurrentScore(7);  // 0.0875
    controller.GameOver(false);
    EXPECT_FALSE(controller.secondChanceWindow->activeSelf()) << "below a tenth";
    controller.ResetGame();
    controller.SetCurrentScore(8);  // 0.1
    controller.GameOver(false);
    ASSERT_TRUE(controller.secondChanceWindow->activeSelf());
    // The video's reward: the ball waits for a tap on its part, whose rings are gone.
    SR_Part* part = game.ball().curPart.get();
    ASSERT_NE(part, nullptr);
    controller.ActivateSecondChance();
    EXPECT_EQ(controller.state, State::S0_None);
    EXPECT_TRUE(controller.tapToGoWindow->activeSelf());
    for (const auto& ring : part->rings) EXPECT_FALSE(ring->gameObject().activeSelf());
    controller.GameOver(false);
    EXPECT_FALSE(controller.secondChanceWindow->activeSelf()) << "once an attempt";
}

TEST(SrController, AuthoredConfigurationsByTheStoredNumberTheFirstForOneOutOfRange) {
    const struct {
        int stored;
        int played;
        bool logged;
    } cases[] = {{0, 0, false}, {1, 1, false}, {9, 0, true}, {-2, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::LogCapture log;
        SRAlone game;
        game.world().store().SetInt(kConfigKey, c.stored);
        ASSERT_TRUE(game.Open());
        SR_Controller& controller = game.game();
        controller.isGenerateConfig = false;
        ASSERT_GE(controller.configs.size(), 2u);
        game.runner().RunFrame();
        const SlimeConfig& played = controller.configs[static_cast<size_t>(c.played)];
        EXPECT_EQ(controller.scoreToEndLevel, TotalPlatforms(played));
        EXPECT_EQ(game.generator().levelConfig.roads.size(), played.roads.size());
        EXPECT_EQ(log.ContainsPart("is not one of the"), c.logged);
    }
}

TEST(SrController, TheGlowPulsesOnRealTimeWhileTheGameStandsStill) {
    SRAlone game;
    ASSERT_TRUE(game.Start());
    SR_MaterialEmission& glow = *SR_MaterialEmission::Instance();
    ASSERT_FALSE(glow.materials.empty());
    game.world().time().timeScale = 0;
    const glm::vec4 full = glow.startColor.front();
    // Down from 1 at speed 0.8 a second: 0.6 after half a second, to 0.5 and back up after 1 s.
    game.runner().RunFrames(30);
    EXPECT_NEAR(glow.value, 1.0f - 0.8f * 0.5f, 0.02f);
    EXPECT_NEAR(glow.materials.front()->GetColor(kEmissionColor).r, full.r * glow.value, 1e-4f);
    game.runner().RunFrames(30);
    EXPECT_TRUE(glow.isUp);
    EXPECT_NEAR(glow.value, 0.5f + 0.8f * (1.0f - 0.625f), 0.03f);
}

}  // namespace
}  // namespace sr::testing
