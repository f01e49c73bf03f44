#pragma once
// The Radaz Ezuv tables (assets/data/radaz_ezuv_rules.json and radaz_ezuv_looks.json), checked as
// they are read. A broken file, list or field is logged with the file and the field, and the
// shipped value is kept instead, so the game always has a playable road, a theme, a road look and
// a ball.
#include <array>
#include <filesystem>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "games/slime_road/radaz_ezuv_types.h"

namespace slime_road {

struct RulesTable {
    float maxMoveX = 0.4f;          // the ball's sideways reach
    float distanceTake = 0.1f;      // a ring nearer than this sideways is taken ...
    float maxDistanceLose = 0.18f;  // ... nearer than this it is hit
    float speedMoveRing = 0.6f;     // sliding rings, in reaches a second
    // Streaks and target rewards, both ascending.
    std::vector<RadazEzuv_Streak> streaks{{0, "", 1.0f}};
    std::vector<RadazEzuv_Target_Reward> targetRewards{{300, "", 10, glm::vec4(1.0f)}};
};

struct Theme {
    std::string name;
    glm::vec4 ballColor{1.0f, 0.35f, 0.5f, 1.0f};
    std::array<glm::vec4, 2> road{glm::vec4(0.3f, 0.8f, 0.7f, 1.0f),
                                  glm::vec4(0.2f, 0.6f, 0.6f, 1.0f)};
    std::vector<glm::vec4> takeRing{glm::vec4(1.0f, 0.35f, 0.5f, 1.0f)};
    // The sky behind the road, top and bottom.
    glm::vec4 skyTop{0.6f, 0.85f, 1.0f, 1.0f};
    glm::vec4 skyBottom{0.95f, 0.97f, 1.0f, 1.0f};
};

// A road look on sale: a pattern the art knows how to paint.
struct RoadLook {
    std::string name;
    std::string pattern;  // "plain", "dots", "checker", "waves", "zigzag"
    int unlockLevel = 0;  // the helix level that opens it; 0: always open
};

// A ball model on sale, by the art's name.
struct BallLook {
    std::string model;
    int unlockLevel = 0;
};

// The shop's two pages list the balls and the road looks in table order, so an item's place in
// its page is the model or look it chooses.
struct LooksTable {
    std::vector<Theme> themes{Theme{"Default"}};
    std::vector<RoadLook> roads{RoadLook{"Stripes", "plain", 0}};
    std::vector<BallLook> balls{BallLook{"Sphere", 0}};
};

inline constexpr const char* kRulesTableFile = "radaz_ezuv_rules.json";
inline constexpr const char* kLooksTableFile = "radaz_ezuv_looks.json";

// Each file read through the engine's table reader.
RulesTable LoadRulesTable(const std::filesystem::path& file);
// knownModels and knownPatterns: what the art can make; anything else is left out, logged.
LooksTable LoadLooksTable(const std::filesystem::path& file,
                          const std::vector<std::string>& knownModels,
                          const std::vector<std::string>& knownPatterns);

}  // namespace slime_road
