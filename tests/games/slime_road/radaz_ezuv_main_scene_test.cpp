// The game over the main scene as the program opens it: the games-menu button loads it once
// however often it is tapped, the main scene is put away under it (camera, play screen, its
// buttons, the play-time kind), a run plays, and the close control brings it all back.
#include <gtest/gtest.h>

#include "core/play_screen_api.h"
#include "economy/achievements/time_counter.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "tests/games/slime_road/radaz_ezuv_fixture.h"

namespace slime_road::testing {
namespace {

size_t ScenesNamed(engine::World& world, std::string_view name) {
    size_t count = 0;
    for (size_t i = 0; i < world.scenes().sceneCount(); ++i) {
        count += world.scenes().sceneAt(i)->name() == name ? 1 : 0;
    }
    return count;
}

// The middle of a widget of the main scene's UI, in screen pixels.
glm::vec2 PixelOf(engine::World& world, const engine::Object* object) {
    const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
    const engine::Object* root = world.Find("UI Root");
    if (!widget || !root) return glm::vec2(-1);
    return root->GetComponent<engine::UIRoot>()->camera().UIToScreen(widget->uiRect().center());
}

TEST(RadazEzuvMainScene, TheButtonOpensTheGameOnceAndTheCloseControlPutsEverythingBack) {
    test_support::MainScene main(Seeded(kSeed));
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(3);
    // The button is on the selection screen's games list.
    ASSERT_TRUE(main.OpenGamesList());
    engine::World& world = main.world;
    engine::Object* face = world.Find(kRadazEzuvButton);
    ASSERT_NE(face, nullptr);
    const glm::vec2 button = PixelOf(world, face), close(64.0f, 1130.0f);
    engine::Camera* mainCamera = engine::Camera::main();
    ASSERT_NE(mainCamera, nullptr);
    core::PlayScreenApi* playScreen = core::PlayScreenApi::Instance();
    ASSERT_NE(playScreen, nullptr);
    ASSERT_FALSE(playScreen->IsSuspended());
    const core::TimeCounterType counted = economy::TimeCounter::Instance()->type;
    ASSERT_EQ(counted, core::TimeCounterType::None) << "nothing is played on the games list";

    // Two taps in a row, the second while the scene loads, and a third once it is open.
    world.input().PointerDown(0, button);
    main.runner.RunFrame();
    world.input().PointerUp(0, button);
    world.input().PointerDown(1, button);
    main.runner.RunFrame();
    world.input().PointerUp(1, button);
    main.runner.RunFrames(3);
    main.Tap(button);
    EXPECT_EQ(ScenesNamed(world, kRadazEzuvScene), 1u);
    RadazEzuv_Controller* game = RadazEzuv_Controller::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isOpen());
    EXPECT_FALSE(mainCamera->gameObject().activeSelf()) << "the game has its own camera";
    EXPECT_TRUE(playScreen->IsSuspended());
    EXPECT_FALSE(face->activeSelf());
    EXPECT_EQ(economy::TimeCounter::Instance()->type, core::TimeCounterType::InRadazEzuvGame);
    EXPECT_TRUE(game->closeButton->activeSelf()) << "over the main scene it can be left";

    // A run: the tap starts the ball, which goes on along the road.
    main.Tap(glm::vec2(360.0f, 700.0f));
    EXPECT_EQ(game->state, State::S1_Jumping);
    const engine::Handle<RadazEzuv_Part> first = RadazEzuv_Ball::Instance()->curPart;
    main.runner.RunFrames(60);
    EXPECT_NE(RadazEzuv_Ball::Instance()->curPart, first);

    main.Tap(close);
    main.runner.RunFrames(2);
    EXPECT_EQ(ScenesNamed(world, kRadazEzuvScene), 0u);
    EXPECT_EQ(RadazEzuv_Controller::Instance(), nullptr);
    EXPECT_TRUE(mainCamera->gameObject().activeSelf());
    EXPECT_FALSE(playScreen->IsSuspended());
    EXPECT_TRUE(face->activeSelf());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(economy::TimeCounter::Instance()->type, counted) << "the games list's again";
    EXPECT_EQ(engine::Camera::main(), mainCamera);

    // And it opens again.
    main.Tap(button);
    main.runner.RunFrames(2);
    EXPECT_EQ(ScenesNamed(world, kRadazEzuvScene), 1u);
    ASSERT_NE(RadazEzuv_Controller::Instance(), nullptr);
    EXPECT_TRUE(RadazEzuv_Controller::Instance()->isOpen());
}

TEST(RadazEzuvMainScene, NothingOfTheMainSceneStandsWhereTheGamesCameraLooks) {
    test_support::MainScene main(Seeded(kSeed));
    ASSERT_TRUE(main.Open());
    main.runner.RunFrames(2);
    ASSERT_TRUE(main.OpenGamesList());
    main.Tap(PixelOf(main.world, main.world.Find(kRadazEzuvButton)));
    main.runner.RunFrames(2);
    RadazEzuv_Ball* ball = RadazEzuv_Ball::Instance();
    ASSERT_NE(ball, nullptr);
    const engine::Camera& camera = *ball->ballCamera;
    const glm::vec3 eye = camera.transform().position();
    engine::Scene* mainScene = main.world.scenes().GetSceneByBuildIndex(0);
    ASSERT_NE(mainScene, nullptr);
    size_t checked = 0;
    for (size_t i = 0; i < mainScene->rootCount(); ++i) {
        for (engine::Renderer* renderer :
             mainScene->root(i)->GetComponentsInChildren<engine::Renderer>(true)) {
            ++checked;
            EXPECT_GT(glm::length(renderer->transform().position() - eye), camera.farClipPlane)
                << renderer->gameObject().name() << " is within the game camera's reach";
        }
    }
    EXPECT_GT(checked, 0u);
}

}  // namespace
}  // namespace slime_road::testing
