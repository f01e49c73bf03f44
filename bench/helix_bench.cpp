// One physics step of the helix game at its tallest: 62 rings of kinematic mesh sectors turning
// with the tower while the ball rests on the top ring.
#include <benchmark/benchmark.h>

#include "bench/frame_times.h"
#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/physics3d/physics3d.h"
#include "engine/scene/data_folder.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_content.h"
#include "games/helix/helix_game.h"
#include "platform/headless/headless_runner.h"

namespace {

void BM_HelixPhysicsStepFullTower(benchmark::State& state) {
    engine::World world;
    world.store().SetInt(helix::HelixGame::kLevelKey, 200);
    helix::RegisterHelix(world, engine::DataFolder());
    world.scenes().LoadSceneNow(helix::kHelixScene);
    platform::HeadlessRunner runner(world);
    runner.RunFrame();
    helix::HelixGame& game = *engine::Instance<helix::HelixGame>::Get();
    helix::HelixBall& ball = *engine::Instance<helix::HelixBall>::Get();
    while (game.howManyBlockWasCreated < game.maxBlockInTower) game.GenerateBlock();
    // No push on landing: the ball stays on the top ring, in contact, step after step.
    ball.forceUp = 0;
    runner.RunFrames(90);
    engine::Physics3D& physics = engine::Physics3D::Of(world);
    engine::Transform& tower = game.rotateObject->transform();
    bench::FrameTimes steps;
    for (auto _ : state) {
        steps.Time([&] {
            tower.Rotate(glm::vec3(0.0f, 1.0f, 0.0f), 0.5f);
            physics.StepPhysics(world.time());
            physics.DispatchContacts();
        });
    }
    steps.Report(state, "step");
    state.counters["rings"] = static_cast<double>(game.blocks.size());
}
BENCHMARK(BM_HelixPhysicsStepFullTower)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
