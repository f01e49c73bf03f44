#pragma once
// Reads the fields of one JSON table file, each problem logged with the file and the field's
// path ("streaks[2].multiplier"), the caller's value kept for anything missing or wrong.
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace slime_road {

class TableReader {
public:
    explicit TableReader(std::string_view fileName) : file_(fileName) {}

    // The file's object, or null (logged) when it is not a JSON object.
    bool Parse(std::string_view text, nlohmann::json& out) const;
    void Problem(const std::string& path, std::string_view what) const;

    // Missing fields keep the fallback silently; wrong ones are logged.
    float Number(const nlohmann::json& parent, const std::string& key, const std::string& path,
                 float fallback, float minimum, float maximum) const;
    int Int(const nlohmann::json& parent, const std::string& key, const std::string& path,
            int fallback, int minimum, int maximum) const;
    // "#RRGGBB" or "#RRGGBBAA".
    glm::vec4 Color(const nlohmann::json& parent, const std::string& key, const std::string& path,
                    glm::vec4 fallback) const;
    glm::vec4 ColorValue(const nlohmann::json& value, const std::string& path,
                         glm::vec4 fallback) const;
    std::string String(const nlohmann::json& parent, const std::string& key,
                       const std::string& path, std::string fallback) const;
    // A list that is not empty, or null (logged).
    const nlohmann::json* List(const nlohmann::json& parent, const std::string& key,
                               const std::string& path) const;

    static std::string Item(std::string_view list, size_t i, std::string_view field = {});

private:
    std::string file_;
};

}  // namespace slime_road
