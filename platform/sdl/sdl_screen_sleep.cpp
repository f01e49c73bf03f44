/*
 * Maps the engine's sleep timeout to SDL's screen-saver switch: NeverSleep turns the saver off,
 * and every other value turns it on.
 */
#include "platform/sdl/sdl_screen_sleep.h"

#include <SDL2/SDL_video.h>

namespace platform {

void SdlScreenSleep::SetSleepTimeout(engine::SleepTimeout timeout) {
    if (timeout == engine::SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void InstallSdlScreenSleep(engine::World& world) {
    engine::ScreenSleepHost::Install(world, std::make_unique<SdlScreenSleep>());
}

}  // namespace platform
