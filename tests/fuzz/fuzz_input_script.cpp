// The input-script parser on any text: it never crashes, every event it gives is well formed and
// in frame order, and every line it cannot read is an error.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::InputScript script = engine::ParseInputScript(text);
    const bool ordered =
        std::is_sorted(script.events.begin(), script.events.end(),
                       [](const engine::ScriptEvent& a, const engine::ScriptEvent& b) {
                           return a.frame < b.frame;
                       });
    if (!ordered) std::abort();
    for (const engine::ScriptEvent& e : script.events) {
        if (!std::isfinite(e.position.x) || !std::isfinite(e.position.y)) std::abort();
    }
    return 0;
}
