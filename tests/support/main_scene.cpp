/*
 * Builds a world with its unattended services and the game's scenes, then steps it frame by frame.
 * Open has to come first: the two screen openers look up the selection screen through
 * ZodSelect::Instance() and fail when it is null.
 */
#include "tests/support/main_scene.h"

#include "catalogue/zod_select.h"
#include "game/game_scenes.h"

namespace test_support {

// Members are built in the order the class declares them, so world must stay declared before
// services and runner, which both take it.
MainScene::MainScene(engine::WorldConfig config)
    : world(std::move(config)), services(InstallUnattendedServices(world)), runner(world) {
    runner.SetOtherEventHandler(
        [this](const engine::ScriptEvent& e) { services.ads.OnScriptEvent(e); });
    game::RegisterScenes(world);
}

::testing::AssertionResult MainScene::Open() {
    if (world.scenes().LoadSceneNow(game::kMainScene)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the main scene \"" << game::kMainScene << "\" is not registered";
}

::testing::AssertionResult MainScene::OpenPlayScreen() {
    runner.RunFrame();
    catalogue::ZodSelect* select = catalogue::ZodSelect::Instance();
    if (!select) return ::testing::AssertionFailure() << "the main scene has no selection screen";
    select->LoadGame();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MainScene::OpenGamesList() {
    catalogue::ZodSelect* select = catalogue::ZodSelect::Instance();
    if (!select) return ::testing::AssertionFailure() << "the main scene has no selection screen";
    select->OpenSelectContainer();
    runner.RunFrames(2);
    return ::testing::AssertionSuccess();
}

void MainScene::Tap(glm::vec2 pixel) {
    // The namespace is needed: a bare Tap would find this one-argument member and not compile.
    test_support::Tap(world, runner, pixel);
}

}  // namespace test_support
