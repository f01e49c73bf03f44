// The achievements button of the selection screen in the main scene: a tap on it opens the
// achievements window over the screen once the entries are built, the window's close control
// hides it again, and a tap that comes before the entries exist opens nothing.
#include <gtest/gtest.h>

#include "catalogue/zod_select.h"
#include "economy/achievements/achieve_manager.h"
#include "tests/support/main_scene.h"

namespace {

// Pixels of the 720 x 1280 screen, as the player sees them.
constexpr glm::vec2 kAchievementsButton{150, 80};
constexpr glm::vec2 kWindowClose{656, 1147};

class SelectionAchievements : public test_support::MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        manager = economy::AchieveManager::Instance();
        select = catalogue::ZodSelect::Instance();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(select, nullptr);
    }
    bool WindowShown() const { return manager->achievementsWindow->activeSelf(); }

    economy::AchieveManager* manager = nullptr;
    catalogue::ZodSelect* select = nullptr;
};

TEST_F(SelectionAchievements, TheButtonOpensTheWindowOverTheScreenAndItsCloseHidesIt) {
    runner.RunFrames(10);
    ASSERT_TRUE(manager->isInit);
    ASSERT_FALSE(WindowShown());

    Tap(kAchievementsButton);
    EXPECT_TRUE(WindowShown());
    EXPECT_FALSE(manager->achieves.empty());
    // The button is nobody else's: the screen stays on its panel and no slime was loaded.
    EXPECT_TRUE(select->select_1->activeSelf());
    EXPECT_TRUE(select->selectContainer->activeSelf());
    EXPECT_FALSE(world.store().HasKey("mode"));

    Tap(kWindowClose);
    EXPECT_FALSE(WindowShown());
    Tap(kAchievementsButton);
    EXPECT_TRUE(WindowShown()) << "opens again after closing";
}

TEST_F(SelectionAchievements, ATapBeforeTheEntriesAreBuiltOpensNothing) {
    world.input().PointerDown(0, kAchievementsButton);
    runner.RunFrame();
    world.input().PointerUp(0, kAchievementsButton);
    runner.RunFrame();
    EXPECT_FALSE(manager->isInit);
    EXPECT_FALSE(WindowShown());
}

}  // namespace
