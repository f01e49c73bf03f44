// The helix game opened from the play screen in the main scene as the program builds it (back to
// the selection screen, its games list, the game's button): while the tower is up, nothing of the
// play screen can be touched, heard or paid, and once the game is closed and a slime opened again
// the screen is as it was.
#include <gtest/gtest.h>

#include "engine/core/instance.h"
#include "games/helix/helix_game.h"
#include "tests/games/common/play_screen_under_game.h"

namespace {

class HelixOverPlayScreen : public games_testing::PlayScreenUnderGame {
protected:
    void SetUp() override {
        PlayScreenUnderGame::SetUp();
        helixGame = engine::Instance<helix::HelixGame>::Get();
        ASSERT_NE(helixGame, nullptr);
    }
    void OpenGame() override {
        Tap(PixelOf(screen->screenUi.front()->Find("BtnBack")));
        ASSERT_TRUE(main.OpenGamesList());
        Tap(PixelOf(helixGame->btnGame.get()));
        ASSERT_TRUE(helixGame->isStarted());
        passedAtOpen = helixGame->blocksWasPassed();
    }
    void CloseGame() override {
        Tap(PixelOf(helixGame->helixGameObjUI->Find("Close")));
        ASSERT_FALSE(helixGame->isStarted());
    }
    // Closing goes back to the list; the slime opens again from the selection screen.
    void BackToPlayScreen() override {
        ASSERT_FALSE(screen->isStarted);
        ASSERT_TRUE(main.OpenPlayScreen());
        for (int f = 0; f < 5; ++f) Frame();
    }
    // The tower's own rings.
    int CoinsPaidByTheGame() const override {
        return (helixGame->blocksWasPassed() - passedAtOpen) * helixGame->rewardPerBlock;
    }

    helix::HelixGame* helixGame = nullptr;
    int passedAtOpen = 0;
};

TEST_F(HelixOverPlayScreen, NothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack) {
    ExpectNothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack();
}

TEST_F(HelixOverPlayScreen, AFingerOnTheSlimeLetsGoWhenTheGameOpensAndTheCountdownWaitsForIt) {
    world.input().PointerDown(2, SlimePixel({1, 1, 1}));
    for (int f = 0; f < 5; ++f) Frame();
    ASSERT_TRUE(screen->isTouch);
    ASSERT_TRUE(SquishLoopPlaying());
    ASSERT_EQ(coinsPaid, 1);

    OpenGame();
    const float countdown = screen->timeLeftToNextReward;
    EXPECT_FALSE(deformer->MeshTouched());
    EXPECT_FALSE(screen->isTouch);
    EXPECT_FALSE(SquishLoopPlaying());
    // Still down under the game, it catches nothing and runs no countdown.
    slimeEverHeld = false;
    for (int f = 0; f < 60; ++f) Frame();
    EXPECT_FALSE(slimeEverHeld);
    EXPECT_EQ(screen->timeLeftToNextReward, countdown);
    world.input().PointerUp(2, SlimePixel({1, 1, 1}));
    Frame();

    CloseGame();
    BackToPlayScreen();
    EXPECT_EQ(screen->timeLeftToNextReward, countdown);
    EXPECT_EQ(coinsPaid, 1);
    world.input().PointerDown(0, SlimePixel({0, 0, 1}));
    for (int f = 0; f < 3; ++f) Frame();
    EXPECT_TRUE(screen->isTouch);
    EXPECT_TRUE(SquishLoopPlaying());
}

}  // namespace
