// One headless frame of Slime Hit at its busiest: a ring of 24 kinematic pieces turning at the
// fastest speed, with three blobs always in the air, each landing and the next thrown.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "bench/frame_times.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/tweens.h"
#include "games/slime_hit/slime_hit_bullet.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_level_generator.h"
#include "games/slime_hit/slime_hit_part.h"
#include "games/slime_hit/slime_hit_tables.h"
#include "platform/headless/headless_runner.h"

namespace {

constexpr int kParts = 24;
constexpr int kFastestLevel = 121;
// A throw every 6 frames against an 18-frame flight keeps three blobs in the air.
constexpr int kFramesBetweenThrows = 6;

// The shipped table with the widest ring, in a folder of its own.
std::filesystem::path TableWithWidestRing() {
    const auto folder = std::filesystem::temp_directory_path() / "squish_slime_hit_bench";
    std::filesystem::create_directories(folder);
    nlohmann::json table =
        nlohmann::json::parse(std::ifstream(engine::DataFile(slime_hit::kTableFile)));
    table["ring"]["countParts"] = kParts;
    std::ofstream(folder / slime_hit::kTableFile) << table.dump();
    return folder;
}

float RingDegrees(const engine::Object& center) {
    const glm::quat q = center.transform().localRotation();
    return glm::degrees(2.0f * std::atan2(q.z, q.w));
}

void BM_SlimeHitFrameThreeBlobsInFlight(benchmark::State& state) {
    engine::World world;
    world.store().SetInt(slime_hit::SlimeHit_Controller::kLevelKey, kFastestLevel);
    slime_hit::RegisterSlimeHit(world, TableWithWidestRing());
    world.scenes().LoadSceneNow(slime_hit::kSlimeHitScene);
    platform::HeadlessRunner runner(world);
    runner.RunFrames(60);
    auto& game = *engine::Instance<slime_hit::SlimeHit_Controller>::Get();
    auto& generator = *engine::Instance<slime_hit::SlimeHit_LevelGenerator>::Get();
    // More blobs than indicators, on a ring that never fills.
    engine::LogCapture quiet;
    game.SetCountAttempts(1 << 30);
    const int landedBefore = game.landedCount();

    bench::FrameTimes frames;
    int frame = 0;
    double turned = 0;
    float lastAngle = RingDegrees(*generator.center);
    for (auto _ : state) {
        // The next blob is in place at once, so throws come faster than a finger's.
        if (game.curBullet && game.curBullet->startTweenPos) {
            game.curBullet->startTweenPos->Sample(1.0f);
            game.curBullet->startTweenPos->SetEnabled(false);
        }
        frames.Time([&] {
            if (frame % kFramesBetweenThrows == 0) game.BtnClick();
            runner.RunFrame();
        });
        ++frame;
        for (const auto& part : generator.parts) {
            if (part && part->state == slime_hit::SlimeHit_Part_State::hited) {
                part->ChangeState(slime_hit::SlimeHit_Part_State::basic);
            }
        }
        const float angle = RingDegrees(*generator.center);
        turned += std::abs(std::remainder(angle - lastAngle, 360.0f));
        lastAngle = angle;
    }
    frames.Report(state, "frame");
    state.counters["pieces"] = static_cast<double>(generator.parts.size());
    state.counters["in_flight"] = game.bulletsInFlight();
    state.counters["landings"] = game.landedCount() - landedBefore;
    state.counters["lost"] = game.isGameOver() ? 1 : 0;
    state.counters["ring_degrees_per_s"] = turned / (frame * runner.frameSeconds());
}
BENCHMARK(BM_SlimeHitFrameThreeBlobsInFlight)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
