#pragma once
// The SR tables (assets/data/sr_rules.json, sr_levels.json and sr_looks.json), checked as they
// are read. A broken file, row or field is logged with the file and the field and the shipped
// value is kept, so the game always has the lane patterns, a preset, a configuration, the four
// colours, a theme, a road look and a ball.
#include <array>
#include <filesystem>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "games/sr/sr_types.h"

namespace sr {

struct RulesTable {
    float maxMoveX = 0.5f;       // the ball's sideways reach
    float distanceTake = 0.12f;  // a ring nearer than this sideways is taken
    float speedEarth = 5;
    float generateNextRoadSqrDistance = 10;
    bool isGenerateConfig = true;
    // Lane positions across a segment; each two lanes at least 2 distanceTake apart, so one
    // steer never takes two rings.
    std::vector<float> offsets_X_For3Colors{-0.35f, 0.0f, 0.35f};
    std::vector<float> offsets_X_For4Colors{-0.42f, -0.14f, 0.14f, 0.42f};
    // Indexed by the pattern; the built-in ones are what the names spell.
    std::vector<SR_RoadGenerator_RingsCondition_Settings> ringscondition_settings;
    std::vector<SR_Streak> streaks{{0, "", 1.0f}};
    std::vector<SR_Target_Reward> targetRewards{{300, "", 10, glm::vec4(1.0f)}};
    RulesTable();
};

struct LevelsTable {
    std::vector<SR_RoadGenerator_RoadsFragmentsPresets> rf_presets;
    SlimeConfig::Platform emptyPlatform;  // RC_000
    std::vector<SlimeConfig> configs;     // authored, for levels not built from presets
    LevelsTable();
};

// What each ball colour looks like: the ball and Ball rings, the sky behind, the cubes beside.
struct ColorLook {
    glm::vec4 material{1.0f};
    glm::vec4 camera{0.5f, 0.7f, 1.0f, 1.0f};
    glm::vec4 cubes{1.0f};
};

struct Theme {
    std::string name;
    std::array<glm::vec4, 2> road{glm::vec4(0.9f, 0.9f, 0.95f, 1.0f),
                                  glm::vec4(0.75f, 0.78f, 0.85f, 1.0f)};
};

struct RoadLook {
    std::string name;
    std::string pattern;  // one the art can paint
};

struct LooksTable {
    std::array<ColorLook, kColorCount> colors;
    std::vector<Theme> themes{Theme{"Default"}};
    std::vector<RoadLook> roads{RoadLook{"Plain", "plain"}};
    std::vector<std::string> balls{"Sphere"};
    LooksTable();
};

inline constexpr const char* kRulesTableFile = "sr_rules.json";
inline constexpr const char* kLevelsTableFile = "sr_levels.json";
inline constexpr const char* kLooksTableFile = "sr_looks.json";

RulesTable LoadRulesTable(const std::filesystem::path& file);
// A platform is checked against the lane patterns it uses.
LevelsTable LoadLevelsTable(const std::filesystem::path& file, const RulesTable& rules);
// knownModels and knownPatterns: what the art can make; anything else is left out, logged.
LooksTable LoadLooksTable(const std::filesystem::path& file,
                          const std::vector<std::string>& knownModels,
                          const std::vector<std::string>& knownPatterns);

}  // namespace sr
