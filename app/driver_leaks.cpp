// Mesa's software rasteriser keeps a few allocations for the life of the process (about 240 bytes,
// allocated while the GL driver loads and never freed). The sanitizer build's leak checker is told
// they are the driver's, so an offscreen run of the program, or a test that opens a window, ends
// clean; the patterns name only the driver's own libraries, so no leak of ours is hidden. Linked
// into the program and into every test program, never into a library.
#include "app/driver_leaks.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libLLVM\n";
}

namespace app {

// A library the checker could no longer name once unloaded: its leaks would read as an unknown
// module's, which no pattern can pass over without passing over ours.
void KeepTheGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* path = info->dlpi_name;
            if (path && (std::strstr(path, "swrast_dri.so") || std::strstr(path, "libLLVM"))) {
                dlopen(path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace app
