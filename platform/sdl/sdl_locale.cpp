/*
 * Joins the language and country of the first locale SDL lists, "ru" and "RU" giving "ru_RU", and
 * frees the list.
 */
#include "platform/sdl/sdl_locale.h"

#include <SDL2/SDL.h>

namespace platform {

std::string PreferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string locale;
    if (locales[0].language) {
        locale = locales[0].language;
        if (locales[0].country) locale += std::string("_") + locales[0].country;
    }
    SDL_free(locales);
    return locale;
}

}  // namespace platform
