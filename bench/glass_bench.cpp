// One frame of the glass game at 1/60 s on its first level made a stress level: 300 drops
// poured fast over the level's hint line (drawn as a finger draws it), the pour started again
// every six seconds. Goal: a median frame under 1.5 ms. BM_GlassOf300DropsBox2DAlone of
// physics2d_bench runs the same number of drops in bare Box2D beside it.
//   drops_awake: drops simulated and awake, on average over the measured frames.
//   drops_in_glass: drops in the glass at the end of each pour (the fewest seen), so a pour
//   that misses shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/frame_times.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/data_folder.h"
#include "games/common/mini_game_kinds.h"
#include "games/glass/glass_content.h"
#include "games/glass/glass_levels.h"
#include "games/glass/glass_rules.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_draw.h"
#include "games/glass/hg_glass.h"
#include "games/glass/hg_water_controller.h"
#include "platform/headless/headless_runner.h"

namespace {

constexpr int kDrops = 300;
constexpr int kFramesPerPour = 360;

void BM_GlassFrameOf300Drops(benchmark::State& state) {
    glass::LevelTable table = glass::ReadLevelTable(engine::DataFolder());
    const glass::LevelData* first = table.Find(1);
    if (!first) {
        state.SkipWithError("level 1 is not in the shipped table");
        return;
    }
    glass::LevelData stress = *first;
    stress.countDrops = kDrops;
    table.levels = {stress};
    engine::World world;
    world.store().SetInt(minigame::KindsOf(minigame::MiniGameId::HG).levelKey, 1);
    glass::RegisterGlass(world, table, {.poolSize = kDrops, .maxLevel = table.maxLevel});
    world.scenes().LoadSceneNow(glass::kGlassScene);
    platform::HeadlessRunner runner(world);
    runner.RunFrames(2);
    glass::HG_Controller& game = *engine::Instance<glass::HG_Controller>::Get();
    glass::HG_WaterController& water = *engine::Instance<glass::HG_WaterController>::Get();
    game.timeGame = 1e6f;
    water.timePour = 0.02f;
    const glm::vec2 screen(world.screenSize());
    const auto pixel = [&](glm::vec2 p) { return glass::WorldToScreen(p, screen, glm::vec2(10)); };
    world.input().PointerDown(0, pixel(stress.hint.front() - glm::vec2(0.03f, 0)));
    runner.RunFrame();
    for (glm::vec2 p : stress.hint) {
        world.input().PointerMove(0, pixel(p));
        runner.RunFrame();
    }
    world.input().PointerUp(0, pixel(stress.hint.back()));
    runner.RunFrame();

    const auto inGlass = [&] {
        int count = 0;
        const engine::Transform& glass = game.glass->transform();
        for (const auto& drop : water.drops) {
            if (!drop->simulated()) continue;
            const glm::vec3 local = glass.InverseTransformPoint(drop->transform().position());
            if (std::abs(local.x) < 0.45f && local.y > 0.1f && local.y < 1.3f) ++count;
        }
        return count;
    };
    bench::FrameTimes frames;
    double awake = 0;
    int fewestInGlass = kDrops;
    int frame = 0;
    for (auto _ : state) {
        if (++frame == kFramesPerPour) {
            fewestInGlass = std::min(fewestInGlass, inGlass());
            water.ResetWater();
            water.StartPour();
            frame = 0;
        }
        state.SetIterationTime(frames.Time([&] { runner.RunFrame(); }));
        awake += static_cast<double>(
            std::count_if(water.drops.begin(), water.drops.end(),
                          [](const auto& d) { return d->simulated() && d->IsAwake(); }));
    }
    frames.Report(state);
    state.counters["drops_awake"] = awake / static_cast<double>(state.iterations());
    state.counters["drops_in_glass"] = fewestInGlass == kDrops ? inGlass() : fewestInGlass;
}
BENCHMARK(BM_GlassFrameOf300Drops)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2160);

}  // namespace
