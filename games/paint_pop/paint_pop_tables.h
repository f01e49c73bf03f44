#pragma once
// The tables of Zezev Ovo (assets/data/paint_pop*.json), checked as they are read. A broken file
// or field is logged with the file and the field, and the built-in value is kept instead, so the
// game always has rings that can hold their blocks, programs to turn them, a skin and a colour.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/rotator.h"
#include "games/paint_pop/paint_pop_rules.h"

namespace paint_pop {

using RotationProgram = std::vector<minigame::RotationStep>;

struct RingTable {
    int positions = 0;
    float radius = 0;
};

struct LevelTable {
    float distanceBetweenDisks = 3.0f;
    float timeMoveToDisk = 2.0f;
    float timeShootDelta = 0.1f;
    int maxNearValue = 5;
    int segments = 36;
    float rotationSpeed = 0.02f;    // seconds per degree the disk turns
    float appearDuration = 0.1f;    // a segment's appear tween
    float appearDelayStep = 0.02f;  // between one segment's appearing and the next
    // Inner first; every station has these rings.
    std::vector<RingTable> rings{{28, 1.05f}, {36, 1.35f}};
    float raycastDelay = 0.12f;
    std::vector<glm::vec3> raycastVectorsLose{{0.0f, -0.38f, 1.88f}};
    std::vector<glm::vec3> raycastVectorsNear{{-0.22f, -0.38f, 1.88f}, {0.22f, -0.38f, 1.88f}};
    PresetBands bands;
    std::vector<RotationProgram> presets = BuiltInPresets();

    static std::vector<RotationProgram> BuiltInPresets();
};

struct Skin {
    std::string name;
    glm::vec4 slime{1.0f};
    std::vector<glm::vec4> palette;
};

// One entry per skin: its slime colour, its palette and its item in the shop, so the three lists
// can never differ in length.
struct SkinTable {
    std::vector<Skin> skins{
        Skin{"Bubblegum",
             {1.0f, 0.49f, 0.71f, 1.0f},
             {{1.0f, 0.31f, 0.55f, 1.0f}, {1.0f, 0.7f, 0.81f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}}}};
    std::vector<glm::vec4> environment{{0.56f, 0.83f, 1.0f, 1.0f}};

    // The longest palette: the paint materials there are.
    size_t LongestPalette() const;
};

inline constexpr const char* kLevelTableFile = "paint_pop.json";
inline constexpr const char* kSkinTableFile = "paint_pop_skins.json";
inline constexpr size_t kMaxPaletteColors = 8;

// fileName only names the source in the log.
LevelTable ParseLevelTable(std::string_view text, std::string_view fileName);
SkinTable ParseSkinTable(std::string_view text, std::string_view fileName);

}  // namespace paint_pop
