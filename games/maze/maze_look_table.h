#pragma once
// The maze's look tables, checked as they are read: the ball skins (assets/data/maze_skins.json,
// each a drawn shape in two to four colour variants) and the board (assets/data/maze_board.json:
// background colours, floor colours, how close a background may come to the paint, and the
// border patterns). A broken entry is logged with the file, the row and the field and left out
// or kept at its default, so there is always a skin, a background and a border.
#include <filesystem>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {
class TableErrors;
}

namespace maze {

inline constexpr const char* kSkinTableFile = "maze_skins.json";
inline constexpr const char* kBoardTableFile = "maze_board.json";

struct SkinLook {
    std::string name;
    std::string shape;  // one of BallShapeNames()
    bool isRotate = false;
    // One entry of each per variant.
    std::vector<glm::vec4> colors;
    std::vector<glm::vec4> brightColors;
};

enum class BorderPattern { Solid, Stripes, Gradient };

struct BorderLook {
    std::string name;
    BorderPattern pattern = BorderPattern::Solid;
    std::vector<glm::vec4> colors;  // one for solid, two for the others
};

struct BoardLook {
    std::vector<glm::vec4> backgroundColors;
    glm::vec4 floor{0.96f, 0.95f, 0.92f, 1.0f};
    glm::vec4 floorOutline{0.89f, 0.87f, 0.82f, 1.0f};
    float maxBackGoundSimilarity = 0.45f;
    std::vector<BorderLook> borders;
};

// The shapes the art draws: "ball", "slime", "comet", "ladybug".
const std::vector<std::string>& BallShapeNames();

std::vector<SkinLook> DefaultSkins();
BoardLook DefaultBoard();

std::vector<SkinLook> ReadSkinTable(const std::filesystem::path& file);
std::vector<SkinLook> ParseSkinTable(const nlohmann::json& document, engine::TableErrors& errors);
BoardLook ReadBoardTable(const std::filesystem::path& file);
BoardLook ParseBoardTable(const nlohmann::json& document, engine::TableErrors& errors);

}  // namespace maze
