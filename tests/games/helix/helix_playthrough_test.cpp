// A whole level played headless: a script made by reading the tower wins level 1, and the same
// script replayed in a fresh world with the same seed wins it again and stores level 2.
#include <gtest/gtest.h>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "games/helix/helix_content.h"
#include "games/helix/helix_game.h"
#include "platform/headless/headless_runner.h"
#include "tests/games/helix/helix_solver.h"

namespace helix {
namespace {

constexpr uint64_t kSeed = 7;
constexpr int kMaxFrames = 60 * 90;

std::unique_ptr<engine::World> HelixWorld() {
    engine::WorldConfig config;
    config.seed = kSeed;
    auto world = std::make_unique<engine::World>(std::move(config));
    RegisterHelix(*world, engine::DataFolder());
    world->scenes().LoadSceneNow(kHelixScene);
    return world;
}

TEST(HelixPlaythrough, ASolvedScriptWinsLevelOneAndStoresLevelTwo) {
    testing::SolverRun solved;
    {
        auto world = HelixWorld();
        solved = testing::SolveLevel(*world, kMaxFrames);
        ASSERT_TRUE(solved.won) << "the solver lost after " << solved.frames << " frames";
    }

    auto world = HelixWorld();
    platform::HeadlessRunner runner(*world);
    runner.SetScript(solved.script);
    HelixGame* game = engine::Instance<HelixGame>::Get();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(runner.RunUntil([&] { return game->currentLevel == 2; }, solved.frames + 10));
    EXPECT_EQ(world->store().GetInt(HelixGame::kLevelKey), 2);
    EXPECT_EQ(game->blocksWasPassed(), 14) << "every ring but the bottom one was passed";
    EXPECT_TRUE(game->gameOverWindowWin->activeSelf());
}

}  // namespace
}  // namespace helix
