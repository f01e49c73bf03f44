// The achievements button of the play screen in the main scene: a tap on it opens the
// achievements window over the screen once the entries are built, the window's close control
// hides it again, and a tap that comes before the entries exist opens nothing.
#include <gtest/gtest.h>

#include "economy/achievements/achieve_manager.h"
#include "slime/zod_game.h"
#include "tests/support/main_scene.h"

namespace {

// Pixels of the 720 x 1280 screen, as the player sees them.
constexpr glm::vec2 kAchievementsButton{147, 140};
constexpr glm::vec2 kWindowClose{656, 1147};

class PlayScreenAchievements : public test_support::MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        manager = economy::AchieveManager::Instance();
        game = slime::ZodGame::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(game, nullptr);
    }
    bool WindowShown() const { return manager->achievementsWindow->activeSelf(); }

    economy::AchieveManager* manager = nullptr;
    slime::ZodGame* game = nullptr;
};

TEST_F(PlayScreenAchievements, TheButtonOpensTheWindowOverTheScreenAndItsCloseHidesIt) {
    runner.RunFrames(10);
    ASSERT_TRUE(manager->isInit);
    ASSERT_FALSE(WindowShown());

    Tap(kAchievementsButton);
    EXPECT_TRUE(WindowShown());
    EXPECT_FALSE(manager->achieves.empty());
    // The button is nobody else's: no panel of the screen opened with it.
    EXPECT_FALSE(game->colorPanel->activeSelf());
    EXPECT_FALSE(game->windowSettings->activeSelf());
    EXPECT_FALSE(game->windowSounds->activeSelf());
    EXPECT_TRUE(game->isStarted);

    Tap(kWindowClose);
    EXPECT_FALSE(WindowShown());
    Tap(kAchievementsButton);
    EXPECT_TRUE(WindowShown()) << "opens again after closing";
}

TEST_F(PlayScreenAchievements, ATapBeforeTheEntriesAreBuiltOpensNothing) {
    world.input().PointerDown(0, kAchievementsButton);
    runner.RunFrame();
    world.input().PointerUp(0, kAchievementsButton);
    runner.RunFrame();
    EXPECT_FALSE(manager->isInit);
    EXPECT_FALSE(WindowShown());
}

}  // namespace
