#include "tests/support/main_scene.h"

#include "game/game_scenes.h"

namespace test_support {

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

void MainScene::Tap(glm::vec2 pixel) {
    world.input().PointerDown(0, pixel);
    runner.RunFrame();
    world.input().PointerUp(0, pixel);
    runner.RunFrames(2);
}

}  // namespace test_support
