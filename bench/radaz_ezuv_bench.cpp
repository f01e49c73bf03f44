// Radaz Ezuv headless: one frame of a run on the road (the ball bouncing, the road in view, the
// trail laid, every ring sliding), and the building of one road of 50 stitched segments with its
// rings. A run that ends is set up again with the timer paused.
#include <benchmark/benchmark.h>

#include <glm/geometric.hpp>
#include <memory>

#include "bench/frame_times.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_mixer.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/scene/data_folder.h"
#include "game/game_scenes.h"
#include "games/slime_road/radaz_ezuv_ball.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "games/slime_road/radaz_ezuv_controller.h"
#include "games/slime_road/radaz_ezuv_part.h"
#include "games/slime_road/radaz_ezuv_road_generator.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_ad_sdk.h"

namespace {

using slime_road::RadazEzuv_Ball;
using slime_road::RadazEzuv_Controller;
using slime_road::RadazEzuv_RoadGenerator;

// The game opened alone, as the program opens it unattended: with its wallet, crystal store and
// ads, and the first frame run.
void OpenAlone(engine::World& world, platform::HeadlessRunner& runner) {
    world.AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioMixer>(false));
    engine::SettingsSystem::Install(
        world, engine::LoadSettings(engine::DataFile("settings.default.json"), {},
                                    [](std::string_view) { return std::nullopt; }));
    platform::ScriptedAdSdk::Install(world);
    game::RegisterScenes(world);
    world.scenes().LoadSceneNow(slime_road::kRadazEzuvScene);
    runner.RunFrame();
}

// A new run: the ball off along the road, every ring sliding, the trail on.
void StartRun(RadazEzuv_Controller& game, RadazEzuv_Ball& ball, RadazEzuv_RoadGenerator& road) {
    game.ResetGame();
    game.GameTap();
    for (const auto& part : road.lists.parts) {
        if (part && part->ring) part->isMoveRing = true;
    }
    ball.ParticleFlySetActive(true);
}

void BM_RadazEzuvFrameOnTheRoad(benchmark::State& state) {
    engine::World world;
    platform::HeadlessRunner runner(world);
    OpenAlone(world, runner);
    RadazEzuv_Controller& game = *RadazEzuv_Controller::Instance();
    RadazEzuv_Ball& ball = *RadazEzuv_Ball::Instance();
    RadazEzuv_RoadGenerator& road = *RadazEzuv_RoadGenerator::Instance();
    StartRun(game, ball, road);
    runner.RunFrames(10);
    bench::FrameTimes times;
    double travelled = 0, segments = 0;
    int64_t frames = 0, restarts = 0;
    for (auto _ : state) {
        // A run that ended (a ring hit, the level won) starts again, untimed.
        if (game.state != slime_road::State::S1_Jumping) {
            StartRun(game, ball, road);
            runner.RunFrames(10);
            ++restarts;
        }
        const glm::vec3 before = ball.transform().position();
        state.SetIterationTime(times.Time([&] { runner.RunFrame(); }));
        travelled += glm::length(ball.transform().position() - before);
        segments += static_cast<double>(road.lists.parts.size() + road.lists.forDelete.size());
        ++frames;
    }
    times.Report(state);
    state.counters["segments"] = segments / static_cast<double>(frames);
    state.counters["travel_per_frame"] = travelled / static_cast<double>(frames);
    state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_RadazEzuvFrameOnTheRoad)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1800);

void BM_RadazEzuvGenerateARoad(benchmark::State& state) {
    engine::World world;
    platform::HeadlessRunner runner(world);
    OpenAlone(world, runner);
    RadazEzuv_RoadGenerator& road = *RadazEzuv_RoadGenerator::Instance();
    double built = 0;
    for (auto _ : state) {
        state.PauseTiming();
        road.Init();
        runner.RunFrames(2);
        state.ResumeTiming();
        road.Generate(slime_road::RadazEzuv_RoadGenerator_Type::BasicParts, glm::vec3(-400, 0, 0));
        built += static_cast<double>(road.lists.parts.size());
    }
    state.counters["segments"] = built / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RadazEzuvGenerateARoad)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
