// The game on screen, drawn by the program itself offscreen: playing, won and lost, against the
// recorded pictures in references/ (SQUISH_BLESS=1 records them). The scripts come from the
// solver, played headless with the program's seed, so the pictures show real play.
#include <gtest/gtest.h>

#include "engine/render/texture2d.h"
#include "engine/scene/data_folder.h"
#include "tests/games/helix/helix_fixture.h"
#include "tests/games/helix/helix_solver.h"
#include "tests/support/image_compare.h"
#include "tests/support/program_run.h"

namespace helix::testing {
namespace {

constexpr uint64_t kSeed = 7;
constexpr int kLosingLevel = 30;
constexpr const char* kReferences = "tests/games/helix/references";

class HelixScreenshotTest : public ::testing::Test {
protected:
    // The solver's script for a level, played in a world like the program's.
    SolverRun Solve(int level, Goal goal, int ringsFirst = 0) {
        engine::WorldConfig config;
        config.seed = kSeed;
        engine::World world(std::move(config));
        // Level 1 is where the game starts with nothing stored. Shoot uses the same condition, so
        // both runs begin with the same store.
        if (level > 1) world.store().SetInt(HelixGame::kLevelKey, level);
        RegisterHelix(world, engine::DataFolder());
        world.scenes().LoadSceneNow(kHelixScene);
        return SolveLevel(world, 60 * 60, goal, ringsFirst);
    }

    // Runs the program on a fresh data folder at `level` and returns the pictures of `frames`.
    std::vector<std::shared_ptr<engine::Texture2D>> Shoot(int level, const SolverRun& run,
                                                          const std::vector<int>& frames) {
        if (level > 1) program.OpenSave()->SetInt(HelixGame::kLevelKey, level);
        std::vector<std::string> flags = {"--offscreen",
                                          "--seed",
                                          std::to_string(kSeed),
                                          "--scene",
                                          kHelixScene,
                                          "--frames",
                                          std::to_string(frames.back() + 1)};
        for (int f : frames) {
            flags.insert(flags.end(), {"--screenshot", std::to_string(f) + ":" + Shot(f).string()});
        }
        EXPECT_TRUE(program.Run(flags, ScriptText(run.script)));
        std::vector<std::shared_ptr<engine::Texture2D>> pictures;
        for (int f : frames) pictures.push_back(test_support::ReadPng(Shot(f)));
        return pictures;
    }

    void ExpectMatches(const std::shared_ptr<engine::Texture2D>& picture, const std::string& name) {
        ASSERT_TRUE(picture) << name << ": the program wrote no picture";
        test_support::ExpectMatchesReference(*picture, kReferences, name);
    }

    std::filesystem::path Shot(int frame) const {
        return program.File("frame_" + std::to_string(frame) + ".png");
    }

    test_support::ProgramRun program;
};

TEST_F(HelixScreenshotTest, PlayingAndWinningLevelOne) {
    const SolverRun run = Solve(1, Goal::Win);
    ASSERT_TRUE(run.won);
    const int falling = 96, won = run.frames + 45;
    const auto pictures = Shoot(1, run, {falling, won});
    ASSERT_EQ(pictures.size(), 2u);
    ExpectMatches(pictures[0], "helix_playing");
    ExpectMatches(pictures[1], "helix_won");
}

TEST_F(HelixScreenshotTest, LosingOnADeadlySector) {
    const SolverRun run = Solve(kLosingLevel, Goal::Lose);
    ASSERT_TRUE(run.lost);
    const int lost = run.frames + 30;
    const auto pictures = Shoot(kLosingLevel, run, {lost});
    ASSERT_EQ(pictures.size(), 1u);
    ExpectMatches(pictures[0], "helix_lost");
}

TEST_F(HelixScreenshotTest, TheSecondChanceIsOfferedAfterSixRings) {
    const SolverRun run = Solve(kLosingLevel, Goal::Lose, 6);
    ASSERT_TRUE(run.lost);
    const int offered = run.frames + 40;
    const auto pictures = Shoot(kLosingLevel, run, {offered});
    ASSERT_EQ(pictures.size(), 1u);
    ExpectMatches(pictures[0], "helix_second_chance");
}

}  // namespace
}  // namespace helix::testing
