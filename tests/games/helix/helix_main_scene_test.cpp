// The game inside a scene like the main one: hidden until its games-menu button is tapped, and
// the close control leaves it cleanly, giving the main camera back its own clearing.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/ui_root.h"
#include "tests/games/helix/helix_fixture.h"
#include "tests/support/headless_world.h"

namespace helix::testing {
namespace {

// The scene is built with a main camera and a UI root, and the game is added to it closed. The
// first test goes through real taps, the second calls the button's method directly. Both follow
// the camera's clear flags, which the game changes on opening and must put back on closing.
class HelixMainSceneTest : public test_support::HeadlessTest {
protected:
    void SetUp() override {
        RegisterHelix(world, engine::DataFolder());
        // The builder runs during LoadSceneNow and fills mainCamera and game, so neither may be
        // used before that call.
        world.scenes().Register("MainLike", 0, [this](engine::World& w, engine::Scene&) {
            engine::Object* cameraObject = w.CreateObject("Main Camera");
            cameraObject->SetTag(engine::Camera::kMainCameraTag);
            mainCamera = cameraObject->AddComponent<engine::Camera>();
            // Deliberately different from the Depth mode set while the game is open, so that
            // putting it back can be seen.
            mainCamera->clearFlags = engine::CameraClearFlags::SolidColor;
            engine::Object* ui = w.CreateObject("UI Root");
            ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
            game = BuildHelixInMainScene(w, *ui);
        });
        world.scenes().LoadSceneNow("MainLike");
        runner.RunFrames(2);
        ASSERT_NE(game, nullptr);
    }
    // Open means that both the tower and its UI are active.
    bool Open() const {
        return game->helixGameObj->activeSelf() && game->helixGameObjUI->activeSelf();
    }

    engine::Camera* mainCamera = nullptr;
    HelixGame* game = nullptr;
};

TEST_F(HelixMainSceneTest, TheGamesMenuButtonOpensTheGameAndTheCloseControlLeavesIt) {
    // Fixed positions, not looked up from the widgets: moving either button in the layout means
    // changing them here.
    const glm::vec2 btnGame(630.0f, 180.0f), close(64.0f, 1130.0f);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(game->isStarted());
    EXPECT_TRUE(game->btnGame->activeInHierarchy());

    Tap(btnGame);
    ASSERT_TRUE(Open());
    EXPECT_TRUE(game->isStarted());
    EXPECT_FALSE(game->btnGame->activeSelf());
    // Clearing depth alone keeps the colours already drawn, where SolidColor would paint over
    // them.
    EXPECT_EQ(mainCamera->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_EQ(game->blocks.size(), 5u);

    game->blocks.front()->ThrowBlock(false);
    runner.RunFrames(20);
    Tap(close);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(game->isStarted());
    EXPECT_TRUE(game->btnGame->activeSelf());
    EXPECT_EQ(mainCamera->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_TRUE(game->blocks.empty());

    Tap(btnGame);
    ASSERT_TRUE(Open());
    EXPECT_EQ(game->blocksWasPassed(), 0);
    EXPECT_EQ(game->blocks.size(), 5u);
    Tap(close);
    EXPECT_EQ(mainCamera->clearFlags, engine::CameraClearFlags::SolidColor);
}

TEST_F(HelixMainSceneTest, ASecondOpeningWhileOpenChangesNothing) {
    game->BtnGame();
    game->blocks.front()->ThrowBlock(false);
    runner.RunFrames(2);
    // Two fingers on the button in one frame.
    game->BtnGame();
    // A second opening that reset the attempt would bring this back to 0.
    EXPECT_EQ(game->blocksWasPassed(), 1) << "the attempt goes on";
    game->BtnClose();
    // If the second call had saved the flags again, it would have saved Depth, and closing would
    // restore that instead of SolidColor.
    EXPECT_EQ(mainCamera->clearFlags, engine::CameraClearFlags::SolidColor)
        << "the camera's own clearing comes back";
    EXPECT_TRUE(game->btnGame->activeSelf());
}

}  // namespace
}  // namespace helix::testing
