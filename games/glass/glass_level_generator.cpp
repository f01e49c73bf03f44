#include "games/glass/glass_level_generator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/random.h"
#include "games/glass/glass_content_parts.h"

namespace glass {
namespace {

// The hint lies this far above the pegs and corners it comes to rest on: clear of them by more
// than a drawn line must keep, also with a finger a little off.
constexpr float kAboveSupport = 0.26f;
constexpr float kPegDiameter = 0.24f;
// The ramp ends this far above the rim, inside the glass's near wall.
constexpr float kAboveRim = 0.35f;
constexpr float kPointSpacing = 0.3f;

// Points from a to b about kPointSpacing apart, both ends included.
void AppendLine(std::vector<glm::vec2>& points, glm::vec2 a, glm::vec2 b) {
    const int steps =
        std::max(1, static_cast<int>(std::round(glm::distance(a, b) / kPointSpacing)));
    for (int i = points.empty() ? 0 : 1; i <= steps; ++i) {
        points.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
}

ObstacleData Platform(const std::string& name, glm::vec2 topCenter, float width) {
    return {name, topCenter - glm::vec2(0, 0.15f), {width, 0.3f}, 0.0f, false};
}

void Mirror(LevelData& level) {
    const auto flip = [](Placement& p) {
        p.position.x = -p.position.x;
        p.angle = -p.angle;
    };
    flip(level.spout);
    flip(level.glass);
    if (level.glass2) flip(*level.glass2);
    for (ObstacleData& o : level.obstacles) {
        o.position.x = -o.position.x;
        o.angle = -o.angle;
    }
    for (glm::vec2& p : level.hint) p.x = -p.x;
}

LevelData Ramp(int number, engine::RandomStream& random) {
    LevelData level;
    level.number = number;
    level.countDrops = 40;
    const float spoutX = random.Range(-1.7f, -1.1f);
    level.spout = {{spoutX, 3.0f}, 180.0f};
    const glm::vec2 glass(random.Range(1.1f, 1.7f), random.Range(-3.6f, -2.2f));
    level.glass = {glass, 0.0f};
    const bool withBlock = number >= 4;
    level.obstacles.push_back(Platform("Plat_Glass", glass, withBlock ? 2.3f : 1.5f));

    const glm::vec2 low(glass.x - 0.1f, glass.y + kGlassSize.y + kAboveRim);
    const float slope = random.Range(0.16f, 0.26f);
    const float highX = spoutX - 0.45f;
    const glm::vec2 high(highX, low.y + slope * (low.x - highX));
    AppendLine(level.hint, high, low);

    // Two pegs under the ramp, a quarter and three quarters along.
    for (float share : {0.22f, 0.72f}) {
        const glm::vec2 on = high + (low - high) * share;
        level.obstacles.push_back({"Circl_Peg" + std::to_string(share > 0.5f ? 2 : 1),
                                   on - glm::vec2(0, kAboveSupport + kPegDiameter / 2),
                                   {kPegDiameter, kPegDiameter},
                                   0.0f,
                                   false});
    }
    if (withBlock) {
        // A block beside the glass that the water may knock about.
        const float size = random.Range(0.35f, 0.5f);
        level.obstacles.push_back(
            {"Cube_Box", {glass.x + 0.85f, glass.y + size / 2}, {size, size}, 0.0f, true});
    }
    if (number >= 7) {
        // A wedge under the ramp's start that the line must keep clear of.
        level.obstacles.push_back(
            {"Trian_Wedge", {highX + 0.2f, high.y - 1.3f}, {0.7f, 0.6f}, 0.0f, false});
    }
    if (number >= 10) {
        // A ball resting in a notch of two blocks, above the glass's far side.
        const glm::vec2 notch(glass.x + 0.3f, glass.y + kGlassSize.y + 1.6f);
        level.obstacles.push_back(
            {"Cube_NotchL", notch + glm::vec2(-0.25f, 0), {0.3f, 0.3f}, 45.0f, false});
        level.obstacles.push_back(
            {"Cube_NotchR", notch + glm::vec2(0.25f, 0), {0.3f, 0.3f}, 45.0f, false});
        level.obstacles.push_back(
            {"Circl_Ball", notch + glm::vec2(0, 0.26f), {0.3f, 0.3f}, 0.0f, true});
    }
    return level;
}

LevelData Tent(int number, engine::RandomStream& random) {
    LevelData level;
    level.number = number;
    level.countDrops = 80;
    level.spout = {{0.0f, 3.0f}, 180.0f};
    const float blockY = random.Range(0.2f, 0.9f);
    constexpr float kBlock = 0.5f;
    level.obstacles.push_back({"Plat_Tent", {0.0f, blockY}, {kBlock, kBlock}, 0.0f, false});
    const glm::vec2 apex(0.0f, blockY + kBlock / 2 + kAboveSupport);
    const float slope = random.Range(0.22f, 0.3f);
    const float glassX = random.Range(1.3f, 1.7f);
    const float endY = apex.y - slope * (glassX - 0.1f);
    const float glassY = endY - kGlassSize.y - kAboveRim;
    level.glass = {{-glassX, glassY}, 0.0f};
    level.glass2 = Placement{{glassX, glassY}, 0.0f};
    level.obstacles.push_back(Platform("Plat_Left", {-glassX, glassY}, 1.4f));
    level.obstacles.push_back(Platform("Plat_Right", {glassX, glassY}, 1.4f));
    AppendLine(level.hint, {-(glassX - 0.1f), endY}, apex);
    AppendLine(level.hint, apex, {glassX - 0.1f, endY});
    if (number >= 9) {
        // Blocks on the platforms' outer ends that a full glass may lean on.
        const float size = random.Range(0.3f, 0.4f);
        for (float side : {-1.0f, 1.0f}) {
            level.obstacles.push_back({side < 0 ? "Cube_Left" : "Cube_Right",
                                       {side * (glassX + 0.55f), glassY + size / 2},
                                       {size * 0.5f, size},
                                       0.0f,
                                       true});
        }
    }
    return level;
}

}  // namespace

LevelData GenerateLevel(int number, int attempt) {
    engine::RandomStream random(static_cast<uint64_t>(number) * 7919u +
                                static_cast<uint64_t>(attempt) * 104729u + 17u);
    const bool twoGlasses = number >= 3 && number % 3 == 0;
    LevelData level = twoGlasses ? Tent(number, random) : Ramp(number, random);
    // Every other one-glass level runs the other way.
    if (!twoGlasses && number % 2 == 0) Mirror(level);
    return level;
}

}  // namespace glass
