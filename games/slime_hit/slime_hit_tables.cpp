/*
 * Turns the game's JSON table into a SlimeHitTable, with built-in values to fall back on.
 * LoadSlimeHitTable reads the file and passes the document to ParseSlimeHitTable, which fills the
 * table part by part and reports problems through TableErrors. The parts depend on each other: the
 * ring's piece count limits the levels, and the levels decide how many boss colours and indicators
 * are needed, so the order of the reads matters. Levels and boss colours are taken whole or
 * replaced whole, while a bad rotation program is left out on its own and a bad colour in a preset
 * keeps its default.
 */
#include "games/slime_hit/slime_hit_tables.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/scene/table_reader.h"
#include "games/slime_hit/slime_hit_rules.h"

namespace slime_hit {
namespace {

using nlohmann::json;

// Names a row in error reports: list "levels" and i = 3 give "levels[3]".
std::string Indexed(std::string_view list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// A colour field of a row: "#RRGGBB" or "#RRGGBBAA"; anything else keeps the default.
void ReadColor(const json& row, engine::TableRowReader& r, const char* field, glm::vec4& out) {
    // The read comes before the presence test, so that the reader has been asked for this field by
    // the time ReportUnknownFields runs.
    std::string text;
    r.Read(field, text);
    // A missing field or one that is not a string leaves here, so the format error below is kept
    // for strings that do not parse. The is_object test comes first because the row may be any
    // JSON value.
    const bool present = row.is_object() && row.contains(field) && row[field].is_string();
    if (!present) return;
    glm::vec4 color;
    if (ParseColor(text, color)) {
        out = color;
    } else {
        r.Error(field, "expected a colour \"#RRGGBB\"");
    }
}

// Fields no reader asked for, in an object whose lists are read apart from its other fields.
void ReportUnknownKeys(const json& object, std::initializer_list<std::string_view> known,
                       engine::TableErrors& errors, const std::string& rowName) {
    // A value that is not an object has no keys to check; reporting its wrong type is left to the
    // caller.
    if (!object.is_object()) return;
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            // The row name becomes a prefix: key "sped" in "rotations[2]" is reported as
            // "rotations[2].sped", and a key at the top level by itself.
            errors.Report(rowName.empty() ? key : rowName + "." + key, "unknown field");
        }
    }
}

std::vector<SlimeHit_ColorsController_LevelGenerator> BuiltInLevels() {
    // Blobs grow from 4 to 10 over the first 120 levels and a piece or two more is occupied every
    // few levels; each boss level throws one blob more than the level before it.
    std::vector<SlimeHit_ColorsController_LevelGenerator> levels;
    for (int i = 0; i < 120; ++i) {
        // Integer division adds a blob every 20 rows: i = 0 gives 4, i = 45 gives 6 and i = 119
        // gives 9.
        const int blobs = std::min(4 + i / 20, 10);
        // The middle term climbs through 0, 1, 2 and starts again every 15 rows, so the difficulty
        // comes in waves: i = 14 gives 1 + 2 + 0 = 3, i = 15 drops to 1, and i = 74 gives 1 + 2 +
        // 1 = 4.
        const int occupied = i < 3 ? 0 : std::min(1 + (i % 15) / 5 + i / 60, 4);
        // IsBoss is given the level number, which counts from 1, while i counts from 0.
        const bool boss = IsBoss(i + 1);
        // The extra boss blob can lift the late rows from 9 to 10, which is also the cap.
        levels.push_back({std::min(blobs + (boss ? 1 : 0), 10), occupied});
    }
    return levels;
}

// The colours are filled in by position, so the rows depend on the order in which the settings
// struct declares its members. The lambda makes each colour opaque.
std::vector<SlimeHit_ColorsController_ColorSettings> BuiltInColors() {
    auto c = [](float r, float g, float b) { return glm::vec4(r, g, b, 1.0f); };
    return {
        {c(0.98f, 0.96f, 0.92f), c(1.0f, 0.42f, 0.55f), c(0.55f, 0.8f, 0.95f),
         c(0.93f, 0.86f, 0.98f)},
        {c(0.95f, 0.98f, 0.93f), c(0.35f, 0.78f, 0.45f), c(0.98f, 0.85f, 0.55f),
         c(0.98f, 0.95f, 0.82f)},
        {c(0.96f, 0.94f, 0.99f), c(0.55f, 0.4f, 0.95f), c(0.55f, 0.9f, 0.85f),
         c(0.88f, 0.97f, 0.95f)},
        {c(0.99f, 0.95f, 0.9f), c(1.0f, 0.6f, 0.2f), c(0.5f, 0.62f, 0.95f), c(0.85f, 0.88f, 0.99f)},
        {c(0.92f, 0.97f, 0.99f), c(0.2f, 0.65f, 0.95f), c(1.0f, 0.7f, 0.75f), c(0.99f, 0.9f, 0.9f)},
    };
}

// Twelve colours, enough for the 10 blobs a built-in level can throw. None is pure white, which
// ReadBossColors refuses as the mark of an empty stripe.
std::vector<glm::vec4> BuiltInBossColors() {
    auto c = [](float r, float g, float b) { return glm::vec4(r, g, b, 1.0f); };
    return {c(1.0f, 0.3f, 0.4f),   c(1.0f, 0.6f, 0.15f), c(0.98f, 0.85f, 0.2f),
            c(0.35f, 0.8f, 0.35f), c(0.2f, 0.75f, 0.9f), c(0.35f, 0.45f, 0.95f),
            c(0.65f, 0.4f, 0.9f),  c(0.95f, 0.4f, 0.8f), c(0.15f, 0.6f, 0.55f),
            c(0.9f, 0.25f, 0.2f),  c(0.55f, 0.3f, 0.2f), c(0.3f, 0.3f, 0.4f)};
}

// Each row is one program and each inner pair one step, filled in by position, so reordering the
// step's members would change what these numbers mean.
std::vector<Presets> BuiltInRotations() {
    return {
        {{{3.0f, 70.0f}, {2.0f, -60.0f}}},
        {{{2.5f, -90.0f}, {1.0f, 0.0f}, {2.5f, 80.0f}}},
        {{{4.0f, 110.0f}, {1.5f, 40.0f}}},
        {{{0.0f, -75.0f}}},
    };
}

// ---- the parts of the file --------------------------------------------------------------------

void ReadTop(const json& document, engine::TableErrors& errors, SlimeHitTable& table) {
    // The list names keys that other functions read as well, so a new top-level key has to be
    // added here or it is reported as unknown. The reader below is not asked for its own unknown
    // fields, since it sees nothing of the lists.
    ReportUnknownKeys(
        document,
        {"ring", "moneyPerHit", "indicators", "levels", "colors", "colorsForBoss", "rotations"},
        errors, "");
    engine::TableRowReader top(document, errors, "");
    if (const json* ring = top.Object("ring")) {
        engine::TableRowReader r(*ring, errors, "ring");
        r.Read("countParts", table.countParts, kMinParts, kMaxParts);
        r.Read("distance", table.distance, 0.5f, 5.0f);
        r.ReportUnknownFields();
    }
    top.Read("moneyPerHit", table.moneyPerHit, 0, 1000);
    top.Read("indicators", table.indicators, 1, kMaxBlobs);
}

std::vector<SlimeHit_ColorsController_LevelGenerator> ReadLevels(const json& document,
                                                                 engine::TableErrors& errors,
                                                                 int countParts) {
    const auto rows = engine::TableRows(document, "levels", errors);
    // The count must exceed kFirstCycledRow, so that at least one row is left from that index on
    // to repeat.
    if (rows.size() <= static_cast<size_t>(kFirstCycledRow)) {
        errors.Report("levels", std::to_string(rows.size()) + " rows, but more than " +
                                    std::to_string(kFirstCycledRow) +
                                    " are needed for the later levels to cycle through; using "
                                    "the built-in levels");
        return BuiltInLevels();
    }
    std::vector<SlimeHit_ColorsController_LevelGenerator> levels;
    // One row that does not fit rejects the whole list, but the loop goes on so that the other bad
    // rows are reported in the same run.
    bool playable = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        SlimeHit_ColorsController_LevelGenerator level;
        engine::TableRowReader r(rows[i], errors, Indexed("levels", i));
        r.Read("countAttempts", level.countAttempts, 1, kMaxBlobs);
        r.Read("countHitted", level.countHitted, 0, kMaxParts);
        r.ReportUnknownFields();
        // Every blob needs a free piece, and the occupied ones must leave some.
        if (level.countHitted >= countParts ||
            level.countHitted + level.countAttempts > countParts) {
            errors.Report(Indexed("levels", i),
                          std::to_string(level.countHitted) + " occupied pieces and " +
                              std::to_string(level.countAttempts) + " blobs do not fit a ring of " +
                              std::to_string(countParts) + " pieces");
            playable = false;
        }
        levels.push_back(level);
    }
    if (!playable) {
        errors.Report("levels", "using the built-in levels");
        return BuiltInLevels();
    }
    return levels;
}

// A row with a bad colour still yields a preset, with the default in that place, so the built-in
// presets are used only when the list has no rows.
std::vector<SlimeHit_ColorsController_ColorSettings> ReadColors(const json& document,
                                                                engine::TableErrors& errors) {
    std::vector<SlimeHit_ColorsController_ColorSettings> colors;
    const auto rows = engine::TableRows(document, "colors", errors);
    for (size_t i = 0; i < rows.size(); ++i) {
        SlimeHit_ColorsController_ColorSettings preset;
        engine::TableRowReader r(rows[i], errors, Indexed("colors", i));
        ReadColor(rows[i], r, "color1", preset.color1);
        ReadColor(rows[i], r, "color2", preset.color2);
        ReadColor(rows[i], r, "bgGradTop", preset.bgGradTop);
        ReadColor(rows[i], r, "bgGradBottom", preset.bgGradBottom);
        r.ReportUnknownFields();
        colors.push_back(preset);
    }
    if (colors.empty()) {
        errors.Report("colors", "no colour presets; using the built-in ones");
        return BuiltInColors();
    }
    return colors;
}

// Needs the blob count of the finished levels. One unusable entry, or too few colours, replaces
// the whole list.
std::vector<glm::vec4> ReadBossColors(const json& document, engine::TableErrors& errors,
                                      int largestBlobCount) {
    std::vector<glm::vec4> colors;
    const auto rows = engine::TableRows(document, "colorsForBoss", errors);
    bool usable = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        glm::vec4 color;
        if (!rows[i].is_string() || !ParseColor(rows[i].get<std::string>(), color)) {
            errors.Report(Indexed("colorsForBoss", i), "expected a colour \"#RRGGBB\"");
            usable = false;
            // A failed parse leaves color unset, so the entry must not reach the white test or the
            // list.
            continue;
        }
        // White is how the slime marks a stripe no boss blob has filled yet.
        if (glm::vec3(color) == glm::vec3(1.0f)) {
            errors.Report(Indexed("colorsForBoss", i),
                          "pure white marks an empty boss stripe and cannot be a blob's colour");
            usable = false;
        }
        colors.push_back(color);
    }
    // The count is checked only while the entries are good, as skipped ones would make it
    // misleading. An empty list fails here whenever some level throws a blob.
    if (usable && colors.size() < static_cast<size_t>(largestBlobCount)) {
        errors.Report("colorsForBoss", std::to_string(colors.size()) +
                                           " colours, but a level throws up to " +
                                           std::to_string(largestBlobCount) + " blobs");
        usable = false;
    }
    if (!usable) {
        errors.Report("colorsForBoss", "using the built-in boss colours");
        return BuiltInBossColors();
    }
    return colors;
}

// Unlike the levels, a bad program is dropped by itself and the others stay; the built-in programs
// step in only when none is left.
std::vector<Presets> ReadRotations(const json& document, engine::TableErrors& errors) {
    std::vector<Presets> rotations;
    const auto rows = engine::TableRows(document, "rotations", errors);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string rowName = Indexed("rotations", i);
        Presets preset;
        if (!rows[i].is_object()) {
            errors.Report(rowName, "expected an object; left out");
            continue;
        }
        ReportUnknownKeys(rows[i], {"program"}, errors, rowName);
        const auto program = rows[i].find("program");
        if (program == rows[i].end() || !program->is_array()) {
            errors.Report(rowName + ".program", "expected a list of steps; left out");
            continue;
        }
        // get_ref throws on a value of another type, so the is_array test above has to stay ahead
        // of it.
        const auto& steps = program->get_ref<const json::array_t&>();
        for (size_t s = 0; s < steps.size(); ++s) {
            SlimeHit_RotateController_RotSet step;
            // Errors in a step carry both indexes, for example "rotations[1].program[0]".
            engine::TableRowReader sr(steps[s], errors, rowName + "." + Indexed("program", s));
            sr.Read("time", step.time, 0.0f, 600.0f);
            sr.Read("speed", step.speed, -720.0f, 720.0f);
            sr.ReportUnknownFields();
            preset.program.push_back(step);
        }
        if (preset.program.empty()) {
            errors.Report(rowName + ".program", "a program needs at least one step; left out");
            continue;
        }
        rotations.push_back(std::move(preset));
    }
    if (rotations.empty()) {
        errors.Report("rotations", "no rotation programs; using the built-in ones");
        return BuiltInRotations();
    }
    return rotations;
}

}  // namespace

// Gives 0 while there are no levels, so it is meaningful only once levels has been filled.
int SlimeHitTable::LargestBlobCount() const {
    int largest = 0;
    for (const auto& level : levels) largest = std::max(largest, level.countAttempts);
    return largest;
}

// Writes out only on success, so a caller's default survives a bad string. "#FF8000" gives 1, 128
// / 255 (about 0.5), 0 and alpha 1.
bool ParseColor(const std::string& text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Seven characters give three passes and nine give four, so the index stays within channels
    // and alpha stays 1 when it is not written.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        unsigned value = 0;
        const char* first = text.data() + 1 + c * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at the first character that is not a hex digit and still succeeds for
        // "1G", so the end position has to be checked as well.
        if (error != std::errc() || end != first + 2) return false;
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// Fields other than these four lists keep the initial values of SlimeHitTable.
SlimeHitTable BuiltInTable() {
    SlimeHitTable table;
    table.levels = BuiltInLevels();
    table.colors = BuiltInColors();
    table.colorsForBoss = BuiltInBossColors();
    table.rotations = BuiltInRotations();
    return table;
}

SlimeHitTable ParseSlimeHitTable(const nlohmann::json& document, const std::string& fileName) {
    // A document that is not an object has no parts to read, so the whole table is built in; this
    // function reports nothing about it.
    if (!document.is_object()) return BuiltInTable();
    engine::TableErrors errors(fileName);
    SlimeHitTable table;
    ReadTop(document, errors, table);
    // The levels are checked against countParts, so ReadTop must have run before this.
    table.levels = ReadLevels(document, errors, table.countParts);
    table.colors = ReadColors(document, errors);
    table.colorsForBoss = ReadBossColors(document, errors, table.LargestBlobCount());
    table.rotations = ReadRotations(document, errors);
    // Checked last, against the levels finally chosen, which may be the built-in ones. With 6
    // indicators and a level of 8 blobs the count is raised to 8, so each blob has its indicator.
    if (table.indicators < table.LargestBlobCount()) {
        errors.Report("indicators",
                      std::to_string(table.indicators) + " indicators, but a level throws up to " +
                          std::to_string(table.LargestBlobCount()) + " blobs; using " +
                          std::to_string(table.LargestBlobCount()));
        table.indicators = table.LargestBlobCount();
    }
    return table;
}

SlimeHitTable LoadSlimeHitTable(const std::filesystem::path& path) {
    const std::string fileName = path.filename().string();
    engine::TableErrors errors(fileName);
    const nlohmann::json document = engine::ReadTableFile(path, errors);
    // The document is passed on even after an error; the switch to the built-in table happens in
    // ParseSlimeHitTable, when what it gets is not an object.
    if (errors.count() > 0) errors.Report("", "using the built-in table");
    return ParseSlimeHitTable(document, fileName);
}

}  // namespace slime_hit
