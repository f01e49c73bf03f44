// No way through the game leaves it stuck: the shop opened and closed before play, in play,
// during the move to the next station and on the win panel, and the second chance declined,
// watched, closed early or failed, each end in play or on a panel whose button works.
#include <gtest/gtest.h>

#include "core/mini_game_tbi.h"
#include "engine/core/instance.h"
#include "engine/ui/button.h"
#include "games/paint_pop/paint_pop_shop.h"
#include "games/paint_pop/paint_pop_tbi.h"
#include "tests/games/paint_pop/paint_pop_fixture.h"

namespace paint_pop::testing {
namespace {

using State = PaintPop_Controller_State;

class PaintPopSoftLockTest : public PaintPopFixture {
protected:
    void SetUp() override {
        Open(4);  // two stations
        shop = engine::Instance<PaintPop_Shop>::Get();
        ASSERT_NE(shop, nullptr);
    }
    void OpenAndCloseTheShop() {
        shop->BtnOpenShop();
        ASSERT_EQ(world->time().timeScale, 0.0f);
        const State frozen = game->state;
        Frames(30);
        EXPECT_EQ(game->state, frozen) << "nothing moves under the shop";
        shop->CloseShop();
        EXPECT_EQ(world->time().timeScale, 1.0f);
    }
    bool Shows(const engine::Handle<engine::Object>& object) const {
        return object && object->activeInHierarchy();
    }
    // The button of a window, found by name, clicked as the window's own handler does.
    void Click(const engine::Handle<engine::Object>& window, const char* name) {
        ASSERT_TRUE(Shows(window));
        engine::Object* object = window->Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Raise();
    }
    void ExpectPlayGoesOn() {
        ASSERT_TRUE(RunUntilPlaying());
        ClearAllStations();
        const int before = disk->countColored();
        game->Press();
        Frames(20);
        game->Release();
        EXPECT_GT(disk->countColored(), before) << "shooting works";
    }
    void LoseOnABlock() {
        ClearAllStations();
        ShowBlock(game->curDiskIndex(), 1, FrontPosition(1));
        game->Shoot();
        Frames(12);
        ASSERT_EQ(game->state, State::S3_GameOver);
    }

    PaintPop_Shop* shop = nullptr;
};

TEST_F(PaintPopSoftLockTest, TheShopBeforePlayInPlayAndDuringTheMove) {
    ASSERT_EQ(game->state, State::S0_BeforeStart);
    OpenAndCloseTheShop();
    ASSERT_TRUE(RunUntilPlaying());

    // A finger held when the shop opens lifts with it.
    game->Press();
    Frames(5);
    OpenAndCloseTheShop();
    EXPECT_FALSE(game->isPress);
    ExpectPlayGoesOn();

    Hit(disk->maxIndex - disk->countColored());
    ASSERT_EQ(game->state, State::S2_GoToNextDisk);
    Frames(20);
    OpenAndCloseTheShop();
    ExpectPlayGoesOn();
    EXPECT_EQ(game->curDiskIndex(), 1);
}

TEST_F(PaintPopSoftLockTest, TheShopOnTheWinPanelLeavesItsButtonWorking) {
    WinLevel();
    OpenAndCloseTheShop();
    Click(game->gameOverWindowWin, "Continue");
    EXPECT_EQ(game->currentLevel, 5);
    ExpectPlayGoesOn();
}

TEST_F(PaintPopSoftLockTest, EveryEndOfTheSecondChanceLeadsOn) {
    ASSERT_TRUE(RunUntilPlaying());
    // Declined: the lose panel's retry.
    LoseOnABlock();
    Click(game->secondChanceWindow, "NoThanks");
    Click(game->gameOverWindowLose, "Retry");
    ExpectPlayGoesOn();

    // Watched: play goes on.
    LoseOnABlock();
    game->paintPop_TBI->OnVideoShown();
    ExpectPlayGoesOn();

    // Closed early or failed: no reward comes, the countdown runs out and declines.
    game->BtnResetGame();
    ASSERT_TRUE(RunUntilPlaying());
    LoseOnABlock();
    ASSERT_TRUE(Shows(game->secondChanceWindow));
    game->paintPop_TBI->OnClick();
    Frames(60 * 6);
    EXPECT_FALSE(Shows(game->secondChanceWindow));
    Click(game->gameOverWindowLose, "Retry");
    ExpectPlayGoesOn();
}

}  // namespace
}  // namespace paint_pop::testing
