// Level 1 played by the program itself: the solver's script, made in a world built as the program
// builds its own (seed 1, the scene alone with its wallet, the same frame time), handed to
// `squishbox --headless --scene PaintPop`, wins it with the next level, the coins of every hit
// and a crystal in the save; a script that shoots into a block loses, and declining the second
// chance leaves level 1.
#include <gtest/gtest.h>

#include <memory>

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/core/instance.h"
#include "game/game_scenes.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "tests/games/paint_pop/paint_pop_solver.h"
#include "tests/support/headless_world.h"
#include "tests/support/program_run.h"

namespace paint_pop::testing {
namespace {

constexpr double kFrameSeconds = 0.0166667;
constexpr int kMaxFrames = 60 * 120;

// A world made as the program makes its own for `--headless --scene PaintPop` (seed 1).
std::unique_ptr<engine::World> ProgramLikeWorld() {
    auto world = std::make_unique<engine::World>();
    test_support::InstallUnattendedServices(*world);
    game::RegisterScenes(*world);
    if (!world->scenes().LoadSceneNow(kPaintPopScene)) return nullptr;
    return world;
}

std::vector<std::string> Flags(const SolverRun& run) {
    return {"--headless",
            "--scene",
            kPaintPopScene,
            "--fixed-dt",
            "0.0166667",
            "--frames",
            std::to_string(run.frames + 120)};
}

class PaintPopPlaythrough : public ::testing::Test {
protected:
    void SetUp() override {
        // The coins and crystals the scene starts with alone.
        auto world = ProgramLikeWorld();
        ASSERT_NE(world, nullptr);
        ASSERT_NE(core::WalletApi::Instance(), nullptr) << "alone, the scene has its wallet";
        ASSERT_NE(core::CrystalApi::Instance(), nullptr);
        startCoins = core::WalletApi::Instance()->GetCurrency();
        startCrystals = core::CrystalApi::Instance()->GetCurrentValue();
    }

    int startCoins = 0;
    int startCrystals = 0;
    test_support::ProgramRun program;
};

TEST_F(PaintPopPlaythrough, TheSolversScriptWinsLevelOneInTheProgram) {
    auto world = ProgramLikeWorld();
    ASSERT_NE(world, nullptr);
    const SolverRun run = SolveLevel(*world, kMaxFrames, Goal::Win, kFrameSeconds);
    ASSERT_TRUE(run.won) << "the solver did not win in " << run.frames << " frames";
    EXPECT_LT(run.frames, 60 * 60) << "a careful player wins level 1 in a minute";
    world.reset();

    ASSERT_TRUE(program.Run(Flags(run), ScriptText(run.script)));
    const auto save = program.OpenSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetInt(PaintPop_Controller::kLevelKey, 0), 2);
    EXPECT_EQ(save->GetInt("shopcurrency", startCoins), startCoins + 36) << "a coin a hit";
    EXPECT_EQ(save->GetInt("CustomCurrencyValue", startCrystals), startCrystals + 1);
}

TEST_F(PaintPopPlaythrough, AScriptShootingIntoABlockLosesAndDecliningLeavesLevelOne) {
    auto world = ProgramLikeWorld();
    ASSERT_NE(world, nullptr);
    SolverRun run = SolveLevel(*world, kMaxFrames, Goal::Lose, kFrameSeconds);
    ASSERT_TRUE(run.lost);
    // The offer shows; "No, thanks" a moment later.
    TapOn(*world, "NoThanks", world->time().frameCount + 20, run.script);
    run.frames += 40;
    world.reset();

    ASSERT_TRUE(program.Run(Flags(run), ScriptText(run.script)));
    const auto save = program.OpenSave();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->GetInt(PaintPop_Controller::kLevelKey, 1), 1);
    EXPECT_EQ(save->GetInt("CustomCurrencyValue", startCrystals), startCrystals)
        << "no crystal for a loss";
}

}  // namespace
}  // namespace paint_pop::testing
