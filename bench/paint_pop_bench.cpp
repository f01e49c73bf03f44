// One headless frame of Zezev Ovo in play at a level of four stations, the screen held: the
// slime shoots every tenth of a second, each shot probed against the turning rings a moment
// later. A shot that loses is given a second chance and a painted disk is emptied again between
// frames, untimed, so every timed frame is a frame of play.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_empty_disk.h"
#include "games/paint_pop/paint_pop_level_controller.h"
#include "games/paint_pop/paint_pop_player.h"
#include "platform/headless/headless_runner.h"

namespace {

using paint_pop::PaintPop_Controller;
using State = paint_pop::PaintPop_Controller_State;

constexpr int kLevelOfFourStations = 40;

void BM_PaintPopFrameFireHeld(benchmark::State& state) {
    // Levels past index 30 have three or four stations: the first seed that gives four.
    std::unique_ptr<engine::World> world;
    PaintPop_Controller* game = nullptr;
    for (uint64_t seed = 1; seed < 50; ++seed) {
        engine::WorldConfig config;
        config.seed = seed;
        world = std::make_unique<engine::World>(std::move(config));
        world->store().SetInt(PaintPop_Controller::kLevelKey, kLevelOfFourStations);
        paint_pop::RegisterPaintPop(*world, engine::DataFolder());
        world->scenes().LoadSceneNow(paint_pop::kPaintPopScene);
        world->Step(1.0 / 60.0);
        game = engine::Instance<PaintPop_Controller>::Get();
        if (game && game->countDisksInLevel == 4) break;
    }
    if (!game || game->countDisksInLevel != 4) {
        state.SkipWithError("no seed gave a level of four stations");
        return;
    }
    platform::HeadlessRunner runner(*world);
    runner.RunUntil([&] { return game->state == State::S1_Game; }, 600);
    paint_pop::PaintPop_Player& player = *game->player;
    paint_pop::PaintPop_Disk& disk = *game->disk;
    game->Press();
    const int shotsBefore = player.shotsFired();
    const int raysBefore = player.probeRays();
    double ringDegrees = 0;
    for (auto _ : state) {
        runner.RunFrame();
        state.PauseTiming();
        for (const auto& station : game->pp_levelController->emptydisks) {
            for (const auto& wall : station->walls) {
                ringDegrees += std::abs(wall.wallRotation->curSpeed) * world->time().deltaTime;
            }
        }
        if (game->state == State::S3_GameOver) game->ActivateSecondChance();
        if (disk.countColored() >= disk.maxIndex - 1) disk.SetCountColored(0);
        state.ResumeTiming();
    }
    const double shots = player.shotsFired() - shotsBefore;
    const double rays = player.probeRays() - raysBefore;
    state.counters["shots"] = benchmark::Counter(shots, benchmark::Counter::kIsRate);
    state.counters["probe_rays"] = benchmark::Counter(rays, benchmark::Counter::kIsRate);
    state.counters["ring_degrees"] = benchmark::Counter(ringDegrees, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PaintPopFrameFireHeld)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
