#pragma once
// What the key-value store holds under one key, shared by its memory side and its file side.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

using StoreValue = std::variant<std::int32_t, float, std::string>;

// Lets maps keyed by std::string be searched with a std::string_view without a copy.
struct StoreKeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using StoreValues = std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>>;

}  // namespace engine
