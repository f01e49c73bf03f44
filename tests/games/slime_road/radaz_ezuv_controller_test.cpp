// The controller in the game's scene, as the program opens it alone: what rings and the target
// pay, when adverts come, when the second chance is offered, the stored level, normal time after
// slow motion, steering that does not depend on the frame rate, and buttons that neither steer
// nor start the ball nor erase the store.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "games/slime_road/radaz_ezuv_target.h"
#include "games/slime_road/radaz_ezuv_tween_time_scale.h"
#include "tests/games/slime_road/radaz_ezuv_fixture.h"

namespace slime_road::testing {
namespace {

int Coins() {
    return core::WalletApi::Instance()->GetCurrency();
}

// Takes the next ring ahead, the ball right on it; what the wallet got for it.
int TakeNextRing(RadazEzuvAlone& game) {
    RadazEzuv_Part* part = game.RingPartAhead();
    if (!part) return -1;
    const int before = Coins();
    engine::Transform& chase = game.ball().targetPosition->transform();
    const glm::vec3 centre = part->ring->ringCenter->transform().position();
    chase.SetPosition(glm::vec3(centre.x, chase.position().y, chase.position().z));
    game.ball().NextPart(part);
    return Coins() - before;
}

TEST(RadazEzuvController, RingsPayTheLevelsBaseByTheStreakBeforeThem) {
    {
        RadazEzuvAlone game;
        ASSERT_TRUE(game.Start());
        game.TapToGo();
        // Streak 0, 1, 2 pay the first row (5.1 -> 5); the fourth ring, with three before it,
        // the second (x1.5 -> 7).
        std::vector<int> paid;
        for (int i = 0; i < 4; ++i) paid.push_back(TakeNextRing(game));
        EXPECT_EQ(paid, (std::vector<int>{5, 5, 5, 7}));
        EXPECT_EQ(game.game().currentScore(), 4);
    }
    RadazEzuvAlone hundred(kSeed, 100);
    ASSERT_TRUE(hundred.Start());
    hundred.TapToGo();
    EXPECT_EQ(TakeNextRing(hundred), 15) << "from level 100 the base stays 15";
}

TEST(RadazEzuvController, TheTargetPaysByHowNearTheCentreTheBallStrikes) {
    const struct {
        float aside;
        int money;
    } cases[] = {{0.02f, 100}, {0.1f, 50}, {0.2f, 25}, {0.33f, 10}};
    for (const auto& c : cases) {
        RadazEzuvAlone game;
        ASSERT_TRUE(game.Start());
        RadazEzuv_Target& target = *RadazEzuv_Target::Instance();
        target.tweenPos->SetEnabled(false);
        const glm::vec3 centre = target.centerPoint->transform().position();
        const int coins = Coins();
        const int crystals = core::CrystalApi::Instance()->GetCurrentValue();
        // The ball's collider meets the board's trigger as the ball reaches it.
        game.ball().transform().SetPosition(centre + glm::vec3(c.aside, 0.0f, -0.02f));
        game.game().state = State::S5_JumpInTarget;
        game.runner().RunFrames(2);
        EXPECT_EQ(game.game().state, State::S6_End) << "aside " << c.aside;
        EXPECT_EQ(Coins() - coins, c.money) << "aside " << c.aside;
        EXPECT_EQ(core::CrystalApi::Instance()->GetCurrentValue() - crystals, 1);
        EXPECT_EQ(game.world().store().GetInt(kLevelKey), 2);
        EXPECT_TRUE(target.blot->activeSelf()) << "the splat shows where it struck";
        EXPECT_NEAR(target.blot->transform().position().x, centre.x + c.aside, 1e-3f);
    }
}

// The ads of the scene opened alone, started, so that every interstitial asked for shows.
class RadazEzuvAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        game.runner().RunFrames(5);
    }
    size_t Shown() const {
        const auto& calls = game.scene.services.ads.calls();
        return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [](const auto& c) {
            return c.rfind("ShowInterstitial ", 0) == 0;
        }));
    }
    void CloseAd() {
        game.scene.services.ads.QueueShow(platform::AdShowOutcome::ClosedEarly);
        game.runner().RunFrames(5);
    }
    RadazEzuvAlone game;
};

TEST_F(RadazEzuvAdsTest, AnInterstitialFollowsAWinOfAnEvenLevelOrFromTheHundredthOn) {
    const struct {
        int levelPassed;
        bool advert;
    } table[] = {{1, false}, {2, true}, {3, false}, {99, false}, {100, true}, {101, true}};
    for (const auto& row : table) {
        RadazEzuv_Controller& controller = game.game();
        controller.currentLevel = row.levelPassed;
        controller.GameOver(true);
        ASSERT_EQ(controller.currentLevel, row.levelPassed + 1);
        const size_t before = Shown();
        controller.ResetGameAfterWin();
        EXPECT_EQ(Shown() - before, row.advert ? 1u : 0u) << "after level " << row.levelPassed;
        if (Shown() > before) CloseAd();
    }
}

TEST_F(RadazEzuvAdsTest, TheTenthRetryBringsAnInterstitialAndTheCountStartsOver) {
    RadazEzuv_Controller& controller = game.game();
    std::vector<size_t> shownAt;
    for (int retry = 1; retry <= 20; ++retry) {
        const size_t before = Shown();
        controller.FastGameOver();
        if (Shown() > before) {
            shownAt.push_back(static_cast<size_t>(retry));
            CloseAd();
        }
    }
    EXPECT_EQ(shownAt, (std::vector<size_t>{10, 20}));
}

TEST(RadazEzuvController, TheSecondChanceWaitsForFortyPercentAndComesOnce) {
    RadazEzuvAlone game(kSeed, 10);  // ten rings to take: 0.095 of the bar each
    ASSERT_TRUE(game.Start());
    game.TapToGo();
    RadazEzuv_Controller& controller = game.game();
    ASSERT_EQ(controller.scoreToEndLevel, 10);
    controller.SetCurrentScore(4);  // 0.38
    controller.GameOver(false);
    EXPECT_FALSE(controller.secondChanceWindow->activeSelf()) << "0.38 is not enough";
    EXPECT_EQ(controller.percentLabel->text, "38% Completed");
    controller.ResetGame();
    controller.SetCurrentScore(6);  // 0.57
    controller.GameOver(false);
    ASSERT_TRUE(controller.secondChanceWindow->activeSelf());
    // The video's reward: the ball goes on from where it stopped, after a tap.
    RadazEzuv_Part* part = game.ball().curPart.get();
    controller.ActivateSecondChance();
    EXPECT_EQ(controller.state, State::S0_None);
    EXPECT_FALSE(controller.gameOverWindowLose->activeSelf());
    EXPECT_FALSE(controller.buttonsContainer->activeSelf());
    EXPECT_TRUE(controller.tapToGoWindow->activeSelf());
    EXPECT_EQ(game.ball().curPart.get(), part);
    controller.GameOver(false);
    EXPECT_FALSE(controller.secondChanceWindow->activeSelf()) << "once an attempt";
}

TEST(RadazEzuvController, AStoredLevelBelowOnePlaysAsOne) {
    engine::LogCapture log;
    RadazEzuvAlone game(kSeed, -3);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(game.game().currentLevel, 1);
    EXPECT_EQ(game.game().scoreToEndLevel, 5);
    EXPECT_TRUE(log.ContainsPart("RadazEzuv_CurrentLevel: stored level -3 is outside"));
}

TEST(RadazEzuvController, LeavingOrRestartingInSlowMotionGivesNormalTimeBack) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    RadazEzuv_TweenTimeScale::Instance()->PlayTween(0.4f, 1.0f, 0.8f);
    game.runner().RunFrames(3);
    ASSERT_LT(game.world().time().timeScale, 1.0f);
    game.game().BtnReset();
    EXPECT_EQ(game.world().time().timeScale, 1.0f);
    RadazEzuv_TweenTimeScale::Instance()->PlayTween(0.4f, 1.0f, 0.8f);
    game.runner().RunFrames(3);
    game.game().BtnClose();
    game.runner().RunFrames(2);
    EXPECT_FALSE(game.world().scenes().GetSceneByName(kRadazEzuvScene));
    EXPECT_EQ(game.world().time().timeScale, 1.0f);
}

// The steering after a drag of `pixels` over `frames` frames of `seconds` each.
float SteeringAfter(double seconds, int frames, float pixels) {
    RadazEzuvAlone game;
    EXPECT_TRUE(game.Open());
    platform::HeadlessRunner runner(game.world(), seconds);
    runner.RunFrame();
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
    return RadazEzuv_Controller::Instance()->currentRotationValue;
}

TEST(RadazEzuvController, TheSameDragSteersTheSameAtAnyFrameRate) {
    const float at60 = SteeringAfter(1.0 / 60.0, 20, 120.0f);
    const float at30 = SteeringAfter(1.0 / 30.0, 10, 120.0f);
    EXPECT_GT(at60, 0.3f);
    EXPECT_NEAR(at30, at60, 1e-3f);
}

TEST(RadazEzuvController, TheButtonsNeitherSteerNorStartTheBallNorEraseTheStore) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Start());
    RadazEzuv_Controller& controller = game.game();
    engine::Input& input = game.world().input();
    // A press on the Balls button, dragged along it.
    input.PointerDown(0, glm::vec2(130.0f, 470.0f));
    game.runner().RunFrame();
    input.PointerMove(0, glm::vec2(200.0f, 470.0f));
    game.runner().RunFrame();
    input.PointerUp(0, glm::vec2(200.0f, 470.0f));
    game.runner().RunFrames(2);
    EXPECT_EQ(controller.state, State::S0_None);
    EXPECT_EQ(controller.currentRotationValue, 0.0f);
    controller.CloseShops();

    // Every button of the game's screen, clicked: the store keeps what it holds.
    game.world().store().SetInt("HelixGame_CurrentLevel", 9);
    engine::Object* screen = game.world().Find("RadazEzuvUI");
    ASSERT_NE(screen, nullptr);
    for (engine::Button* button : screen->GetComponentsInChildren<engine::Button>(true)) {
        if (button->gameObject().name() == "Close") continue;
        button->onClick.Raise();
        game.runner().RunFrame();
    }
    EXPECT_EQ(game.world().store().GetInt("HelixGame_CurrentLevel"), 9);
}

}  // namespace
}  // namespace slime_road::testing
