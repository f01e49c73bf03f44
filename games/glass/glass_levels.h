#pragma once
// The glass game's levels as data (assets/data/glass_levels.json): where the spout and the
// glasses stand, the obstacles by name, how many drops pour and the hint line that wins the
// level. Read and checked once; every error names the file, the level and the field, and a
// broken level is left out (the game then plays level 1 in its place).
//
// An obstacle's kind comes from its name, as the level format has it: "Cube_" a box that may
// move, "Plat_" a platform that never does, "Circl_" a disc, "Trian_" a triangle standing on its
// base; names are longer than 4 characters.
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glass {

enum class ObstacleShape { Box, Circle, Triangle };

struct ObstacleData {
    std::string name;
    glm::vec2 position{0.0f};
    glm::vec2 size{1.0f};  // a disc's diameter is size.x; a triangle's base and height
    float angle = 0.0f;    // degrees about the view axis
    bool dynamic = false;
};

// An obstacle's kind by its name; none for a name the format does not know.
std::optional<ObstacleShape> ShapeOfName(std::string_view name);

struct Placement {
    glm::vec2 position{0.0f};
    float angle = 0.0f;  // degrees; the spout pours along its up direction
};

struct LevelData {
    int number = 0;
    float levelSize = 5.0f;
    int countDrops = 40;
    Placement spout;
    Placement glass;
    std::optional<Placement> glass2;
    std::vector<ObstacleData> obstacles;
    std::vector<glm::vec2> hint;  // world units, in drawing order
};

struct LevelTable {
    int maxLevel = 0;
    std::vector<LevelData> levels;  // the well-formed ones, by number
    const LevelData* Find(int number) const;
};

inline constexpr const char* kLevelTableFile = "glass_levels.json";

// fileName only names the source in the log.
LevelTable ParseLevelTable(std::string_view text, std::string_view fileName);
// A missing file is logged and gives an empty table.
LevelTable ReadLevelTable(const std::filesystem::path& dataFolder);
// The table as the file holds it, for the level maker.
std::string WriteLevelTable(const LevelTable& table);

// The length of a hint line, in ink.
float LineLength(const std::vector<glm::vec2>& points);

}  // namespace glass
