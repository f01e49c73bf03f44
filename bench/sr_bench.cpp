// SR headless: one frame of a run at level 15 (two roads), the ball rolling through its rings and
// jumping between the roads, the road in view and, in the frames timed apart, the next road being
// built. A run that ends is set up again with the timer paused.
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
#include "games/sr/sr_ball.h"
#include "games/sr/sr_camera_move_controller.h"
#include "games/sr/sr_content.h"
#include "games/sr/sr_controller.h"
#include "games/sr/sr_road_generator.h"
#include "platform/headless/headless_runner.h"
#include "platform/headless/scripted_ad_sdk.h"

namespace {

using sr::SR_Ball;
using sr::SR_Controller;
using sr::SR_RoadGenerator;

constexpr int kLevel = 15;

// The game opened alone at level 15, as the program opens it unattended: with its wallet,
// crystal store and ads, and the first frame run.
void OpenAlone(engine::World& world, platform::HeadlessRunner& runner) {
    world.AddSystem<engine::AudioSystem>(std::make_unique<engine::NullAudioMixer>(false));
    engine::SettingsSystem::Install(
        world, engine::LoadSettings(engine::DataFile("settings.default.json"), {},
                                    [](std::string_view) { return std::nullopt; }));
    platform::ScriptedAdSdk::Install(world);
    world.store().SetInt(sr::kLevelKey, kLevel);
    game::RegisterScenes(world);
    world.scenes().LoadSceneNow(sr::kSRScene);
    runner.RunFrame();
}

// A new run of the same level: the ball off along the road, passing every ring unharmed.
void StartRun(SR_Controller& game) {
    game.currentLevel = kLevel;
    game.ResetGame();
    game.is_Debug_ImmortalBall = true;
    game.GameTap();
}

bool Running(const SR_Controller& game) {
    return game.state == sr::State::S1_Jumping || game.state == sr::State::S4_JumpToNext;
}

void BM_SRFrameAtLevelFifteen(benchmark::State& state) {
    engine::World world;
    platform::HeadlessRunner runner(world);
    OpenAlone(world, runner);
    SR_Controller& game = *SR_Controller::Instance();
    SR_Ball& ball = *SR_Ball::Instance();
    SR_RoadGenerator& road = *SR_RoadGenerator::Instance();
    const sr::SR_CameraMoveController& rail = *sr::SR_CameraMoveController::Instance();
    StartRun(game);
    bench::FrameTimes times, building;
    double travelled = 0, segments = 0, railPoints = 0;
    int64_t frames = 0, restarts = 0;
    for (auto _ : state) {
        if (!Running(game)) {
            state.PauseTiming();
            StartRun(game);
            ++restarts;
            state.ResumeTiming();
        }
        const bool next = road.isGeneratingNow() && road.howManyRoadsWasGenerated > 0;
        const glm::vec3 before = ball.transform().position();
        const double seconds = times.Time([&] { runner.RunFrame(); });
        state.SetIterationTime(seconds);
        if (next) building.Add(seconds, times.lastAllocations());
        travelled += glm::length(ball.transform().position() - before);
        segments += static_cast<double>(road.parts().size() + road.forDelete().size());
        railPoints += static_cast<double>(rail.cameraPositions.size());
        ++frames;
    }
    times.Report(state);
    building.Report(state, "building_next");
    state.counters["segments_alive"] = segments / static_cast<double>(frames);
    state.counters["rail_points"] = railPoints / static_cast<double>(frames);
    state.counters["travel_per_frame"] = travelled / static_cast<double>(frames);
    state.counters["restarts"] = static_cast<double>(restarts);
}
BENCHMARK(BM_SRFrameAtLevelFifteen)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(2400);

}  // namespace
