// Slime Hit on screen, drawn by the program itself offscreen: a ring with occupied pieces and a
// blob in the air, a boss level, a won level and a loss with the second chance offered, against
// the recorded pictures in references/ (SQUISH_BLESS=1 records them). The scripts come from the
// solver, played headless with the program's seed, so the pictures show real play.
#include <gtest/gtest.h>

#include "engine/render/texture2d.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "tests/games/slime_hit/slime_hit_solver.h"
#include "tests/support/image_compare.h"
#include "tests/support/main_scene.h"
#include "tests/support/program_run.h"

namespace slime_hit::testing {
namespace {

constexpr uint64_t kSeed = 11;
constexpr double kFrameSeconds = 0.0166667;
constexpr const char* kFrameSecondsFlag = "0.0166667";
constexpr const char* kReferences = "tests/games/slime_hit/references";
// A level with occupied pieces, and a boss level.
constexpr int kBusyLevel = 14;
constexpr int kBossLevel = 15;

class SlimeHitScreenshotTest : public ::testing::Test {
protected:
    // The solver's script for a level, played in a world like the program's.
    SolverRun Solve(int level, Goal goal) {
        engine::WorldConfig config;
        config.seed = kSeed;
        test_support::MainScene like(std::move(config));
        if (level > 1) like.world.store().SetInt(SlimeHit_Controller::kLevelKey, level);
        EXPECT_TRUE(like.world.scenes().LoadSceneNow(kSlimeHitScene));
        platform::HeadlessRunner runner(like.world, kFrameSeconds);
        return SolveLevel(like.world, runner, 60 * 60, goal);
    }

    // Runs the program offscreen on a fresh data folder at `level` and returns the pictures of
    // `frames`.
    std::vector<std::shared_ptr<engine::Texture2D>> Shoot(int level, const SolverRun& run,
                                                          const std::vector<int>& frames) {
        test_support::ProgramRun program;
        if (level > 1) program.OpenSave()->SetInt(SlimeHit_Controller::kLevelKey, level);
        std::vector<std::string> flags = {
            "--offscreen",     "--seed",       std::to_string(kSeed),
            "--scene",         kSlimeHitScene, "--fixed-dt",
            kFrameSecondsFlag, "--frames",     std::to_string(frames.back() + 1)};
        auto shot = [&](int f) { return program.File("frame_" + std::to_string(f) + ".png"); };
        for (int f : frames) {
            flags.insert(flags.end(), {"--screenshot", std::to_string(f) + ":" + shot(f).string()});
        }
        EXPECT_TRUE(program.Run(flags, ScriptText(run.script)));
        std::vector<std::shared_ptr<engine::Texture2D>> pictures;
        for (int f : frames) pictures.push_back(test_support::ReadPng(shot(f)));
        return pictures;
    }

    void ExpectMatches(const std::shared_ptr<engine::Texture2D>& picture, const std::string& name) {
        ASSERT_TRUE(picture) << name << ": the program wrote no picture";
        test_support::ExpectMatchesReference(*picture, kReferences, name);
    }

    // The frame a few frames after the n-th tap of a script, with that blob in the air.
    static int InFlight(const SolverRun& run, size_t tap, int frames = 7) {
        size_t seen = 0;
        for (const engine::ScriptEvent& e : run.script) {
            if (e.kind == engine::ScriptEvent::Kind::Down && seen++ == tap) {
                return static_cast<int>(e.frame) + frames;
            }
        }
        return 1;
    }
};

TEST_F(SlimeHitScreenshotTest, ThrowingAtARingWithOccupiedPiecesAndWinningLevelOne) {
    const SolverRun busy = Solve(kBusyLevel, Goal::Win);
    ASSERT_TRUE(busy.won);
    const auto playing = Shoot(kBusyLevel, busy, {InFlight(busy, 2)});
    ASSERT_EQ(playing.size(), 1u);
    ExpectMatches(playing[0], "slime_hit_playing");

    const SolverRun first = Solve(1, Goal::Win);
    ASSERT_TRUE(first.won);
    const auto won = Shoot(1, first, {first.frames + 40});
    ASSERT_EQ(won.size(), 1u);
    ExpectMatches(won[0], "slime_hit_won");
}

TEST_F(SlimeHitScreenshotTest, ABossLevel) {
    const SolverRun run = Solve(kBossLevel, Goal::Win);
    ASSERT_TRUE(run.won);
    const auto pictures = Shoot(kBossLevel, run, {InFlight(run, 3, 25)});
    ASSERT_EQ(pictures.size(), 1u);
    ExpectMatches(pictures[0], "slime_hit_boss");
}

TEST_F(SlimeHitScreenshotTest, ALossWithTheSecondChanceOffered) {
    const SolverRun run = Solve(kBusyLevel, Goal::LoseOnOccupied);
    ASSERT_TRUE(run.lost);
    const auto pictures = Shoot(kBusyLevel, run, {run.frames + 30});
    ASSERT_EQ(pictures.size(), 1u);
    ExpectMatches(pictures[0], "slime_hit_lost");
}

}  // namespace
}  // namespace slime_hit::testing
