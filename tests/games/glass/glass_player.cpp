/*
 * Plays glass levels without a person, for the tests and for the level maker. A session sets up a
 * seeded world, stores the level, opens the game's scene and keeps pointers to its controller,
 * drawing and water objects. A line then goes in as pointer events on screen pixels, one point a
 * frame, and frames run until the attempt is won, lost or out of time. The same gesture can also
 * be written as script text for the whole program, so the pixel mapping and the lead before the
 * first point must stay alike in both.
 */
#include "tests/games/glass/glass_player.h"

#include <glm/geometric.hpp>
#include <sstream>

#include "engine/core/instance.h"
#include "engine/math/random.h"
#include "engine/physics2d/rigidbody2d.h"
#include "games/common/mini_game_kinds.h"
#include "games/glass/glass_content.h"
#include "games/glass/glass_rules.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_draw.h"
#include "games/glass/hg_glass.h"
#include "games/glass/hg_water_controller.h"

namespace glass::testing {
namespace {

engine::WorldConfig Seeded(uint64_t seed) {
    engine::WorldConfig config;
    config.seed = seed;
    config.screenSize = glm::ivec2(kScreen);
    return config;
}

}  // namespace

// The order matters: the level and whatever the caller's hook sets go into the world before the
// scene loads, and the game's objects are looked up only after two frames have run. A pointer
// stays null if its object did not appear, which PlayLine checks before it draws.
GlassSession::GlassSession(const LevelTable& table, int level, uint64_t seed, int poolSize,
                           const std::function<void(engine::World&)>& before)
    : world(Seeded(seed)) {
    world.store().SetInt(minigame::KindsOf(minigame::MiniGameId::HG).levelKey, level);
    if (before) before(world);
    RegisterGlass(world, table, {.poolSize = poolSize, .maxLevel = table.maxLevel});
    world.scenes().LoadSceneNow(kGlassScene, engine::LoadMode::Additive);
    runner.RunFrames(2);
    controller = engine::Instance<HG_Controller>::Get();
    draw = engine::Instance<HG_Draw>::Get();
    water = engine::Instance<HG_WaterController>::Get();
}

// Without a drawing object the view is taken as 10 units, the same default as in FingerScript.
glm::vec2 GlassSession::Pixel(glm::vec2 point) const {
    return WorldToScreen(point, kScreen, draw ? draw->worldSize : glm::vec2(10.0f));
}

void GlassSession::Draw(const std::vector<glm::vec2>& points) {
    if (points.empty()) return;
    // Pressed a little before the first point: the line starts where the finger first moves.
    const glm::vec2 lead =
        points.size() > 1 ? glm::normalize(points[1] - points[0]) * 0.03f : glm::vec2(0.03f, 0);
    world.input().PointerDown(0, Pixel(points.front() - lead));
    runner.RunFrame();
    for (glm::vec2 point : points) {
        world.input().PointerMove(0, Pixel(point));
        runner.RunFrame();
    }
    // Counted while the finger is still down and the line is still the current one. PlayLine
    // compares it with the number of points sent, to tell whether any was refused.
    pointsTaken = draw ? draw->curPoints.size() : 0;
    world.input().PointerUp(0, Pixel(points.back()));
    runner.RunFrame();
}

bool GlassSession::RunUntilWon(float seconds) {
    if (!controller) return false;
    // A loss is seen as a change of this count, so losses from earlier attempts in the session do
    // not end the wait.
    const int losesBefore = controller->countLoses;
    // The limit is turned into frames at 60 a second: 15 s allows 900 frames.
    runner.RunUntil(
        [&] { return controller->isRewardPending() || controller->countLoses != losesBefore; },
        static_cast<int>(seconds * 60.0f));
    return controller->isRewardPending();
}

int GlassSession::DropsIn(const HG_Glass& glass) const {
    int count = 0;
    for (const auto& drop : water->drops) {
        if (!drop || !drop->simulated()) continue;
        const glm::vec3 local =
            glass.transform().InverseTransformPoint(drop->transform().position());
        // Measured in the glass's own space, so a glass that has moved or tipped over still counts
        // its drops rightly. A drop at local (0.2, 0.5) counts; one at (0.5, 0.5) is beside the
        // glass.
        if (std::abs(local.x) < 0.45f && local.y > 0.1f && local.y < 1.3f) ++count;
    }
    return count;
}

std::string PlayResult::Describe() const {
    std::ostringstream out;
    out << (won ? "won" : "not won") << (everyPointTaken ? "" : ", some points refused")
        << " after " << seconds << " s, ink left " << inkPercent << "%";
    return out.str();
}

PlayResult PlayLine(const LevelTable& table, int level, const std::vector<glm::vec2>& line,
                    uint64_t seed, float timeLimit) {
    GlassSession session(table, level, seed);
    PlayResult result;
    if (!session.controller || !session.draw) return result;
    session.Draw(line);
    result.everyPointTaken = session.pointsTaken == line.size();
    const double start = session.world.time().time;
    result.won = session.RunUntilWon(timeLimit);
    result.seconds = static_cast<float>(session.world.time().time - start);
    result.inkPercent = session.draw->GetPercent();
    return result;
}

// For three points from frame 20, the press is at 20, the moves at 21, 22 and 23, and the lift at
// 24.
std::string FingerScript(const std::vector<glm::vec2>& line, int frame, glm::vec2 worldSize) {
    std::ostringstream script;
    if (line.empty()) return {};
    const auto pixel = [&](glm::vec2 p) { return WorldToScreen(p, kScreen, worldSize); };
    const glm::vec2 lead =
        line.size() > 1 ? glm::normalize(line[1] - line[0]) * 0.03f : glm::vec2(0.03f, 0);
    const glm::vec2 start = pixel(line.front() - lead);
    script << frame << " down 0 " << start.x << " " << start.y << "\n";
    for (glm::vec2 point : line) {
        const glm::vec2 p = pixel(point);
        script << ++frame << " move 0 " << p.x << " " << p.y << "\n";
    }
    const glm::vec2 end = pixel(line.back());
    script << ++frame << " up 0 " << end.x << " " << end.y << "\n";
    return script.str();
}

std::vector<glm::vec2> Shaken(const std::vector<glm::vec2>& line, uint64_t seed, float reach) {
    engine::RandomStream random(seed);
    std::vector<glm::vec2> moved;
    // Each point takes the next draw of one stream, so the same line and seed give the same copy.
    for (glm::vec2 point : line) moved.push_back(point + random.InsideUnitCircle() * reach);
    return moved;
}

std::vector<Trial> TrialsOf(const LevelData& level) {
    std::vector<Trial> trials;
    for (uint64_t seed = 1; seed <= 5; ++seed) {
        trials.push_back({level.hint, seed, "hint, seed " + std::to_string(seed)});
    }
    // The shapes come from seeds 1001 to 1005 and the games run on 11 to 15, apart from the 1 to 5
    // used above.
    for (uint64_t way = 1; way <= 5; ++way) {
        trials.push_back(
            {Shaken(level.hint, 1000 + way, 0.05f), way + 10, "hint moved " + std::to_string(way)});
    }
    return trials;
}

}  // namespace glass::testing
