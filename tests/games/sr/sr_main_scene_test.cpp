// The game over the main scene as the program opens it: its card on the games list loads it once
// however often it is tapped, the main scene is put away under it (camera, play screen, the
// button, the play-time kind), a level is played and won with what the rules pay, and the close
// control brings it all back.
#include <gtest/gtest.h>

#include "core/crystal_api.h"
#include "core/play_screen_api.h"
#include "core/wallet_api.h"
#include "economy/achievements/time_counter.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "tests/games/sr/sr_fixture.h"
#include "tests/games/sr/sr_solver.h"

namespace sr::testing {
namespace {

size_t ScenesNamed(engine::World& world, std::string_view name) {
    size_t count = 0;
    for (size_t i = 0; i < world.scenes().sceneCount(); ++i) {
        count += world.scenes().sceneAt(i)->name() == name ? 1 : 0;
    }
    return count;
}

// The middle of a widget under the UI root of that name, in screen pixels.
glm::vec2 PixelOf(engine::World& world, const engine::Object* object,
                  const char* uiRoot = "UI Root") {
    const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
    const engine::Object* root = world.Find(uiRoot);
    if (!widget || !root) return glm::vec2(-1);
    return root->GetComponent<engine::UIRoot>()->camera().UIToScreen(widget->uiRect().center());
}

TEST(SrMainScene, TheCardOpensTheGameOnceALevelIsWonAndTheCloseControlPutsEverythingBack) {
    test_support::MainScene main(Seeded(kSeed));
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(3);
    ASSERT_TRUE(main.OpenGamesList());
    engine::World& world = main.world;
    engine::Object* card = world.Find(kSRButton);
    ASSERT_NE(card, nullptr) << "SR's card on the games list";
    const glm::vec2 button = PixelOf(world, card);
    engine::Camera* mainCamera = engine::Camera::main();
    ASSERT_NE(mainCamera, nullptr);
    core::PlayScreenApi* playScreen = core::PlayScreenApi::Instance();
    ASSERT_NE(playScreen, nullptr);

    // Two taps in a row, the second while the scene loads.
    world.input().PointerDown(0, button);
    main.runner.RunFrame();
    world.input().PointerUp(0, button);
    world.input().PointerDown(1, button);
    main.runner.RunFrame();
    world.input().PointerUp(1, button);
    main.runner.RunFrames(3);
    EXPECT_EQ(ScenesNamed(world, kSRScene), 1u);
    SR_Controller* game = SR_Controller::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isOpen());
    EXPECT_FALSE(mainCamera->gameObject().activeSelf()) << "the game has its own camera";
    EXPECT_TRUE(playScreen->IsSuspended());
    EXPECT_FALSE(card->activeSelf());
    EXPECT_EQ(economy::TimeCounter::Instance()->type, core::TimeCounterType::InSRGame);
    EXPECT_TRUE(game->closeButton->activeSelf()) << "over the main scene it can be left";
    EXPECT_FALSE(game->is_Debug_ImmortalBall);
    // Each attempt reports the level it plays to the achievements.
    const char* reached = "achieve_level_SR_LevelReached";
    EXPECT_FLOAT_EQ(world.store().GetFloat(reached), 1.0f);

    // A level played by reading the road: it pays what the rules say and one crystal.
    const int coins = core::WalletApi::Instance()->GetCurrency();
    const int crystals = core::CrystalApi::Instance()->GetCurrentValue();
    const SolverRun run = SolveLevel(world, main.runner, 60 * 60);
    ASSERT_TRUE(run.won) << "lost after " << run.frames << " frames";
    EXPECT_EQ(world.store().GetInt(kLevelKey), 2);
    EXPECT_EQ(core::WalletApi::Instance()->GetCurrency() - coins, run.PredictedCoins());
    EXPECT_EQ(core::CrystalApi::Instance()->GetCurrentValue() - crystals, 1);
    EXPECT_GT(run.rings, 10);

    // The next level, then away.
    main.Tap(PixelOf(world, game->gameOverWindowWin->Find("Continue"), "SR UI Root"));
    EXPECT_EQ(game->state, State::S0_None);
    EXPECT_EQ(game->currentLevel, 2);
    EXPECT_FLOAT_EQ(world.store().GetFloat(reached), 2.0f);
    main.Tap(PixelOf(world, game->closeButton.get(), "SR UI Root"));
    main.runner.RunFrames(2);
    EXPECT_EQ(ScenesNamed(world, kSRScene), 0u);
    EXPECT_EQ(SR_Controller::Instance(), nullptr);
    EXPECT_TRUE(mainCamera->gameObject().activeSelf());
    EXPECT_FALSE(playScreen->IsSuspended());
    EXPECT_TRUE(card->activeSelf());
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

}  // namespace
}  // namespace sr::testing
