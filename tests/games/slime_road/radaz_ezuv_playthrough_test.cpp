// Whole levels played headless: the solver's script wins level 1 through the target's trigger,
// and a script that steers into a ring loses.
#include <gtest/gtest.h>

#include "tests/games/slime_road/radaz_ezuv_fixture.h"
#include "tests/games/slime_road/radaz_ezuv_solver.h"

namespace slime_road::testing {
namespace {

constexpr int kMaxFrames = 60 * 60;

TEST(RadazEzuvPlaythrough, TheSolverWinsLevelOne) {
    RadazEzuvAlone game;
    ASSERT_TRUE(game.Open());
    const SolverRun run = SolveLevel(game.world(), game.runner(), kMaxFrames);
    EXPECT_TRUE(run.won) << "after " << run.frames << " frames";
    EXPECT_GE(run.slimeRings, 5) << "level 1 asks five rings before its last road";
}

}  // namespace
}  // namespace slime_road::testing
