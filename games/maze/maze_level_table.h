#pragma once
// The shipped levels (assets/data/maze_levels.json), checked as they are read: each level has
// a name, a size, a start and one character a cell ("#" wall, "." floor). A broken level is
// logged with the file, the level and the field and left out; the others still load, and level
// 1 is always there (a built-in one when the file has none), so the game can always be played.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "games/maze/maze_rules.h"

namespace engine {
class TableErrors;
}

namespace maze {

inline constexpr const char* kLevelTableFile = "maze_levels.json";
inline constexpr const char* kLevelTemplatePrefix = "Amaze_Level_";

struct LevelTemplate {
    int number = 1;
    int sizeX = 0;
    int sizeY = 0;
    int startX = 0;
    int startY = 0;
    std::vector<Amaze_CellState> cells;  // row by row, no painted cells
    int countFloor = 0;

    Grid grid() const { return {sizeX, sizeY, cells}; }
    Vec2 start() const { return {startX, startY}; }
    std::string name() const { return kLevelTemplatePrefix + std::to_string(number); }
};

struct LevelTable {
    int minLevelRandom = 50;
    int maxlevelRandom = 100;
    std::vector<LevelTemplate> levels;  // by number, each number once

    const LevelTemplate* Find(int number) const;
};

// A small level 1 for a file that has none.
LevelTemplate BuiltInFirstLevel();

LevelTable ReadLevelTable(const std::filesystem::path& file);
LevelTable ParseLevelTable(const nlohmann::json& document, engine::TableErrors& errors);
// The file's text for a table, as the level generator writes it.
std::string WriteLevelTable(const LevelTable& table);

// The layout from rows of "#" and "."; false (with why) for anything else.
bool LayoutFromRows(const std::vector<std::string>& rows, LevelTemplate& level, std::string& why);
std::vector<std::string> RowsOf(const LevelTemplate& level);

}  // namespace maze
