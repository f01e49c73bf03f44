#include "games/glass/glass_levels.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace glass {
namespace {

using Json = nlohmann::json;

// Reads one level, logging the first fault with the file, the level and the field.
class LevelReader {
public:
    LevelReader(std::string_view file, std::string level) : file_(file), level_(std::move(level)) {}

    bool Fail(const std::string& field, std::string_view what) const {
        engine::log::Error(file_ + ": level " + level_ + ": field \"" + field + "\" " +
                           std::string(what) + "; the level is left out");
        return false;
    }

    bool Number(const Json& object, const std::string& field, float& out, bool optional = false,
                const std::string& path = {}) const {
        const std::string name = path.empty() ? field : path + "." + field;
        if (!object.contains(field)) return optional || Fail(name, "is missing");
        const Json& value = object[field];
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            return Fail(name, "is not a finite number");
        }
        out = value.get<float>();
        return true;
    }

    bool Integer(const Json& object, const std::string& field, int& out) const {
        if (!object.contains(field)) return true;
        if (!object[field].is_number_integer()) return Fail(field, "is not a whole number");
        out = object[field].get<int>();
        return true;
    }

    bool Place(const Json& object, const std::string& field, Placement& out) const {
        if (!object.contains(field)) return Fail(field, "is missing");
        const Json& place = object[field];
        if (!place.is_object()) return Fail(field, "is not an object");
        return Number(place, "x", out.position.x, false, field) &&
               Number(place, "y", out.position.y, false, field) &&
               Number(place, "angle", out.angle, true, field);
    }

    bool Obstacle(const Json& value, size_t index, ObstacleData& out) const {
        const std::string path = "obstacles[" + std::to_string(index) + "]";
        if (!value.is_object()) return Fail(path, "is not an object");
        if (!value.contains("name") || !value["name"].is_string()) {
            return Fail(path + ".name", "is not a text");
        }
        out.name = value["name"].get<std::string>();
        if (!ShapeOfName(out.name)) {
            return Fail(path + ".name",
                        "\"" + out.name +
                            "\" is not a known kind (Cube_, Plat_, Circl_, Trian_, longer than 4)");
        }
        if (!Number(value, "x", out.position.x, false, path) ||
            !Number(value, "y", out.position.y, false, path) ||
            !Number(value, "w", out.size.x, false, path) ||
            !Number(value, "h", out.size.y, true, path) ||
            !Number(value, "angle", out.angle, true, path)) {
            return false;
        }
        if (*ShapeOfName(out.name) == ObstacleShape::Circle && !value.contains("h")) {
            out.size.y = out.size.x;
        }
        if (!(out.size.x > 0 && out.size.y > 0)) return Fail(path + ".w", "is not above zero");
        if (value.contains("dynamic")) {
            if (!value["dynamic"].is_boolean()) return Fail(path + ".dynamic", "is not true/false");
            out.dynamic = value["dynamic"].get<bool>();
        }
        if (out.dynamic && out.name.starts_with("Plat")) {
            return Fail(path + ".dynamic", "is true for a platform, which never moves");
        }
        return true;
    }

    bool Hint(const Json& object, std::vector<glm::vec2>& out) const {
        if (!object.contains("hint") || !object["hint"].is_array()) {
            return Fail("hint", "is not a list of points");
        }
        for (size_t i = 0; i < object["hint"].size(); ++i) {
            const Json& point = object["hint"][i];
            if (!point.is_array() || point.size() != 2 || !point[0].is_number() ||
                !point[1].is_number()) {
                return Fail("hint[" + std::to_string(i) + "]", "is not an [x, y] pair");
            }
            out.emplace_back(point[0].get<float>(), point[1].get<float>());
        }
        if (out.size() < 2) return Fail("hint", "has fewer than two points");
        return true;
    }

private:
    std::string file_;
    std::string level_;
};

std::optional<LevelData> ParseLevel(const Json& value, size_t index, std::string_view file) {
    LevelData level;
    const bool numbered =
        value.is_object() && value.contains("level") && value["level"].is_number_integer();
    const LevelReader reader(file, numbered ? std::to_string(value["level"].get<int>())
                                            : "#" + std::to_string(index + 1));
    if (!numbered) {
        reader.Fail("level", "is not a whole number");
        return std::nullopt;
    }
    level.number = value["level"].get<int>();
    if (level.number < 1) {
        reader.Fail("level", "is below 1");
        return std::nullopt;
    }
    if (!reader.Number(value, "levelSize", level.levelSize, true) ||
        !reader.Integer(value, "countDrops", level.countDrops) ||
        !reader.Place(value, "spout", level.spout) || !reader.Place(value, "glass", level.glass)) {
        return std::nullopt;
    }
    if (!(level.levelSize >= 1.0f)) {
        reader.Fail("levelSize", "is below 1");
        return std::nullopt;
    }
    if (value.contains("glass2")) {
        Placement second;
        if (!reader.Place(value, "glass2", second)) return std::nullopt;
        level.glass2 = second;
    }
    if (value.contains("obstacles")) {
        if (!value["obstacles"].is_array()) {
            reader.Fail("obstacles", "is not a list");
            return std::nullopt;
        }
        for (size_t i = 0; i < value["obstacles"].size(); ++i) {
            ObstacleData obstacle;
            if (!reader.Obstacle(value["obstacles"][i], i, obstacle)) return std::nullopt;
            level.obstacles.push_back(std::move(obstacle));
        }
    }
    if (!reader.Hint(value, level.hint)) return std::nullopt;
    return level;
}

// Three decimals are finer than anything a level needs and keep the file readable.
double Round3(float v) {
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

Json PlaceJson(const Placement& place) {
    Json json = {{"x", Round3(place.position.x)}, {"y", Round3(place.position.y)}};
    if (place.angle != 0.0f) json["angle"] = Round3(place.angle);
    return json;
}

}  // namespace

std::optional<ObstacleShape> ShapeOfName(std::string_view name) {
    if (name.size() <= 4) return std::nullopt;
    if (name.starts_with("Cube") || name.starts_with("Plat")) return ObstacleShape::Box;
    if (name.starts_with("Circl")) return ObstacleShape::Circle;
    if (name.starts_with("Trian")) return ObstacleShape::Triangle;
    return std::nullopt;
}

const LevelData* LevelTable::Find(int number) const {
    for (const LevelData& level : levels) {
        if (level.number == number) return &level;
    }
    return nullptr;
}

LevelTable ParseLevelTable(std::string_view text, std::string_view fileName) {
    LevelTable table;
    const std::string file(fileName);
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        engine::log::Error(file + ": not a JSON object; no levels");
        return table;
    }
    if (!json.contains("maxLevel") || !json["maxLevel"].is_number_integer() ||
        json["maxLevel"].get<int>() < 1) {
        engine::log::Error(file + ": field \"maxLevel\" is not a whole number from 1; no levels");
        return table;
    }
    table.maxLevel = json["maxLevel"].get<int>();
    if (!json.contains("levels") || !json["levels"].is_array()) {
        engine::log::Error(file + ": field \"levels\" is not a list; no levels");
        return table;
    }
    for (size_t i = 0; i < json["levels"].size(); ++i) {
        std::optional<LevelData> level = ParseLevel(json["levels"][i], i, file);
        if (!level) continue;
        if (table.Find(level->number)) {
            engine::log::Error(
                file + ": level " + std::to_string(level->number) +
                ": field \"level\" repeats an earlier level; the repeat is left out");
            continue;
        }
        table.levels.push_back(std::move(*level));
    }
    std::sort(table.levels.begin(), table.levels.end(),
              [](const LevelData& a, const LevelData& b) { return a.number < b.number; });
    return table;
}

LevelTable ReadLevelTable(const std::filesystem::path& dataFolder) {
    std::ifstream in(dataFolder / kLevelTableFile);
    if (!in) {
        engine::log::Error(std::string(kLevelTableFile) + ": cannot read \"" +
                           (dataFolder / kLevelTableFile).string() + "\"; no levels");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseLevelTable(text.str(), kLevelTableFile);
}

std::string WriteLevelTable(const LevelTable& table) {
    // A level a block, an obstacle a line, the hint on one line: small enough to read and diff.
    std::ostringstream out;
    out << "{\n  \"maxLevel\": " << table.maxLevel << ",\n  \"levels\": [";
    for (size_t i = 0; i < table.levels.size(); ++i) {
        const LevelData& level = table.levels[i];
        out << (i ? ",\n" : "\n") << "    {\"level\": " << level.number
            << ", \"levelSize\": " << Json(Round3(level.levelSize)).dump()
            << ", \"countDrops\": " << level.countDrops
            << ",\n     \"spout\": " << PlaceJson(level.spout).dump()
            << ", \"glass\": " << PlaceJson(level.glass).dump();
        if (level.glass2) out << ", \"glass2\": " << PlaceJson(*level.glass2).dump();
        out << ",\n     \"obstacles\": [";
        for (size_t k = 0; k < level.obstacles.size(); ++k) {
            const ObstacleData& o = level.obstacles[k];
            Json item = {{"name", o.name},
                         {"x", Round3(o.position.x)},
                         {"y", Round3(o.position.y)},
                         {"w", Round3(o.size.x)},
                         {"h", Round3(o.size.y)}};
            if (o.angle != 0.0f) item["angle"] = Round3(o.angle);
            if (o.dynamic) item["dynamic"] = true;
            out << (k ? ",\n       " : "\n       ") << item.dump();
        }
        out << "],\n     \"hint\": [";
        for (size_t k = 0; k < level.hint.size(); ++k) {
            out << (k ? ", " : "")
                << Json::array({Round3(level.hint[k].x), Round3(level.hint[k].y)}).dump();
        }
        out << "]}";
    }
    out << "\n  ]\n}\n";
    return out.str();
}

float LineLength(const std::vector<glm::vec2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace glass
