#pragma once
// What the key-value store holds under one key, shared by its memory side and its file side.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

using StoreValue = std::variant<std::int32_t, float, std::string>;

// Lets maps keyed by std::string be searched with a std::string_view without a copy.
struct StoreKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using StoreValues = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;
using StoreKeys = std::unordered_set<std::string, StoreKeyHash, std::equal_to<>>;

// The names an unreadable value is kept under, so that nothing that writes its key loses it:
// "key.unreadable", then "key.unreadable-2", "key.unreadable-3" and so on.
std::string AsideKey(std::string_view key, int n);
// Whether the key is one of those names, whose value is kept as it is.
bool IsAsideKey(std::string_view key);
inline constexpr int kMaxAsideKeys = 100;

}  // namespace engine
