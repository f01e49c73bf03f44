// A tiny game through the whole frame, in the main scene as the program builds it: its button
// loads it over the main scene once however often it is tapped, it plays, wins, pays, stores its
// level and offers its second chance, and its close control gives everything back as it was.
#include <gtest/gtest.h>

#include <string>

#include "core/ads_api.h"
#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "economy/achievements/time_counter.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "games/common/mini_game_reward.h"
#include "games/common/mini_game_windows.h"
#include "platform/headless/scripted_ad_sdk.h"
#include "tests/games/common/fake_game.h"
#include "tests/games/common/play_screen_under_game.h"

namespace games_testing {
namespace {

// Each test here plays the fake game through `game`, which is set when the scene has loaded and is
// null again after CloseGame(). The attempts are driven by calling the controller directly, while
// opening and closing go through real taps on the main scene.
class MiniGameFrame : public PlayScreenUnderGame {
protected:
    // The base goes first: it builds the main scene the button is added to, and it sets the
    // `deformer` and `screen` that Frame() reads.
    void SetUp() override {
        PlayScreenUnderGame::SetUp();
        RegisterFakeGame(world);
        ASSERT_NE(AddFakeGameButton(world), nullptr);
        Frame();
    }
    // Tap() already runs three frames and this adds a fourth, so the scene is looked up only after
    // the load. A failed ASSERT returns from this method alone, so the shared table checks
    // HasFatalFailure() after calling it.
    void OpenGame() override {
        Tap(kFakeGameButton);
        Frame();  // the load runs in the background for a frame
        game = FindGame();
        ASSERT_NE(game, nullptr) << "the button loaded no game";
        ASSERT_TRUE(game->isOpen());
    }
    // Taps the close control where the UI lays it out now. The controller goes with its scene, so
    // the pointer is dropped at once and a second close without an open fails on the first line.
    void CloseGame() override {
        ASSERT_NE(game, nullptr);
        Tap(PixelOf(game->screenUi->Find("Close")));
        EXPECT_EQ(world.scenes().GetSceneByName(kFakeScene), nullptr);
        game = nullptr;
    }
    // The shared table never wins an attempt, so a coin counted there can only have come from the
    // play screen.
    int CoinsPaidByTheGame() const override { return 0; }

    // Null while the scene is not loaded, and also when the controller object or its component is
    // missing from it.
    FakeGame* FindGame() const {
        engine::Scene* scene = world.scenes().GetSceneByName(kFakeScene);
        engine::Object* controller = scene ? scene->Find("FakeGame") : nullptr;
        return controller ? controller->GetComponent<FakeGame>() : nullptr;
    }
    int Coins() const { return core::WalletApi::Instance()->GetCurrency(); }
    int Crystals() const { return core::CrystalApi::Instance()->GetCurrentValue(); }
    core::TimeCounterType PlayTime() const { return economy::TimeCounter::Instance()->type; }
    // Counts over the whole log of advert calls, so callers take the difference between two
    // readings. The space ending the prefix keeps out a call whose name merely begins the same
    // way.
    size_t Interstitials() const {
        size_t n = 0;
        for (const std::string& call : main.services.ads.calls()) {
            n += call.starts_with("ShowInterstitial ");
        }
        return n;
    }

    FakeGame* game = nullptr;
};

TEST_F(MiniGameFrame, TheFakeGameOpensWinsPaysStoresItsLevelAndClosesLeavingNothingBehind) {
    // Stored before the game opens, since opening reads it. The numbers below follow from it: a
    // win at level 3 pays 3 x 10 = 30 coins and stores level 4.
    world.store().SetInt(kFakeKinds.levelKey, 3);
    const size_t scenesBefore = world.scenes().sceneCount();
    const float stepBefore = world.time().fixedDeltaTime;
    ASSERT_EQ(PlayTime(), core::TimeCounterType::InSlimeGame);
    // As over a play screen that stands still.
    world.time().timeScale = 0;

    // Three taps while the first load runs and the game opens: one game.
    world.input().PointerDown(0, kFakeGameButton);
    // A second finger on the same button: both are released before the same frame, so two presses
    // compete for one load.
    world.input().PointerDown(1, kFakeGameButton);
    Frame();
    world.input().PointerUp(0, kFakeGameButton);
    world.input().PointerUp(1, kFakeGameButton);
    Frame();
    Tap(kFakeGameButton);
    Tap(kFakeGameButton);
    EXPECT_EQ(world.scenes().sceneCount(), scenesBefore + 1);
    game = FindGame();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->isOpen());
    EXPECT_EQ(minigame::MiniGame::OpenGame(), game);

    EXPECT_EQ(game->currentLevel, 3);
    EXPECT_FALSE(mainCamera->gameObject().activeSelf()) << "the game has its own camera";
    EXPECT_TRUE(screen->IsSuspended());
    EXPECT_EQ(PlayTime(), core::TimeCounterType::InAmazeGame);
    // The scale was 0 before the opening, so 1 shows that the game does not inherit a standing
    // clock.
    EXPECT_EQ(world.time().timeScale, 1.0f);
    // Leaves a changed physics step and time scale behind, so that the checks after CloseGame()
    // have something to find undone.
    game->SlowDown();
    EXPECT_EQ(world.time().fixedDeltaTime, kFakeFixedStep);
    // Opening alone reports the level reached, before anything is won.
    EXPECT_EQ(world.store().GetFloat("achieve_level_Amaze_LevelReached"), 3.0f);

    const int coins = Coins(), crystals = Crystals();
    game->Win();
    EXPECT_EQ(Coins(), coins + 30);
    EXPECT_EQ(Crystals(), crystals + 1);
    EXPECT_EQ(world.store().GetInt(kFakeKinds.levelKey), 4) << "stored at once";
    EXPECT_TRUE(game->gameOverWindowWin->activeSelf());
    // The label names the level just passed, although the store already holds the next one.
    EXPECT_EQ(game->winLabel->text, "Level  3  Passed");
    Frame();
    const auto rewards = game->rewardsParent->GetComponentsInChildren<minigame::MiniGameReward>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards.front()->rewardLabel->text, "+ 30");
    // Two seconds at 60 frames a second.
    for (int f = 0; f < 120; ++f) Frame();
    EXPECT_TRUE(game->rewardsParent->GetComponentsInChildren<minigame::MiniGameReward>().empty())
        << "the label floats away and goes";

    game->BtnNextLevel();
    EXPECT_EQ(game->currentLevel, 4);
    EXPECT_FALSE(game->gameOverWindowWin->activeSelf());

    CloseGame();
    EXPECT_EQ(minigame::MiniGame::OpenGame(), nullptr);
    EXPECT_TRUE(mainCamera->gameObject().activeSelf());
    EXPECT_EQ(mainCamera, engine::Camera::main());
    EXPECT_FALSE(screen->IsSuspended());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(world.time().fixedDeltaTime, stepBefore);
    EXPECT_EQ(PlayTime(), core::TimeCounterType::InSlimeGame) << "the play screen counts again";
    EXPECT_EQ(world.scenes().sceneCount(), scenesBefore);

    OpenGame();
    EXPECT_EQ(game->currentLevel, 4) << "the stored level is where the next visit starts";
}

TEST_F(MiniGameFrame, AStoredLevelOutsideTheRangeIsPlayedAsTheNearestOne) {
    const struct {
        int stored;
        int played;
    } table[] = {{-7, 1}, {0, 1}, {2000000000, minigame::kMaxLevel}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.stored);
        // Written anew for each row, because the win in the row before has stored a level of its
        // own.
        world.store().SetInt(kFakeKinds.levelKey, row.stored);
        // Must exist before the game opens, as the message about the stored level is logged during
        // the opening.
        engine::LogCapture log;
        OpenGame();
        EXPECT_EQ(game->currentLevel, row.played);
        EXPECT_TRUE(
            log.ContainsPart("FakeGame_CurrentLevel: stored level " + std::to_string(row.stored)));
        game->Win();
        // From -7 or 0 the game plays level 1 and stores 2. From 2000000000 it plays kMaxLevel,
        // and the win stores kMaxLevel again, not one more.
        EXPECT_EQ(world.store().GetInt(kFakeKinds.levelKey),
                  std::min(row.played + 1, minigame::kMaxLevel));
        game->BtnNextLevel();
        CloseGame();
    }
}

TEST_F(MiniGameFrame, TheSecondChanceIsOfferedOncePerAttemptWhileItsButtonIsAvailable) {
    OpenGame();
    game->Lose();
    EXPECT_TRUE(game->gameOverWindowLose->activeSelf());
    EXPECT_EQ(game->percentLabel->text, "50% Completed");
    ASSERT_TRUE(game->secondChanceWindow->activeSelf());
    game->ActivateSecondChance();
    EXPECT_EQ(game->secondChancesTaken, 1);
    EXPECT_FALSE(game->secondChanceWindow->activeSelf());

    game->Lose();
    EXPECT_FALSE(game->secondChanceWindow->activeSelf()) << "once per attempt";
    // A retry begins a new attempt, which lifts the once-per-attempt limit; the next refusal can
    // then come only from the button's cooldown.
    game->BtnRetry();
    game->secondChanceTBI->UpdateLastTime();  // its video was just watched: the cooldown runs
    game->secondChanceTBI->available = false;
    game->Lose();
    EXPECT_FALSE(game->secondChanceWindow->activeSelf()) << "not while the button cools down";

    // The countdown declines the offer by itself.
    game->BtnRetry();
    // With no time required between operations the cooldown started above is over, so the offer
    // returns.
    game->secondChanceTBI->timeBetweenOperations = 0;
    game->Lose();
    ASSERT_TRUE(game->secondChanceWindow->activeSelf());
    // Runs 0.2 seconds, or 12 frames, past the countdown, so rounding in the frame times cannot
    // leave it unfinished.
    for (int f = 0; f < 60 * (minigame::kSecondChanceSeconds + 0.2f); ++f) Frame();
    EXPECT_FALSE(game->secondChanceWindow->activeSelf());
    EXPECT_TRUE(game->gameOverWindowLose->activeSelf()) << "the retry stays";
}

TEST_F(MiniGameFrame, InterstitialsFollowTheGamesOwnRules) {
    ASSERT_NE(core::AdMobApi::Instance(), nullptr);
    world.store().SetInt(kFakeKinds.levelKey, 1);
    OpenGame();
    // Each advert closes at once, so the next one can load.
    const auto win = [&] {
        // Queued before the win, so the outcome is ready whenever the advert is shown.
        main.services.ads.QueueShow(platform::AdShowOutcome::ClosedEarly);
        const size_t before = Interstitials();
        game->Win();
        game->BtnNextLevel();
        for (int f = 0; f < 5; ++f) Frame();
        return Interstitials() - before;
    };
    // The order of these calls matters: each win moves on one level, from 1 to 2 to 3, and only
    // the even one brings an advert.
    EXPECT_EQ(win(), 0u) << "after level 1";
    EXPECT_EQ(win(), 1u) << "after level 2";
    EXPECT_EQ(win(), 0u) << "after level 3";

    // Every third loss from level 2 on; the count starts over either way.
    const auto retry = [&] {
        main.services.ads.QueueShow(platform::AdShowOutcome::ClosedEarly);
        const size_t before = Interstitials();
        game->BtnRetry();
        for (int f = 0; f < 5; ++f) Frame();
        return Interstitials() - before;
    };
    // The wins above left the game at level 4, so losses count. BtnRetry() does the counting: two
    // retries bring nothing, the third brings the advert and sets the count back to 0.
    EXPECT_EQ(retry() + retry(), 0u);
    EXPECT_EQ(retry(), 1u);
    EXPECT_EQ(game->countLoses, 0);
    world.store().SetInt(kFakeKinds.levelKey, 1);
    // Reads the stored level again without reopening the scene, which puts the game at level 1,
    // below kFakeLevelOfLossInterstitials.
    game->Init();
    EXPECT_EQ(retry() + retry() + retry(), 0u) << "not at level 1";
    EXPECT_EQ(game->countLoses, 0);
}

// The play screen under the fake game, as under every game.
TEST_F(MiniGameFrame, NothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack) {
    ExpectNothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack();
}

}  // namespace
}  // namespace games_testing
