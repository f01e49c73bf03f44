// The game on screen, drawn by the program itself offscreen: rolling, just after a selector gave
// the ball its colour, in mid-jump between two roads, won and lost, against the recorded pictures
// in references/ (SQUISH_BLESS=1 records them). The scripts come from the solver, played
// headless with the program's seed, so the pictures show real play.
#include <gtest/gtest.h>

#include "engine/render/texture2d.h"
#include "tests/games/sr/sr_fixture.h"
#include "tests/games/sr/sr_solver.h"
#include "tests/support/image_compare.h"
#include "tests/support/program_run.h"

namespace sr::testing {
namespace {

constexpr const char* kReferences = "tests/games/sr/references";

class SrScreenshotTest : public ::testing::Test {
protected:
    SolverRun Solve(int level, Goal goal) {
        SRAlone game(kSeed, level);
        EXPECT_TRUE(game.Open());
        return SolveLevel(game.world(), game.runner(), 60 * 90, goal);
    }

    // Runs the program on a fresh data folder at `level` and returns the pictures of `frames`.
    std::vector<std::shared_ptr<engine::Texture2D>> Shoot(int level, const SolverRun& run,
                                                          const std::vector<int>& frames) {
        if (level > 1) program.OpenSave()->SetInt(kLevelKey, level);
        std::vector<std::string> flags = {"--offscreen",
                                          "--seed",
                                          std::to_string(kSeed),
                                          "--scene",
                                          kSRScene,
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

TEST_F(SrScreenshotTest, RollingRecolouredAndWinningLevelOne) {
    const SolverRun run = Solve(1, Goal::Win);
    ASSERT_TRUE(run.won);
    ASSERT_GT(run.selectorFrame, 0);
    const auto pictures = Shoot(1, run, {240, run.selectorFrame + 6, run.frames + 45});
    ASSERT_EQ(pictures.size(), 3u);
    ExpectMatches(pictures[0], "sr_playing");
    ExpectMatches(pictures[1], "sr_after_selector");
    ExpectMatches(pictures[2], "sr_won");
}

TEST_F(SrScreenshotTest, InMidJumpBetweenTheRoadsOfLevelFifteen) {
    const SolverRun run = Solve(15, Goal::Win);
    ASSERT_GT(run.jumpFrame, 0);
    const auto pictures = Shoot(15, run, {run.jumpFrame + 20});
    ASSERT_EQ(pictures.size(), 1u);
    ExpectMatches(pictures[0], "sr_jump");
}

TEST_F(SrScreenshotTest, LosingOnAHoopOfAnotherColour) {
    const SolverRun run = Solve(1, Goal::OtherColour);
    ASSERT_TRUE(run.lost);
    const auto pictures = Shoot(1, run, {run.frames + 30});
    ASSERT_EQ(pictures.size(), 1u);
    ExpectMatches(pictures[0], "sr_lost");
}

}  // namespace
}  // namespace sr::testing
