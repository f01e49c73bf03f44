#pragma once
// Plays a glass level as a player would: the game opened alone on a headless world, a line
// drawn through HG_Draw by a finger moving over the screen's pixels, and the attempt run until
// it is won or lost.
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "games/glass/glass_levels.h"
#include "platform/headless/headless_runner.h"

namespace glass {
class HG_Controller;
class HG_Draw;
class HG_Glass;
class HG_WaterController;
}  // namespace glass

namespace glass::testing {

inline constexpr glm::vec2 kScreen{720.0f, 1280.0f};

// The game opened on `table` at `level`, with the world's random streams from `seed`.
class GlassSession {
public:
    // `before` runs on the world before the game opens (money, ads).
    GlassSession(const LevelTable& table, int level, uint64_t seed, int poolSize = 100,
                 const std::function<void(engine::World&)>& before = {});

    // The finger script of a line: pressed just before its first point, one point a frame, lifted
    // on the last, as (frame offset, event) pairs run by Draw.
    void Draw(const std::vector<glm::vec2>& points);
    // Frames until the attempt is won (the win panel shows) or lost; false when lost or out of
    // time.
    bool RunUntilWon(float seconds);
    // Drops inside a glass now.
    int DropsIn(const HG_Glass& glass) const;

    glm::vec2 Pixel(glm::vec2 world) const;

    engine::World world;
    platform::HeadlessRunner runner{world};
    HG_Controller* controller = nullptr;
    HG_Draw* draw = nullptr;
    HG_WaterController* water = nullptr;
    // Points HG_Draw took of the last line drawn.
    size_t pointsTaken = 0;
};

struct PlayResult {
    bool won = false;
    bool everyPointTaken = false;
    float seconds = 0.0f;  // from the end of the line to the win
    int inkPercent = 0;
    std::string Describe() const;
};

// One attempt at `level` of `table` with `line`.
PlayResult PlayLine(const LevelTable& table, int level, const std::vector<glm::vec2>& line,
                    uint64_t seed, float timeLimit);

// A line as the lines of an input script for the program, from `frame` on, the way Draw
// draws it: pressed a little before the first point, a point a frame, lifted on the last.
std::string FingerScript(const std::vector<glm::vec2>& line, int frame,
                         glm::vec2 worldSize = glm::vec2(10.0f));

// The line with every point moved by up to `reach` in a direction drawn from `seed`.
std::vector<glm::vec2> Shaken(const std::vector<glm::vec2>& line, uint64_t seed, float reach);

// The plays a shipped level must win: its hint under five streams, and five shaken copies.
struct Trial {
    std::vector<glm::vec2> line;
    uint64_t seed;
    std::string name;
};
std::vector<Trial> TrialsOf(const LevelData& level);

}  // namespace glass::testing
