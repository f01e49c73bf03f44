/*
 * Turns one JSON text into settings, falling back field by field rather than failing as a whole. A
 * caller parses first, then asks for each field by its key and passes a path, which serves the log
 * messages and not the lookup. The getters share no state but the file name, so fields can be read
 * in any order. Each type is tested before its value is taken, because the JSON library throws on
 * a mismatch.
 */
#include "games/slime_road/table_reader.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"

namespace slime_road {

using nlohmann::json;

// The last argument turns the library's exceptions off, so malformed text comes back as a
// discarded value. On failure out still holds that value or the non-object, so a caller must go by
// the result and not by out.
bool TableReader::Parse(std::string_view text, json& out) const {
    out = json::parse(text, nullptr, false);
    if (out.is_discarded() || !out.is_object()) {
        engine::log::Error(file_ + ": not a JSON object; using the built-in table");
        return false;
    }
    return true;
}

void TableReader::Problem(const std::string& path, std::string_view what) const {
    engine::log::Error(file_ + ": field \"" + path + "\" " + std::string(what));
}

// Both bounds are allowed values: with 0 to 1, 1.0 passes and 1.5 gives the fallback. The fallback
// itself is not checked against them.
float TableReader::Number(const json& parent, const std::string& key, const std::string& path,
                          float fallback, float minimum, float maximum) const {
    if (!parent.contains(key)) return fallback;
    const json& value = parent[key];
    if (!value.is_number()) {
        Problem(path, "is not a number; using " + std::to_string(fallback));
        return fallback;
    }
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < minimum || v > maximum) {
        Problem(path, "is outside " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                          "; using " + std::to_string(fallback));
        return fallback;
    }
    return static_cast<float>(v);
}

int TableReader::Int(const json& parent, const std::string& key, const std::string& path,
                     int fallback, int minimum, int maximum) const {
    if (!parent.contains(key)) return fallback;
    const json& value = parent[key];
    // The library counts 3.0 as a floating-point number, so it is refused here while 3 is taken.
    if (!value.is_number_integer()) {
        Problem(path, "is not a whole number; using " + std::to_string(fallback));
        return fallback;
    }
    // Read wider than int, so 3000000000 meets the bounds as it stands instead of being narrowed
    // first.
    const long long v = value.get<long long>();
    if (v < minimum || v > maximum) {
        Problem(path, "is outside " + std::to_string(minimum) + " to " + std::to_string(maximum) +
                          "; using " + std::to_string(fallback));
        return fallback;
    }
    return static_cast<int>(v);
}

glm::vec4 TableReader::Color(const json& parent, const std::string& key, const std::string& path,
                             glm::vec4 fallback) const {
    if (!parent.contains(key)) return fallback;
    return ColorValue(parent[key], path, fallback);
}

glm::vec4 TableReader::ColorValue(const json& value, const std::string& path,
                                  glm::vec4 fallback) const {
    // A value that is not a string becomes an empty text, fails the length test and is reported
    // like a misspelt colour.
    const std::string text = value.is_string() ? value.get<std::string>() : std::string();
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    bool valid = (text.size() == 7 || text.size() == 9) && text.front() == '#';
    // For "#FF8000" the pairs start at 1, 3 and 5, giving 1, 0.502 and 0; the fourth channel is
    // not reached and alpha stays 1. Nine characters add a pair at 7.
    for (size_t c = 0; valid && c * 2 + 1 < text.size(); ++c) {
        unsigned byte = 0;
        const char* first = text.data() + 1 + c * 2;
        const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        // Parsing "1G" succeeds after one digit, so the end position is compared as well.
        valid = error == std::errc() && end == first + 2;
        channels[c] = static_cast<float>(byte) / 255.0f;
    }
    if (!valid) {
        Problem(path, "is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"; using the default");
        return fallback;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

std::string TableReader::String(const json& parent, const std::string& key, const std::string& path,
                                std::string fallback) const {
    if (!parent.contains(key)) return fallback;
    if (!parent[key].is_string()) {
        Problem(path, "is not a text; using \"" + fallback + "\"");
        return fallback;
    }
    return parent[key].get<std::string>();
}

// Unlike the single fields, a missing list is logged too. The pointer leads into parent, so it is
// valid while parent lives unchanged.
const json* TableReader::List(const json& parent, const std::string& key,
                              const std::string& path) const {
    if (parent.contains(key) && parent[key].is_array() && !parent[key].empty()) {
        return &parent[key];
    }
    Problem(path, "must be a list that is not empty; using the built-in one");
    return nullptr;
}

// The index counts from 0, and without a field the path ends at the bracket, as in "streaks[2]".
std::string TableReader::Item(std::string_view list, size_t i, std::string_view field) {
    std::string path = std::string(list) + "[" + std::to_string(i) + "]";
    if (!field.empty()) path += "." + std::string(field);
    return path;
}

}  // namespace slime_road
