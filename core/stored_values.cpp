/*
 * Guards progress numbers against values of the wrong type and against sums past the int range.
 */
#include "core/stored_values.h"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace core {

std::optional<int> ReadStoredInt(const engine::KeyValueStore& store, std::string_view key) {
    if (!store.HasKey(key)) return std::nullopt;
    // A key of another type reads as whichever default is asked for.
    const int a = store.GetInt(key, 0);
    // Two defaults expose a wrong type: a stored 0 reads 0 both times, while text reads 0, then 1,
    // and is rejected.
    if (a != 0 || store.GetInt(key, 1) == 0) return a;
    engine::log::Warning("Stored value \"" + std::string(key) +
                         "\" is not a whole number; it counts as absent");
    return std::nullopt;
}

int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace core
