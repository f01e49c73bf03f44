#include "platform/sdl/sdl_url_opener.h"

#include <SDL2/SDL_error.h>
#include <SDL2/SDL_misc.h>

#include "engine/core/log.h"

namespace platform {

bool SdlUrlOpener::Open(const std::string& url) {
    // The engine checked the address already; the opener is the last line, so it checks again.
    if (!engine::IsHttpsUrl(url)) return false;
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log::Error("SDL could not open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void InstallSdlUrlOpener(engine::World& world) {
    engine::UrlOpenerHost::Install(world, std::make_unique<SdlUrlOpener>());
}

}  // namespace platform
