#pragma once
// Dates kept in the key-value store as their stored text.
#include <optional>
#include <string_view>

#include "engine/store/key_value_store.h"
#include "engine/store/stored_date.h"

namespace engine {

// Empty when the key is absent, or (with a warning) when it holds anything but a stored date.
std::optional<StoredDate> ReadDate(const KeyValueStore& store, std::string_view key);
void WriteDate(KeyValueStore& store, std::string_view key, StoredDate date);

}  // namespace engine
