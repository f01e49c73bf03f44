// The maze opened from its games-menu button in the main scene as the program builds it: nothing
// of the play screen answers under it, a level is played, won and paid, and leaving gives the
// camera and the play screen back; a game left in the middle of a roll opens clean again.
#include <gtest/gtest.h>

#include "core/ads_api.h"
#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/render/camera.h"
#include "games/maze/amaze_ball.h"
#include "games/maze/amaze_level.h"
#include "games/maze/amaze_level_controller.h"
#include "games/maze/amaze_main_controller.h"
#include "games/maze/maze_content.h"
#include "games/maze/maze_solver.h"
#include "tests/games/common/play_screen_under_game.h"

namespace maze::testing {
namespace {

// The middle of the screen, on the board and on no button.
constexpr glm::vec2 kBoardPixel{360.0f, 640.0f};

class MazeOverPlayScreen : public games_testing::PlayScreenUnderGame {
protected:
    // From the play screen: back to the selection screen, its games list, the maze's button.
    void OpenGame() override {
        if (screen->isStarted) Tap(PixelOf(screen->screenUi.front()->Find("BtnBack")));
        ASSERT_TRUE(main.OpenGamesList());
        Tap(PixelOf(world.Find("Amaze_BtnGame")));
        // The scene loads at the end of a frame and the game opens in its first run after.
        for (int f = 0; f < 5; ++f) {
            game = Amaze_MainController::Instance();
            if (game && game->isOpen()) break;
            Frame();
        }
        ASSERT_NE(game, nullptr) << "the games-menu button opened no maze";
        ASSERT_TRUE(game->isOpen());
        ASSERT_TRUE(game->isStart);
    }
    void CloseGame() override {
        ASSERT_NE(game, nullptr);
        Press("Close");
        Frame();
        EXPECT_EQ(world.scenes().GetSceneByName(kMazeScene), nullptr) << "the scene is unloaded";
        EXPECT_EQ(Amaze_MainController::Instance(), nullptr);
        EXPECT_TRUE(mainCamera->gameObject().activeSelf());
        game = nullptr;
    }
    // Nothing is won while the play screen's table runs, so the maze pays nothing.
    int CoinsPaidByTheGame() const override { return 0; }
    // Closing goes back to the games list; the slime opens again from the selection screen.
    void BackToPlayScreen() override {
        ASSERT_TRUE(main.OpenPlayScreen());
        for (int f = 0; f < 5; ++f) Frame();
    }

    // A tap on a button of the maze's screen, where the UI lays it out now (a window shown since
    // the last touch is laid out by the hit test, whose frame must pass before the tap).
    void Press(const char* name) {
        engine::UIRouter::Of(world).HitTest(kBoardPixel);
        Frame();
        const engine::Object* ui = world.Find("Maze UI");
        ASSERT_NE(ui, nullptr);
        Tap(PixelOf(ui->Find(name)));
    }

    // One roll as a finger swipes it on the board, and the frames until the ball stops.
    void Roll(Vec2 dir) {
        const glm::vec2 move(static_cast<float>(dir.x) * 40.0f, -static_cast<float>(dir.y) * 40.0f);
        world.input().PointerDown(0, kBoardPixel);
        Frame();
        world.input().PointerMove(0, kBoardPixel + move);
        Frame();
        world.input().PointerUp(0, kBoardPixel + move);
        Frame();
        for (int f = 0; f < 300 && game->ball->isMoving(); ++f) Frame();
    }

    size_t RewardedShown() const {
        size_t shown = 0;
        for (const std::string& call : main.services.ads.calls()) {
            shown += call.starts_with("ShowRewardedAd") ? 1 : 0;
        }
        return shown;
    }

    Amaze_MainController* game = nullptr;
};

TEST_F(MazeOverPlayScreen, NothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack) {
    ExpectNothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack();
}

TEST_F(MazeOverPlayScreen, ALevelIsPlayedWonPaidAndLeft) {
    core::WalletApi* wallet = core::WalletApi::Instance();
    core::CrystalApi* crystals = core::CrystalApi::Instance();
    ASSERT_NE(wallet, nullptr);
    ASSERT_NE(crystals, nullptr);
    OpenGame();
    EXPECT_FALSE(mainCamera->gameObject().activeSelf()) << "the main camera is put away";
    EXPECT_TRUE(screen->IsSuspended());
    Amaze_Level& level = *game->levelController->level;
    const Solution solution = SolveByRolls(level.grid(), level.start());
    ASSERT_TRUE(solution.solved);
    for (Vec2 dir : solution.rolls) Roll(dir);
    ASSERT_TRUE(game->isWon());
    EXPECT_EQ(world.store().GetInt(minigame::KindsOf(minigame::MiniGameId::Amaze).levelKey), 2);

    const int coins = wallet->GetCurrency();
    const int gems = crystals->GetCurrentValue();
    const float seconds = game->gameTimer;
    Press("Continue");
    EXPECT_EQ(wallet->GetCurrency() - coins, CoinsForTime(seconds));
    EXPECT_EQ(crystals->GetCurrentValue() - gems, 1);
    EXPECT_EQ(game->levelController->playedLevel(), 2);

    CloseGame();
    EXPECT_FALSE(screen->IsSuspended());
}

TEST_F(MazeOverPlayScreen, LeftInTheMiddleOfARollItOpensCleanAgain) {
    OpenGame();
    const Vec2 start = game->ball->ballPos;
    world.input().PointerDown(0, kBoardPixel);
    Frame();
    world.input().PointerMove(0, kBoardPixel + glm::vec2(0.0f, -40.0f));
    Frame();
    world.input().PointerUp(0, kBoardPixel + glm::vec2(0.0f, -40.0f));
    Frame();
    ASSERT_TRUE(game->ball->isMoving()) << "level 1 rolls down from its start";
    CloseGame();

    OpenGame();
    EXPECT_FALSE(game->ball->isMoving());
    EXPECT_EQ(game->ball->ballPos, start);
    EXPECT_EQ(game->levelController->level->countFloor, game->ball->maxCountFloor - 1)
        << "only the start cell is painted";
    EXPECT_LE(game->gameTimer, 1.5f / 60.0f) << "the timer starts again";
    CloseGame();
}

TEST_F(MazeOverPlayScreen, AClosedSkipVideoKeepsTheLevelAndAWatchedOneSkipsIt) {
    OpenGame();
    for (int f = 0; f < 30; ++f) Frame();
    ASSERT_TRUE(core::AdMobApi::Instance()->IsRewardedVideoAvailable());
    main.services.ads.QueueShow(platform::AdShowOutcome::ClosedEarly);
    Press("BtnSkipLevel");
    for (int f = 0; f < 30; ++f) Frame();
    EXPECT_EQ(RewardedShown(), 1u);
    EXPECT_FALSE(game->isWon());
    EXPECT_TRUE(game->isStart) << "play goes on";

    main.services.ads.QueueShow(platform::AdShowOutcome::Completed);
    // After a video the button waits behind its loading indicator until the next one is ready.
    const engine::Object* skip = world.Find("BtnSkipLevel");
    for (int f = 0; f < 300 && !(skip && skip->activeInHierarchy()); ++f) {
        Frame();
        skip = world.Find("BtnSkipLevel");
    }
    Press("BtnSkipLevel");
    for (int f = 0; f < 30; ++f) Frame();
    EXPECT_EQ(RewardedShown(), 2u);
    EXPECT_TRUE(game->isWon());
    EXPECT_EQ(world.store().GetInt(minigame::KindsOf(minigame::MiniGameId::Amaze).levelKey), 2);
    CloseGame();
}

}  // namespace
}  // namespace maze::testing
