#include "platform/sdl/alsa_quiet.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <string>

#include "engine/core/log.h"

namespace platform {
namespace {

// The library's error handler type (alsa/error.h), declared here so that the build needs no
// ALSA headers: SDL loads the library itself at run time.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetHandler = int (*)(AlsaErrorHandler);

void ToDebugLog(const char* file, int line, const char* function, int, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    engine::log::Debug(std::string("ALSA ") + (file ? file : "") + ":" + std::to_string(line) +
                       " (" + (function ? function : "") + "): " + text);
}

}  // namespace

void QuietAlsaMessages() {
    // The same name SDL opens, so the handler set here is the one its calls report to. The
    // handle is kept: unloading would drop the handler.
    static void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(&ToDebugLog);
    }
}

}  // namespace platform
