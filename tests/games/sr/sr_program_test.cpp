// The program itself plays the solver's script: `squishbox --headless --scene SR --script FILE
// --data-dir DIR` with the same seed wins level 1 through the target's trigger, stores level 2
// and adds what the solver's reading of the rules predicts and one crystal; a script into a Ball
// hoop of another colour loses and keeps level 1.
#include <gtest/gtest.h>

#include "tests/games/sr/sr_fixture.h"
#include "tests/games/sr/sr_solver.h"
#include "tests/support/program_run.h"

namespace sr::testing {
namespace {

constexpr int kMaxFrames = 60 * 60;
constexpr int kCoinsBefore = 1000;
constexpr int kCrystalsBefore = 5;

SolverRun Solve(Goal goal) {
    SRAlone game(kSeed);
    EXPECT_TRUE(game.Open());
    return SolveLevel(game.world(), game.runner(), kMaxFrames, goal);
}

// Runs the script in the program on a save holding the coins and crystals before.
std::unique_ptr<engine::KeyValueStore> Play(test_support::ProgramRun& program,
                                            const SolverRun& run) {
    {
        auto save = program.OpenSave();
        save->SetInt("shopcurrency", kCoinsBefore);
        save->SetInt("CustomCurrencyValue", kCrystalsBefore);
        save->SetInt("StartValueEarn", 1);
    }
    EXPECT_TRUE(program.Run({"--headless", "--seed", std::to_string(kSeed), "--scene", kSRScene,
                             "--frames", std::to_string(run.frames + 60)},
                            ScriptText(run.script)));
    return program.OpenSave();
}

TEST(SrProgram, TheSolversScriptWinsLevelOneAndPaysWhatTheRulesSay) {
    const SolverRun run = Solve(Goal::Win);
    ASSERT_TRUE(run.won) << "the solver lost after " << run.frames << " frames";
    ASSERT_GE(run.targetDistance, 0.0f);
    ASSERT_LT(run.targetDistance, 1000.0f) << "the ball struck the board, not the backstop";
    test_support::ProgramRun program;
    const auto save = Play(program, run);
    EXPECT_EQ(save->GetInt(kLevelKey), 2) << program.output();
    EXPECT_EQ(save->GetInt("shopcurrency"), kCoinsBefore + run.PredictedCoins())
        << run.rings << " rings and the target's " << run.targetCoins;
    EXPECT_EQ(save->GetInt("CustomCurrencyValue"), kCrystalsBefore + 1);
}

TEST(SrProgram, AHoopOfAnotherColourLosesAndKeepsTheLevel) {
    const SolverRun run = Solve(Goal::OtherColour);
    ASSERT_TRUE(run.lost);
    test_support::ProgramRun program;
    const auto save = Play(program, run);
    EXPECT_EQ(save->GetInt(kLevelKey, 1), 1) << program.output();
    EXPECT_EQ(save->GetInt("shopcurrency"), kCoinsBefore + run.PredictedCoins());
    EXPECT_EQ(save->GetInt("CustomCurrencyValue"), kCrystalsBefore);
}

}  // namespace
}  // namespace sr::testing
