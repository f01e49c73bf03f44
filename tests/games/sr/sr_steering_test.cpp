// Steering and the stored level in the game's scene: the same drag steers the same at any frame
// rate and while the game stands still, the game's buttons neither steer nor start the ball nor
// erase the store, a stored level below 1 plays as 1, and the spinning decorations hold still
// while the game waits.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "games/sr/sr_random_rotation.h"
#include "tests/games/sr/sr_fixture.h"

namespace sr::testing {
namespace {

// The steering after a drag of `pixels` over `frames` frames of `seconds` each, at time scale.
float SteeringAfter(double seconds, int frames, float pixels, float timeScale = 1.0f) {
    SRAlone game;
    EXPECT_TRUE(game.Open());
    platform::HeadlessRunner runner(game.world(), seconds);
    runner.RunFrame();
    game.world().time().timeScale = timeScale;
    engine::Input& input = game.world().input();
    glm::vec2 at(200.0f, 700.0f);
    input.PointerDown(0, at);
    runner.RunFrame();
    for (int i = 0; i < frames; ++i) {
        at.x += pixels / static_cast<float>(frames);
        input.PointerMove(0, at);
        runner.RunFrame();
    }
    input.PointerUp(0, at);
    runner.RunFrame();
    return SR_Controller::Instance()->currentRotationValue;
}

TEST(SrSteering, TheSameDragSteersTheSameAtAnyFrameRateAndWhileTheGameStandsStill) {
    // 120 pixels of 720 at 2.2 a screen width: 0.367, under the 9-a-second limit either way.
    const float at60 = SteeringAfter(1.0 / 60.0, 20, 120.0f);
    EXPECT_NEAR(at60, 2.2f * 120.0f / 720.0f, 1e-3f);
    EXPECT_NEAR(SteeringAfter(1.0 / 30.0, 10, 120.0f), at60, 1e-3f);
    EXPECT_NEAR(SteeringAfter(1.0 / 60.0, 20, 120.0f, 0.0f), at60, 1e-3f);
}

TEST(SrSteering, TheButtonsNeitherSteerNorStartTheBallNorEraseTheStore) {
    SRAlone game;
    ASSERT_TRUE(game.Start());
    SR_Controller& controller = game.game();
    // Every button of the game's screen, clicked: the store keeps what it holds.
    game.world().store().SetInt("HelixGame_CurrentLevel", 9);
    engine::Object* screen = game.world().Find("SRUI");
    ASSERT_NE(screen, nullptr);
    for (engine::Button* button : screen->GetComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject().name() == "Close") continue;
        button->onClick.Raise();
        game.runner().RunFrame();
    }
    EXPECT_EQ(game.world().store().GetInt("HelixGame_CurrentLevel"), 9);
    controller.CloseShops();
    controller.ResetGame();
    EXPECT_EQ(controller.state, State::S0_None);
    EXPECT_EQ(controller.currentRotationValue, 0.0f);
}

TEST(SrSteering, AStoredLevelBelowOnePlaysAsOne) {
    engine::LogCapture log;
    SRAlone game(kSeed, -3);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.game().currentLevel, 1);
    EXPECT_EQ(game.generator().levelConfig.roads.size(), 1u);
    EXPECT_TRUE(log.ContainsPart("SR_CurrentLevel: stored level -3 is outside"));
}

TEST(SrSteering, DecorationsSpinOnlyWhileTheBallRuns) {
    SRAlone game;
    ASSERT_TRUE(game.Start());
    // The road goes on being built while the game waits, its coin hoops with it.
    std::vector<SR_RandomRotation*> spinning;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            spinning = game.world().Find("SR3D")->GetComponentsInChildren<SR_RandomRotation>();
            return !spinning.empty();
        },
        120))
        << "the coins in their hoops spin";
    engine::Transform& coin = spinning.front()->transform();
    const glm::quat resting = coin.localRotation();
    game.runner().RunFrames(10);
    EXPECT_EQ(coin.localRotation(), resting) << "still while the game waits";
    game.TapToGo();
    game.runner().RunFrames(10);
    EXPECT_NE(coin.localRotation(), resting);
}

}  // namespace
}  // namespace sr::testing
