// A level played the way the program plays it: a script made by reading the ring wins level 1 in
// `squishbox --headless --scene SlimeHit`, which stores level 2, pays a blob's coins for each blob
// and a crystal, and opens on level 2 the next time; a script that throws onto an occupied piece
// loses, and level 1 begins again and stays stored.
#include <gtest/gtest.h>

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/core/instance.h"
#include "engine/ui/label.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "tests/games/slime_hit/slime_hit_ring.h"
#include "tests/games/slime_hit/slime_hit_solver.h"
#include "tests/support/main_scene.h"
#include "tests/support/program_run.h"

namespace slime_hit::testing {
namespace {

constexpr uint64_t kSeed = 11;
constexpr double kFrameSeconds = 0.0166667;
constexpr const char* kFrameSecondsFlag = "0.0166667";
constexpr int kMaxFrames = 60 * 60;

// The game as the program opens it alone: the world, its services and every scene registered.
class SlimeHitPlaythrough : public ::testing::Test {
protected:
    void SetUp() override {
        engine::WorldConfig config;
        config.seed = kSeed;
        like = std::make_unique<test_support::MainScene>(std::move(config));
        ASSERT_TRUE(like->world.scenes().LoadSceneNow(kSlimeHitScene));
        runner = std::make_unique<platform::HeadlessRunner>(like->world, kFrameSeconds);
    }
    int Coins() const { return core::WalletApi::Instance()->GetCurrency(); }
    int Crystals() const { return core::CrystalApi::Instance()->GetCurrentValue(); }

    ::testing::AssertionResult RunProgram(int frames, const std::string& script = {}) {
        return program.Run(
            {"--headless", "--scene", kSlimeHitScene, "--fixed-dt", kFrameSecondsFlag, "--seed",
             std::to_string(kSeed), "--frames", std::to_string(frames)},
            script);
    }

    std::unique_ptr<test_support::MainScene> like;
    std::unique_ptr<platform::HeadlessRunner> runner;
    test_support::ProgramRun program;
};

TEST_F(SlimeHitPlaythrough, ASolvedScriptWinsLevelOneAndTheProgramStoresLevelTwo) {
    const SolverRun run = SolveLevel(like->world, *runner, kMaxFrames);
    ASSERT_TRUE(run.won) << "the solver lost after " << run.frames << " frames";
    SlimeHit_Controller* game = engine::Instance<SlimeHit_Controller>::Get();
    ASSERT_NE(game, nullptr);
    // A throw takes about 0.3 s.
    EXPECT_GE(run.flightFrames, 15);
    EXPECT_LE(run.flightFrames, 21);
    const int blobs = game->maxAttempts;
    const int coinsWon = blobs * game->moneyPerHit;
    const int startCoins = Coins() - coinsWon;
    const int startCrystals = Crystals() - 1;
    EXPECT_EQ(blobs, 4);

    ASSERT_TRUE(RunProgram(run.frames + 30, ScriptText(run.script)));
    {
        const auto save = program.OpenSave();
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->GetInt(SlimeHit_Controller::kLevelKey), 2);
        EXPECT_EQ(save->GetInt("shopcurrency"), startCoins + coinsWon);
        EXPECT_EQ(save->GetInt("CustomCurrencyValue"), startCrystals + 1);
    }
    // Run again, the program keeps level 2 and pays nothing by itself; and the game opened on
    // that save plays level 2.
    ASSERT_TRUE(RunProgram(120));
    {
        const auto save = program.OpenSave();
        EXPECT_EQ(save->GetInt(SlimeHit_Controller::kLevelKey), 2);
        EXPECT_EQ(save->GetInt("shopcurrency"), startCoins + coinsWon);
    }
    like.reset();
    test_support::MainScene again(
        test_support::SavedAt(program.dataFolder() / test_support::kSaveFile));
    ASSERT_TRUE(again.world.scenes().LoadSceneNow(kSlimeHitScene));
    again.runner.RunFrame();
    game = engine::Instance<SlimeHit_Controller>::Get();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->currentLevel, 2);
    EXPECT_EQ(game->currentLevelLabelUI->text, "2");
    EXPECT_EQ(Coins(), startCoins + coinsWon);
}

TEST_F(SlimeHitPlaythrough, AScriptThatThrowsOntoAnOccupiedPieceLosesAndLevelOneStays) {
    const SolverRun run = SolveLevel(like->world, *runner, kMaxFrames, Goal::LoseOnOccupied);
    ASSERT_TRUE(run.lost);
    SlimeHit_Controller* game = engine::Instance<SlimeHit_Controller>::Get();
    const int startCoins = Coins() - game->moneyPerHit;
    // The offer is declined by its countdown, and the level begins again after the animation.
    ASSERT_TRUE(runner->RunUntil([&] { return Throwable(*game); }, 15 * 60));
    EXPECT_EQ(game->currentLevel, 1);
    EXPECT_EQ(game->landedCount(), 0);
    EXPECT_EQ(game->curAttempt, game->maxAttempts - 1);
    const int restarted = static_cast<int>(like->world.time().frameCount);

    ASSERT_TRUE(RunProgram(restarted + 30, ScriptText(run.script)));
    const auto save = program.OpenSave();
    EXPECT_EQ(save->GetInt(SlimeHit_Controller::kLevelKey, 1), 1);
    EXPECT_EQ(save->GetInt("shopcurrency"), startCoins + game->moneyPerHit);
}

}  // namespace
}  // namespace slime_hit::testing
