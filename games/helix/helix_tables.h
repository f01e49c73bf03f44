#pragma once
// The helix game's data tables (assets/data/helix_*.json), checked as they are read. A broken
// file or field is logged with the file and the field and the shipped value is kept instead, so
// the game always has a playable tower, at least one theme and a ball.
#include <array>
#include <filesystem>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "games/helix/helix_types.h"

namespace helix {

struct PartWidths {
    int minAngleUnit;
    int maxAngleUnit;  // exclusive, as widths are drawn in [min, max)
};

struct TowerTable {
    int anglePerUnit = 15;  // must divide 360 so that the sectors close the ring
    std::array<PartWidths, kKindCount> widths{{{3, 5}, {2, 5}, {1, 3}}};
};

struct ThemeColors {
    std::string name;
    glm::vec4 ball{1.0f, 0.35f, 0.45f, 1.0f};
    glm::vec4 tower{0.95f, 0.93f, 0.88f, 1.0f};
    glm::vec4 basic{0.25f, 0.75f, 0.65f, 1.0f};
    glm::vec4 death{0.15f, 0.15f, 0.22f, 1.0f};
    glm::vec4 backgroundTop{0.65f, 0.9f, 0.8f, 1.0f};
    glm::vec4 backgroundBottom{0.86f, 0.93f, 0.76f, 1.0f};
};

// One ball of the chooser. Each choice is its own model entry (the choice's index), so the model
// index stored for the chosen ball names exactly one choice, even where two share a shape.
struct BallChoice {
    std::string name;     // the chooser item's resource name
    std::string model;    // the shape's resource name under the ball models
    int unlockLevel = 0;  // 0: always open
    bool isNeedUseBasicColor = true;
    glm::vec4 color{1.0f};  // used when the theme's ball colour is not
};

struct BallTable {
    std::vector<BallChoice> items{BallChoice{"Ball_Sphere", "Sphere", 0, true, glm::vec4(1.0f)}};
};

inline constexpr const char* kTowerTableFile = "helix_tower.json";
inline constexpr const char* kThemeTableFile = "helix_themes.json";
inline constexpr const char* kBallTableFile = "helix_balls.json";

// Each table file read through the engine's table reader. A broken field keeps its shipped value,
// a broken theme or ball row is left out, and a table with nothing usable gives the built-in one.
TowerTable LoadTowerTable(const std::filesystem::path& file);
std::vector<ThemeColors> LoadThemeTable(const std::filesystem::path& file);
// knownModels: the shapes there are; a choice of another shape is left out.
BallTable LoadBallTable(const std::filesystem::path& file,
                        const std::vector<std::string>& knownModels);

}  // namespace helix
