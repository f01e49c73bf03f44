/*
 * Turns the level JSON into a sorted, duplicate-free LevelTable and turns such a table back into
 * text. ParseLevelTable takes the random pool first, then passes each row through ReadLevel, which
 * reads the single fields and leaves the checks between fields to CheckShape. LayoutFromRows does
 * the actual conversion from characters to cells for both the file's levels and the built-in one.
 * Problems are gathered in the TableErrors that the caller hands in, and a rejected row is simply
 * not added. RowsOf and WriteLevelTable run the other way and use the same two cell characters, so
 * written text can be parsed again.
 */
#include "games/maze/maze_level_table.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/scene/table_reader.h"

namespace maze {
namespace {

constexpr char kWallChar = '#';
constexpr char kFloorChar = '.';

// Gives true only when the prefix is followed by a plain positive number and nothing else.
// "Amaze_Level_12" gives 12, while "Amaze_Level_", "Amaze_Level_12x" and "Amaze_Level_-3" fail. On
// failure number may already have been overwritten, as with the 12 of "12x", so it counts only
// when the result is true.
bool NumberOfName(const std::string& name, int& number) {
    const std::string_view prefix(kLevelTemplatePrefix);
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return false;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // Refusing a leading zero keeps one spelling for each number: "Amaze_Level_07" fails, so it
    // cannot stand beside "Amaze_Level_7". A number too large for int fails through the error
    // code.
    return error == std::errc() && end == last && number >= 1 && *first != '0';
}

// The layout from the rows, when they fit the level's size, and its start on floor.
void CheckShape(engine::TableRowReader& r, LevelTemplate& level,
                const std::vector<std::string>& rows) {
    // Whole numbers, so a level of exactly the largest shape is kept.
    if (level.sizeY * 10 > level.sizeX * 17) {
        // Multiplied out, the limit for a level 5 wide is 85: 8 rows give 80 and pass, 9 rows give
        // 90 and are refused.
        return r.Error("sizeY", std::to_string(level.sizeY) + " is more than 1.7 times sizeX " +
                                    std::to_string(level.sizeX) +
                                    ": the board would not fit its frame");
    }
    // The declared size is compared here because LayoutFromRows overwrites sizeX and sizeY with
    // what it finds in the rows; after that call a mismatch could no longer be seen.
    if (static_cast<int>(rows.size()) != level.sizeY) {
        return r.Error("rows", std::to_string(rows.size()) + " rows, not sizeY " +
                                   std::to_string(level.sizeY));
    }
    for (size_t y = 0; y < rows.size(); ++y) {
        if (static_cast<int>(rows[y].size()) != level.sizeX) {
            return r.Error("rows[" + std::to_string(y) + "]", std::to_string(rows[y].size()) +
                                                                  " cells, not sizeX " +
                                                                  std::to_string(level.sizeX));
        }
    }
    std::string why;
    if (!LayoutFromRows(rows, level, why)) return r.Error("rows", why);
    // ReadLevel limits the start only by the largest side, so a start of (7, 2) in a level 5 wide
    // gets this far and has to be tested against the level's own size. The layout must be filled
    // in by now, since the floor test looks at the cells.
    if (level.startX >= level.sizeX || level.startY >= level.sizeY ||
        !level.grid().IsFloor(level.start())) {
        r.Error("startX", "and startY (" + std::to_string(level.startX) + ", " +
                              std::to_string(level.startY) + ") are not on floor");
    }
}

// One level, or nothing when any of it is wrong; every problem is logged with the level's name.
std::optional<LevelTemplate> ReadLevel(const nlohmann::json& row, engine::TableErrors& errors,
                                       size_t index) {
    // The name is fetched by hand before the reader exists, because the reader is built with the
    // label that its messages will carry. A row without a usable name is labelled by its place in
    // the file, such as "levels[3]".
    std::string name;
    if (row.is_object() && row.contains("name") && row["name"].is_string()) {
        name = row["name"].get<std::string>();
    }
    LevelTemplate level;
    const bool named = NumberOfName(name, level.number);
    const std::string rowName = named ? name : "levels[" + std::to_string(index) + "]";
    engine::TableRowReader r(row, errors, rowName);
    r.Require({"name", "sizeX", "sizeY", "startX", "startY", "rows"});
    r.Read("name", name);
    // This message concerns a name that is there but badly formed; a row with no name field skips
    // it.
    if (!named && r.Has("name")) {
        r.Error("name",
                "expected \"" + std::string(kLevelTemplatePrefix) + "\" and a number from 1");
    }
    r.Read("sizeX", level.sizeX, kMinSide, kMaxSide);
    r.Read("sizeY", level.sizeY, kMinSide, kMaxSide);
    r.Read("startX", level.startX, 0, kMaxSide - 1);
    r.Read("startY", level.startY, 0, kMaxSide - 1);
    std::vector<std::string> rows;
    const std::span<const nlohmann::json> items = r.Items("rows");
    for (size_t y = 0; y < items.size(); ++y) {
        std::string text;
        // The label uses the position in the file, not the size of rows, so it still points at the
        // right entry after an earlier one was skipped.
        if (r.ReadItem(items[y], "rows[" + std::to_string(y) + "]", text)) rows.push_back(text);
    }
    // The checks between fields run only on cleanly read fields. Otherwise one bad sizeX or one
    // skipped row would bring further messages about sizes that do not match.
    if (!r.hadErrors()) CheckShape(r, level, rows);
    if (!r.KeepRow()) return std::nullopt;
    return level;
}

}  // namespace

// Searches from the front, so it needs no sorted list and can be used while the table is still
// being filled. The pointer leads into levels and stops being valid when that vector grows or is
// sorted.
const LevelTemplate* LevelTable::Find(int number) const {
    for (const LevelTemplate& level : levels) {
        if (level.number == number) return &level;
    }
    return nullptr;
}

// The floor is an arch of seven cells. From the start at (1, 3) it takes three rolls: to (1, 1),
// across to (3, 1), and down to (3, 3). The number stays at its default of 1, which
// ParseLevelTable relies on when it adds this level.
LevelTemplate BuiltInFirstLevel() {
    LevelTemplate level;
    std::string why;
    LayoutFromRows({"#####", "#...#", "#.#.#", "#.#.#", "#####"}, level, why);
    level.startX = 1;
    level.startY = 3;
    return level;
}

// Sets the size, cells and floor count, and leaves number and start alone. On false the level is
// left half filled and must not be used. An empty list is accepted and gives a 0 x 0 level with no
// cells.
bool LayoutFromRows(const std::vector<std::string>& rows, LevelTemplate& level, std::string& why) {
    level.sizeY = static_cast<int>(rows.size());
    level.sizeX = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    // Cells are appended and floors counted up below, so a level that already had a layout must be
    // emptied first.
    level.cells.clear();
    level.countFloor = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (static_cast<int>(rows[r].size()) != level.sizeX) {
            why = "rows differ in length";
            return false;
        }
        for (size_t c = 0; c < rows[r].size(); ++c) {
            const char cell = rows[r][c];
            if (cell != kWallChar && cell != kFloorChar) {
                why = "'" + std::string(1, cell) + "' in row " + std::to_string(r) + ", column " +
                      std::to_string(c) + "; cells are \"#\" (wall) or \".\" (floor)";
                return false;
            }
            level.cells.push_back(cell == kFloorChar ? Amaze_CellState::Floor
                                                     : Amaze_CellState::Wall);
            if (cell == kFloorChar) ++level.countFloor;
        }
    }
    return true;
}

// The reverse of LayoutFromRows: row y of the result holds the cells from (0, y) to (sizeX - 1,
// y).
std::vector<std::string> RowsOf(const LevelTemplate& level) {
    std::vector<std::string> rows;
    for (int y = 0; y < level.sizeY; ++y) {
        std::string row;
        for (int x = 0; x < level.sizeX; ++x) {
            row += level.grid().IsFloor({x, y}) ? kFloorChar : kWallChar;
        }
        rows.push_back(row);
    }
    return rows;
}

LevelTable ReadLevelTable(const std::filesystem::path& file) {
    engine::TableErrors errors(kLevelTableFile);
    return ParseLevelTable(engine::ReadTableFile(file, errors), errors);
}

LevelTable ParseLevelTable(const nlohmann::json& document, engine::TableErrors& errors) {
    LevelTable table;
    if (document.is_object()) {
        engine::TableRowReader pool(document, errors, "");
        // The pair is read into copies so that it is taken over whole or not at all. With a
        // minimum of 120 and a maximum of 100, both table values stay as they were.
        int minRandom = table.minLevelRandom, maxRandom = table.maxlevelRandom;
        pool.Read("minLevelRandom", minRandom, 1, 100000);
        pool.Read("maxlevelRandom", maxRandom, 2, 100001);
        // Strictly below, because ChooseLevel accepts stored numbers from the minimum up to but
        // not including the maximum; equal values would leave it an empty pool.
        if (minRandom < maxRandom) {
            table.minLevelRandom = minRandom;
            table.maxlevelRandom = maxRandom;
        } else {
            pool.Error("minLevelRandom", "must be below maxlevelRandom; keeping " +
                                             std::to_string(table.minLevelRandom) + " and " +
                                             std::to_string(table.maxlevelRandom));
        }
        const std::span<const nlohmann::json> rows = engine::TableRows(document, "levels", errors);
        for (size_t i = 0; i < rows.size(); ++i) {
            std::optional<LevelTemplate> level = ReadLevel(rows[i], errors, i);
            if (!level) continue;
            // The first level with a number wins. This keeps each number single in the table,
            // which the sort below and Find both build on.
            if (table.Find(level->number)) {
                errors.Report(level->name(), "there twice; the second is left out");
                continue;
            }
            table.levels.push_back(std::move(*level));
        }
    }
    // Stands outside the object check, so a document that is no object also ends up with a
    // playable level 1. It comes before the sort so that the added level moves to the front.
    if (!table.Find(1)) {
        errors.Report("", "there is no level \"" + std::string(kLevelTemplatePrefix) +
                              "1\"; a built-in one is played instead");
        table.levels.push_back(BuiltInFirstLevel());
    }
    // The order in the file does not matter. Since no two numbers are equal, it makes no
    // difference that std::sort may swap equal elements.
    std::sort(table.levels.begin(), table.levels.end(),
              [](const LevelTemplate& a, const LevelTemplate& b) { return a.number < b.number; });
    return table;
}

std::string WriteLevelTable(const LevelTable& table) {
    // Written in reading order: the pool first, then each level's name, size, start and rows.
    using ordered = nlohmann::ordered_json;
    // Made an array explicitly, so a table without levels is written as [] and not as null.
    ordered levels = ordered::array();
    for (const LevelTemplate& level : table.levels) {
        // The number is written only as part of the name, and countFloor not at all; both are
        // worked out again when the text is parsed.
        levels.push_back(ordered{{"name", level.name()},
                                 {"sizeX", level.sizeX},
                                 {"sizeY", level.sizeY},
                                 {"startX", level.startX},
                                 {"startY", level.startY},
                                 {"rows", RowsOf(level)}});
    }
    const ordered root = {{"minLevelRandom", table.minLevelRandom},
                          {"maxlevelRandom", table.maxlevelRandom},
                          {"levels", levels}};
    return root.dump(1) + "\n";
}

}  // namespace maze
