// Whole levels played by reading the road: level 15 has two roads, and the ball crosses the jump
// between them and wins at the target.
#include <gtest/gtest.h>

#include "tests/games/sr/sr_fixture.h"
#include "tests/games/sr/sr_solver.h"

namespace sr::testing {
namespace {

TEST(SrPlaythrough, LevelFifteenCrossesTheJumpBetweenItsRoadsAndWins) {
    SRAlone game(kSeed, 15);
    ASSERT_TRUE(game.Open());
    const SolverRun run = SolveLevel(game.world(), game.runner(), 60 * 90);
    ASSERT_TRUE(run.won) << "lost after " << run.frames << " frames, " << run.jumps << " jumps";
    EXPECT_EQ(run.jumps, 1);
    EXPECT_EQ(game.world().store().GetInt(kLevelKey), 16);
}

}  // namespace
}  // namespace sr::testing
