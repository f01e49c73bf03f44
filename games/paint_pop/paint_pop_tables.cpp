/*
 * Turns the JSON text of the level and skin tables into a LevelTable and a SkinTable. Each parser
 * starts from a table that already holds built-in values and replaces only what it could read, so
 * the caller gets a table whatever the text holds. Problems go to one TableErrors per call, shared
 * with the readers of nested objects and rows. What a bad entry costs differs: rings and
 * directions stand or fall as a whole list, while presets, skins and environment colours lose just
 * that entry.
 */
#include "games/paint_pop/paint_pop_tables.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/scene/table_reader.h"

namespace paint_pop {
namespace {

using nlohmann::json;

// Builds the path an error is reported under. Calls can be nested: "presets" with 2 gives
// presets[2], and that with 1 gives presets[2][1].
std::string Indexed(std::string_view list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The rings as listed, or nothing when any ring is wrong: the rings of a station only work
// together, inner first and each larger than the one before it.
std::optional<std::vector<RingTable>> ReadRings(engine::TableRowReader& top,
                                                engine::TableErrors& errors) {
    const std::span<const json> rings = top.Items("rings");
    if (rings.empty()) return std::nullopt;
    if (rings.size() < 2) {
        top.Error("rings", "must list at least two rings; using the built-in ones");
        return std::nullopt;
    }
    std::vector<RingTable> table;
    for (size_t i = 0; i < rings.size(); ++i) {
        engine::TableRowReader r(rings[i], errors, Indexed("rings", i));
        // Both values start below their allowed ranges, so a radius that is still negative after
        // the reads was never filled in, and the size check passes it over.
        RingTable ring{-1, -1};
        r.Require({"positions", "radius"});
        // So four blocks always fit.
        r.Read("positions", ring.positions, kMinRingPositions, 360);
        r.Read("radius", ring.radius, 0.1f, 50);
        // Equal radii are refused too: 1.05 then 1.35 is fine, 1.05 then 1.05 is not. The last
        // entry of the table is always the ring just before, since a bad ring ends the whole read.
        if (!table.empty() && ring.radius >= 0 && ring.radius <= table.back().radius) {
            r.Error("radius", "must be larger than the ring before it");
        }
        if (!r.KeepRow()) {
            errors.Report("rings", "using the built-in rings");
            return std::nullopt;
        }
        table.push_back(ring);
    }
    return table;
}

// Gives nothing when the list is absent or one entry is bad, and the caller then keeps its
// built-in list. With mayBeEmpty, an empty list is a real answer: it comes back as an empty vector
// and replaces the built-in one.
std::optional<std::vector<glm::vec3>> ReadDirections(engine::TableRowReader& top,
                                                     std::string_view key, bool mayBeEmpty) {
    if (!top.List(key)) return std::nullopt;
    const std::span<const json> list = top.Items(key);
    if (list.empty() && !mayBeEmpty) {
        top.Error(key, "must be a list that is not empty; using the built-in one");
        return std::nullopt;
    }
    std::vector<glm::vec3> directions;
    for (size_t i = 0; i < list.size(); ++i) {
        glm::vec3 direction(0.0f);
        if (!top.ReadItem(list[i], Indexed(key, i), direction)) return std::nullopt;
        // Only an exact zero is refused. Lengths are kept as listed, not normalised, because the
        // blob's flight uses the first losing vector as its end point.
        if (direction == glm::vec3(0.0f)) {
            top.Error(Indexed(key, i), "has no direction; using the built-in list");
            return std::nullopt;
        }
        directions.push_back(direction);
    }
    return directions;
}

// A band must hold two whole numbers it can draw, or the second ring of a station could not get
// a preset of its own.
void ReadBand(engine::TableRowReader& bands, const char* name, PresetBand& band) {
    // Starts outside the allowed range, so a pair that could not be read is told from a real one
    // and leaves the band as it was.
    float v[2] = {-1, -1};
    if (!bands.Has(name)) return;
    bands.Read(name, v, 0, 1e6f);
    if (v[0] < 0) return;
    // The end is measured from the whole part of the start: 2.5 needs an end above 3, so 2.5 to 3
    // is refused and 2.5 to 3.5 is taken. The negated comparison also refuses a NaN.
    if (!(v[1] > std::floor(v[0]) + 1)) {
        bands.Error(name,
                    "must reach beyond the whole number after its start (y > floor(x) + 1); "
                    "using the built-in band");
        return;
    }
    band = {v[0], v[1]};
}

// Never returns an empty list: bad programs are left out one by one, and if none remains the
// built-in ones are returned. Programs after a dropped one move up, so their index can differ from
// the one in the file.
std::vector<RotationProgram> ReadPresets(engine::TableRowReader& top) {
    const std::span<const json> list = top.Items("presets");
    std::vector<RotationProgram> presets;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = Indexed("presets", i);
        if (!list[i].is_array() || list[i].empty()) {
            top.Error(path, "must be a list of steps [time, speed]; left out");
            continue;
        }
        RotationProgram steps;
        for (size_t s = 0; s < list[i].size(); ++s) {
            float step[2] = {};
            if (!top.ReadItem(list[i][s], Indexed(path, s), step, -1e6f, 1e6f)) break;
            steps.push_back({step[0], step[1]});
        }
        // Fewer steps than listed means the loop stopped at a bad one. The whole program goes, as
        // one cut short would turn the ring differently from what was written.
        if (steps.size() != list[i].size()) {
            top.Error(path, "has a broken step; left out");
            continue;
        }
        presets.push_back(std::move(steps));
    }
    if (presets.empty()) {
        top.Error("presets", "holds no usable program; using the built-in ones");
        return LevelTable::BuiltInPresets();
    }
    return presets;
}

std::optional<Skin> ReadSkin(const json& row, engine::TableErrors& errors, size_t i) {
    engine::TableRowReader r(row, errors, Indexed("skins", i));
    Skin skin;
    // The fallback name uses the row's place in the file. If row 1 of three is dropped, an unnamed
    // row 2 is still "Skin 2" although it ends up at index 1.
    skin.name = "Skin " + std::to_string(i);
    r.Require({"slime", "palette"});
    r.ReadName("name", skin.name);
    r.Read("slime", skin.slime);
    const std::span<const json> palette = r.Items("palette");
    if (r.Has("palette") && palette.empty()) r.Error("palette", "must not be empty");
    if (palette.size() > kMaxPaletteColors) {
        r.Error("palette", "has more than " + std::to_string(kMaxPaletteColors) + " colours");
    }
    // Stops at the limit, so a longer list is reported once and its extra entries are not read.
    for (size_t c = 0; c < palette.size() && c < kMaxPaletteColors; ++c) {
        glm::vec4 colour;
        if (r.ReadItem(palette[c], Indexed("palette", c), colour)) skin.palette.push_back(colour);
    }
    if (!r.KeepRow()) return std::nullopt;
    return skin;
}

}  // namespace

std::vector<RotationProgram> LevelTable::BuiltInPresets() {
    // Twenty programs that turn one way, ease off and turn back, a little faster each.
    std::vector<RotationProgram> presets;
    for (int i = 0; i < 20; ++i) {
        // Runs from 45 to 102 degrees per second. The first program is 45 for 2.5 s, 18 for 1.5 s,
        // then -45 for 2 s.
        const float speed = 45.0f + 3.0f * static_cast<float>(i);
        presets.push_back({{2.5f, speed}, {1.5f, speed * 0.4f}, {2.0f, -speed}});
    }
    return presets;
}

size_t SkinTable::LongestPalette() const {
    size_t longest = 0;
    for (const Skin& skin : skins) longest = std::max(longest, skin.palette.size());
    return longest;
}

LevelTable ParseLevelTable(std::string_view text, std::string_view fileName) {
    engine::TableErrors errors{std::string(fileName)};
    // Filled with the built-in values from the start, so leaving early or skipping a field needs
    // no further defaults.
    LevelTable table;
    const json root = engine::ParseTable(text, errors);
    if (root.is_null()) {
        errors.Report("", "using the built-in level table");
        return table;
    }
    engine::TableRowReader top(root, errors, "");
    top.Require({"rings", "raycastVectorsLose", "raycastVectorsNear", "presets"});
    top.Read("distanceBetweenDisks", table.distanceBetweenDisks, 0.5f, 100);
    top.Read("timeMoveToDisk", table.timeMoveToDisk, 0, 60);
    top.Read("timeShootDelta", table.timeShootDelta, 0.02f, 5);
    top.Read("maxNearValue", table.maxNearValue, 1, 1000);
    if (const json* disk = top.Object("disk")) {
        engine::TableRowReader r(*disk, errors, "disk");
        r.Read("segments", table.segments, 4, 360);
        // Seconds per degree, so a larger value turns the disk more slowly: 0.02 makes a full turn
        // last 7.2 s.
        r.Read("rotationSpeed", table.rotationSpeed, 0, 1);
        r.Read("appearDuration", table.appearDuration, 0, 5);
        r.Read("appearDelayStep", table.appearDelayStep, 0, 1);
        r.ReportUnknownFields();
    }
    if (auto rings = ReadRings(top, errors)) table.rings = std::move(*rings);
    top.Read("raycastDelay", table.raycastDelay, 0, 5);
    // May not be empty, because the blob's template takes the first of these vectors without
    // checking.
    if (auto lose = ReadDirections(top, "raycastVectorsLose", false)) {
        table.raycastVectorsLose = std::move(*lose);
    }
    if (auto near = ReadDirections(top, "raycastVectorsNear", true)) {
        table.raycastVectorsNear = std::move(*near);
    }
    if (const json* bands = top.Object("bands")) {
        engine::TableRowReader r(*bands, errors, "bands");
        // Each band is checked alone, so a bad one keeps its built-in range while the others still
        // change.
        ReadBand(r, "easy", table.bands.easy);
        ReadBand(r, "medium", table.bands.medium);
        ReadBand(r, "hard", table.bands.hard);
        r.ReportUnknownFields();
    }
    // Assigned without a check, unlike the lists above, since ReadPresets falls back by itself.
    table.presets = ReadPresets(top);
    top.ReportUnknownFields();
    return table;
}

SkinTable ParseSkinTable(std::string_view text, std::string_view fileName) {
    engine::TableErrors errors{std::string(fileName)};
    SkinTable table;
    const json root = engine::ParseTable(text, errors);
    if (root.is_null()) {
        errors.Report("", "using the built-in skin");
        return table;
    }
    engine::TableRowReader top(root, errors, "");
    top.Require({"skins", "environment"});
    // Collected apart from the table, so the built-in skin stays until at least one row has proved
    // usable.
    std::vector<Skin> skins;
    const std::span<const json> rows = top.Items("skins");
    for (size_t i = 0; i < rows.size(); ++i) {
        if (std::optional<Skin> skin = ReadSkin(rows[i], errors, i)) skins.push_back(*skin);
    }
    if (!skins.empty()) {
        table.skins = std::move(skins);
    } else if (top.Has("skins")) {
        top.Error("skins", "holds no usable skin; using the built-in one");
    }
    std::vector<glm::vec4> colours;
    const std::span<const json> environment = top.Items("environment");
    for (size_t i = 0; i < environment.size(); ++i) {
        glm::vec4 colour;
        if (top.ReadItem(environment[i], Indexed("environment", i), colour)) {
            colours.push_back(colour);
        }
    }
    if (!colours.empty()) {
        table.environment = std::move(colours);
    } else if (top.Has("environment")) {
        top.Error("environment", "holds no usable colour; using the built-in one");
    }
    top.ReportUnknownFields();
    return table;
}

}  // namespace paint_pop
