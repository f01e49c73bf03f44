#pragma once
// Slime Hit's data table (assets/data/slime_hit.json), checked as it is read: the ring, the coins
// per blob, the level rows, the colour presets, the boss colours and the rotation programs. Every
// problem is logged with the file and the field; a field that is wrong keeps its default, and a
// part of the table the game cannot play (too few level rows, a row that leaves no free piece,
// too few boss colours, a program with no steps) is replaced by the built-in one, so the game
// always has a level to play.
#include <filesystem>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "games/common/rotator.h"

namespace slime_hit {

inline constexpr const char* kTableFile = "slime_hit.json";

// One level row: the blobs to throw and the pieces holding a blob from the start.
struct SlimeHit_ColorsController_LevelGenerator {
    int countAttempts = 4;
    int countHitted = 0;
};

// The colours of a level: the slime's own, the blobs', and the background's two ends.
struct SlimeHit_ColorsController_ColorSettings {
    glm::vec4 color1{0.98f, 0.96f, 0.92f, 1.0f};
    glm::vec4 color2{1.0f, 0.42f, 0.55f, 1.0f};
    glm::vec4 bgGradTop{0.55f, 0.8f, 0.95f, 1.0f};
    glm::vec4 bgGradBottom{0.93f, 0.86f, 0.98f, 1.0f};
};

using SlimeHit_RotateController_RotSet = minigame::RotationStep;

struct Presets {
    std::vector<SlimeHit_RotateController_RotSet> program;
};

// The ring's pieces: enough to tell a free one from a full one at a glance, few enough that a
// piece stays wide.
inline constexpr int kMinParts = 16;
inline constexpr int kMaxParts = 24;
inline constexpr int kMaxBlobs = 12;

struct SlimeHitTable {
    int countParts = 20;
    float distance = 1.55f;  // ring radius, in metres
    int moneyPerHit = 2;
    int indicators = 10;  // indicator slots on screen, at least the largest blob count
    std::vector<SlimeHit_ColorsController_LevelGenerator> levels;
    std::vector<SlimeHit_ColorsController_ColorSettings> colors;
    std::vector<glm::vec4> colorsForBoss;
    std::vector<Presets> rotations;

    int LargestBlobCount() const;
};

// The table the game plays when the file is missing or a part of it is refused.
SlimeHitTable BuiltInTable();

// fileName names the source in the log.
SlimeHitTable ParseSlimeHitTable(const nlohmann::json& document, const std::string& fileName);
SlimeHitTable LoadSlimeHitTable(const std::filesystem::path& path);

// "#RRGGBB" or "#RRGGBBAA"; false for anything else.
bool ParseColor(const std::string& text, glm::vec4& out);

}  // namespace slime_hit
