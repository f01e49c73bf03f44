// SDL's screen saver follows the sleep timeout the game asks for, and the installed switch is the
// one the engine's call reaches.
#include "platform/sdl/sdl_screen_sleep.h"

#include <SDL2/SDL_video.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/screen_sleep.h"
#include "tests/support/offscreen_world.h"

namespace {

TEST(SdlScreenSleep, NeverSleepHoldsTheScreenSaverOffAndTheSystemSettingGivesItBack) {
    std::string why;
    ASSERT_NE(test_support::OffscreenWindow(&why), nullptr) << why;
    engine::World world;
    platform::InstallSdlScreenSleep(world);
    const SDL_bool before = SDL_IsScreenSaverEnabled();
    SDL_EnableScreenSaver();

    engine::SetScreenSleepTimeout(world, engine::SleepTimeout::NeverSleep);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    engine::SetScreenSleepTimeout(world, engine::SleepTimeout::SystemSetting);
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
    // The other tests of this process share SDL's video; they find it as it was.
    if (before == SDL_TRUE) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

}  // namespace
