#pragma once
// Reading progress numbers that may have been damaged. The store gives the default for a key that
// holds another type; these helpers tell that apart from a real value and say so in the log.
#include <optional>
#include <string_view>

#include "engine/store/key_value_store.h"

namespace core {

// Empty when the key is absent, or (with a warning naming the key) when it holds no whole number.
std::optional<int> ReadStoredInt(const engine::KeyValueStore& store, std::string_view key);

// a + b, held at the ends of the int range instead of wrapping around.
int SaturatingAdd(int a, int b);

}  // namespace core
