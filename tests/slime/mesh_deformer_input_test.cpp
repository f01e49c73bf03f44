// The slime's touch input on its first run: the game's clock runs again and the screen is kept
// awake, once, even in a scene without the play screen (the maker and the painter use the slime
// too).
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/screen_sleep.h"
#include "platform/headless/recording_screen_sleep.h"
#include "tests/slime/slime_scene_fixture.h"

namespace {

using slime_test::SlimeSceneFixture;

TEST_F(SlimeSceneFixture, TheTouchInputKeepsTheScreenAwakeAndTheClockRunningFromItsFirstRun) {
    auto& screen = static_cast<platform::RecordingScreenSleep&>(engine::ScreenSleepHost::Install(
        world, std::make_unique<platform::RecordingScreenSleep>()));
    Build();
    world.time().timeScale = 0;
    EXPECT_TRUE(screen.calls().empty()) << "nothing before the first run";
    runner.RunFrame();
    EXPECT_EQ(screen.calls(), std::vector{engine::SleepTimeout::NeverSleep});
    EXPECT_EQ(world.time().timeScale, 1);
    runner.RunFrames(5);
    EXPECT_EQ(screen.calls().size(), 1u) << "only the first run";
}

}  // namespace
