/*
 * Turns level JSON into a LevelTable and a LevelTable back into JSON. ParseLevelTable and
 * ReadLevelTable differ only in where the text comes from: both end in ReadLevels, which hands one
 * error collector down to ReadLevel, ReadPlace and ReadObstacle. A fault in a nested object is
 * reported there and then again on the level's row, so KeepRow can judge the level as a whole.
 * WriteLevelTable uses the same field names and leaves out values that equal the reader's
 * defaults, such as a zero angle.
 */
#include "games/glass/glass_levels.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/scene/table_reader.h"

namespace glass {
namespace {

using Json = nlohmann::json;

// Bounds handed to the readers below. The coordinate limit also caps widths, heights and
// levelSize.
constexpr float kMaxCoordinate = 1000.0f;
constexpr float kMaxAngle = 3600.0f;
constexpr int kMaxLevelNumber = 100000;
constexpr int kMaxDrops = 10000;

// Counts from zero: the third obstacle is named "obstacles[2]" in the log.
std::string Indexed(std::string_view list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Leaves out untouched when there is no object to read; whether the field must be there is decided
// by ReadLevel's Require.
void ReadPlace(engine::TableRowReader& level, engine::TableErrors& errors, const char* field,
               Placement& out) {
    const Json* object = level.Object(field);
    if (!object) return;
    engine::TableRowReader r(*object, errors, level.rowName() + "." + field);
    r.Require({"x", "y"});
    r.Read("x", out.position.x, -kMaxCoordinate, kMaxCoordinate);
    r.Read("y", out.position.y, -kMaxCoordinate, kMaxCoordinate);
    r.Read("angle", out.angle, -kMaxAngle, kMaxAngle);
    r.ReportUnknownFields();
    // Passes the failure up to the level's own reader, the one ReadLevels asks before it keeps a
    // row.
    if (r.hadErrors()) level.Error(field, "is not a place");
}

void ReadObstacle(engine::TableRowReader& level, engine::TableErrors& errors, const Json& value,
                  size_t index, ObstacleData& out) {
    const std::string field = Indexed("obstacles", index);
    engine::TableRowReader r(value, errors, level.rowName() + "." + field);
    r.Require({"name", "x", "y", "w"});
    r.Read("name", out.name);
    // A missing name is left to Require above, so it is not also reported as an unknown kind.
    if (r.Has("name") && !ShapeOfName(out.name)) {
        r.Error("name", "\"" + out.name +
                            "\" is not a known kind (Cube_, Plat_, Circl_, Trian_, longer than 4)");
    }
    r.Read("x", out.position.x, -kMaxCoordinate, kMaxCoordinate);
    r.Read("y", out.position.y, -kMaxCoordinate, kMaxCoordinate);
    r.Read("w", out.size.x, 0, kMaxCoordinate);
    // A disc may give only its width: w 0.24 alone makes it 0.24 by 0.24.
    out.size.y = out.size.x;
    const bool circle = ShapeOfName(out.name) == ObstacleShape::Circle;
    // Other shapes do not inherit the width. A box with w 2.3 and no "h" is 2.3 wide and 1 high.
    if (!circle || r.Has("h")) {
        out.size.y = 1.0f;
        r.Read("h", out.size.y, 0, kMaxCoordinate);
    }
    // The ranges above start at 0, so a zero size has to be refused here. Written as a negation,
    // the test also catches NaN.
    if (!(out.size.x > 0 && out.size.y > 0)) r.Error("w", "is not above zero");
    r.Read("angle", out.angle, -kMaxAngle, kMaxAngle);
    r.Read("dynamic", out.dynamic);
    // Goes by the name, because ShapeOfName gives the same Box for "Cube" and "Plat".
    if (out.dynamic && out.name.starts_with("Plat")) {
        r.Error("dynamic", "is true for a platform, which never moves");
    }
    r.ReportUnknownFields();
    if (r.hadErrors()) level.Error(field, "is not an obstacle");
}

// Returns a level even after errors; the caller must ask the reader before using it. Fields not
// named in Require are optional and start from LevelData's own values, 5 for levelSize and 40 for
// countDrops.
LevelData ReadLevel(engine::TableRowReader& r, engine::TableErrors& errors) {
    LevelData level;
    r.Require({"level", "spout", "glass", "hint"});
    r.Read("level", level.number, 1, kMaxLevelNumber);
    r.Read("levelSize", level.levelSize, 1, kMaxCoordinate);
    r.Read("countDrops", level.countDrops, 1, kMaxDrops);
    ReadPlace(r, errors, "spout", level.spout);
    ReadPlace(r, errors, "glass", level.glass);
    // Set only when the field is present, since having a value is what marks a level with two
    // glasses.
    if (r.Has("glass2")) {
        Placement second;
        ReadPlace(r, errors, "glass2", second);
        level.glass2 = second;
    }
    const std::span<const Json> obstacles = r.Items("obstacles");
    for (size_t i = 0; i < obstacles.size(); ++i) {
        ObstacleData obstacle;
        ReadObstacle(r, errors, obstacles[i], i, obstacle);
        level.obstacles.push_back(std::move(obstacle));
    }
    const std::span<const Json> hint = r.Items("hint");
    for (size_t i = 0; i < hint.size(); ++i) {
        float point[2] = {};
        // A point that cannot be read is not added, so the points after it move up.
        if (r.ReadItem(hint[i], Indexed("hint", i), point, -kMaxCoordinate, kMaxCoordinate)) {
            level.hint.emplace_back(point[0], point[1]);
        }
    }
    // Counts the entries in the file, not the points accepted, so a malformed point is not
    // reported a second time as a short hint. A missing hint is Require's business.
    if (r.Has("hint") && hint.size() < 2) r.Error("hint", "has fewer than two points");
    return level;
}

// Three decimals are finer than anything a level needs and keep the file readable.
double Round3(float v) {
    // The widening to double matters: 0.24f is really 0.2399999946, which rounds to 240
    // thousandths and prints as 0.24 instead of a long tail of digits.
    return std::round(static_cast<double>(v) * 1000.0) / 1000.0;
}

Json PlaceJson(const Placement& place) {
    Json json = {{"x", Round3(place.position.x)}, {"y", Round3(place.position.y)}};
    // Tests the value before rounding, so an angle of 0.0001 is still written, as 0.0.
    if (place.angle != 0.0f) json["angle"] = Round3(place.angle);
    return json;
}

LevelTable ReadLevels(const Json& document, engine::TableErrors& errors) {
    LevelTable table;
    if (document.is_null()) {
        errors.Report("", "no levels");
        return table;
    }
    engine::TableRowReader top(document, errors, "");
    top.Require({"maxLevel", "levels"});
    // Taken as written and not lowered when levels are left out, so Find can return null for a
    // number up to maxLevel.
    top.Read("maxLevel", table.maxLevel, 1, kMaxLevelNumber);
    const std::span<const Json> rows = top.Items("levels");
    top.ReportUnknownFields();
    // An error at the top level discards the whole table, maxLevel included, before a single level
    // is read. Errors inside a level cost only that level.
    if (top.hadErrors()) {
        errors.Report("", "no levels");
        return {};
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors, Indexed("levels", i));
        LevelData level = ReadLevel(r, errors);
        // Must run before the level is added, or it would find itself. Only levels already kept
        // are searched, so the first good one wins and a number whose earlier row was dropped can
        // still be used.
        if (r.Has("level") && table.Find(level.number)) {
            r.Error("level", std::to_string(level.number) + " repeats an earlier level");
        }
        if (r.KeepRow()) table.levels.push_back(std::move(level));
    }
    // The file may list levels in whatever order. The sort is not stable, which makes no
    // difference while numbers are unique.
    std::sort(table.levels.begin(), table.levels.end(),
              [](const LevelData& a, const LevelData& b) { return a.number < b.number; });
    return table;
}

}  // namespace

std::optional<ObstacleShape> ShapeOfName(std::string_view name) {
    // Refuses a bare "Cube" or "Plat", which the prefix tests below would let through.
    if (name.size() <= 4) return std::nullopt;
    if (name.starts_with("Cube") || name.starts_with("Plat")) return ObstacleShape::Box;
    if (name.starts_with("Circl")) return ObstacleShape::Circle;
    if (name.starts_with("Trian")) return ObstacleShape::Triangle;
    return std::nullopt;
}

// Scans from the front without relying on the order, so ReadLevels can call it before sorting. The
// pointer leads into levels and is good only until that vector changes.
const LevelData* LevelTable::Find(int number) const {
    for (const LevelData& level : levels) {
        if (level.number == number) return &level;
    }
    return nullptr;
}

// Syntax errors and level errors go to the same collector, so both carry fileName.
LevelTable ParseLevelTable(std::string_view text, std::string_view fileName) {
    engine::TableErrors errors{std::string(fileName)};
    return ReadLevels(engine::ParseTable(text, errors), errors);
}

LevelTable ReadLevelTable(const std::filesystem::path& dataFolder) {
    engine::TableErrors errors(kLevelTableFile);
    return ReadLevels(engine::ReadTableFile(dataFolder / kLevelTableFile, errors), errors);
}

// The brackets and line breaks are written by hand for the layout, while names and fractions pass
// through Json, which escapes and formats them.
std::string WriteLevelTable(const LevelTable& table) {
    // A level a block, an obstacle a line, the hint on one line: small enough to read and diff.
    std::ostringstream out;
    out << "{\n  \"maxLevel\": " << table.maxLevel << ",\n  \"levels\": [";
    for (size_t i = 0; i < table.levels.size(); ++i) {
        const LevelData& level = table.levels[i];
        // The separator goes before an item and is skipped for the first, so no trailing comma can
        // appear; the lists below do the same.
        out << (i ? ",\n" : "\n") << "    {\"level\": " << level.number
            << ", \"levelSize\": " << Json(Round3(level.levelSize)).dump()
            << ", \"countDrops\": " << level.countDrops
            << ",\n     \"spout\": " << PlaceJson(level.spout).dump()
            << ", \"glass\": " << PlaceJson(level.glass).dump();
        if (level.glass2) out << ", \"glass2\": " << PlaceJson(*level.glass2).dump();
        out << ",\n     \"obstacles\": [";
        for (size_t k = 0; k < level.obstacles.size(); ++k) {
            const ObstacleData& o = level.obstacles[k];
            // Json sorts its keys, so an obstacle prints as h, name, w, x, y, with angle and
            // dynamic in front when present. The height is written for discs too.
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

// Fewer than two points give 0. The points (0,0), (3,4), (3,5) give 5 + 1 = 6.
float LineLength(const std::vector<glm::vec2>& points) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
}

}  // namespace glass
