// Scene loads: replacing and additive, in the background, unknown names, per-scene physics step.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"

namespace {

using engine::LoadMode;
using engine::World;

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The returned loader runs after this lambda has ended, so it copies the root pointer. The
        // string literals passed in live for the whole program, which keeps that pointer valid.
        auto named = [](const char* root) {
            return [root](World& w, engine::Scene&) { w.CreateObject(root); };
        };
        scenes.Register("Main", 0, named("MainRoot"));
        scenes.Register("Game", 1, [](World& w, engine::Scene& s) {
            w.CreateObject("GameRoot");
            s.SetFixedDeltaTime(0.005f);
        });
        scenes.Register("Other", 2, named("OtherRoot"));
    }
    // Must come first: the reference and the runner below are both bound to this world as they are
    // initialised.
    World world;
    engine::SceneManager& scenes = world.scenes();
    platform::HeadlessRunner runner{world};
};

TEST_F(SceneManagerTest, AdditiveLoadKeepsTheMainSceneActive) {
    scenes.LoadSceneNow("Main");
    ASSERT_TRUE(scenes.LoadScene("Game", LoadMode::Additive));
    EXPECT_EQ(world.Find("GameRoot"), nullptr);  // loads run at the end of the frame
    runner.RunFrame();
    EXPECT_NE(world.Find("GameRoot"), nullptr);
    EXPECT_EQ(scenes.sceneCount(), 2u);
    // An additive load adds its scene beside the first one without taking over as the active
    // scene.
    EXPECT_EQ(scenes.activeScene()->name(), "Main");
    // The build index is the number given to Register, not the order of loading.
    EXPECT_EQ(scenes.GetSceneByBuildIndex(0)->name(), "Main");
}

TEST_F(SceneManagerTest, PerSceneStepIsRestoredWhenTheSceneUnloads) {
    scenes.LoadSceneNow("Main");
    // Read after the first scene has loaded, because that is the step which must come back later.
    const float before = world.time().fixedDeltaTime;
    scenes.LoadSceneNow("Game", LoadMode::Additive);
    // The scene's own step applies as soon as it is loaded, even though it was added beside the
    // active one.
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime, 0.005f);
    ASSERT_TRUE(scenes.UnloadScene("Game"));
    // The unload is checked only after a frame has run, like the queued loads.
    runner.RunFrame();
    EXPECT_FLOAT_EQ(world.time().fixedDeltaTime, before);
    EXPECT_EQ(world.Find("GameRoot"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadIsInProgressForOneWholeFrame) {
    scenes.LoadSceneNow("Main");
    auto op = scenes.LoadSceneAsync("Other");
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(scenes.isLoadingLevel());
    // The first frame leaves the operation pending and the second completes it, so a caller can
    // see the loading state for a full frame.
    runner.RunFrame();
    EXPECT_TRUE(scenes.isLoadingLevel());
    EXPECT_FALSE(op->isDone());
    runner.RunFrame();
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(scenes.isLoadingLevel());
    // No mode was given, so the load replaces what was there: one scene is left and the old root
    // is gone.
    EXPECT_EQ(scenes.sceneCount(), 1u);
    EXPECT_EQ(scenes.activeScene()->name(), "Other");
    EXPECT_EQ(world.Find("MainRoot"), nullptr);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndNothingLoads) {
    engine::LogCapture log;
    scenes.LoadSceneNow("Main");
    EXPECT_FALSE(scenes.LoadScene("Nowhere"));
    // Each call reports failure in its own way, false or a null operation. The frame run
    // afterwards shows that none of them left a load or unload queued.
    EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_FALSE(scenes.UnloadScene("Nowhere"));
    runner.RunFrame();
    EXPECT_TRUE(log.Contains("Scene \"Nowhere\" is not registered; nothing loaded"));
    EXPECT_EQ(scenes.activeScene()->name(), "Main");
    EXPECT_FALSE(scenes.isLoadingLevel());
}

TEST_F(SceneManagerTest, ObjectsMadeWithNoSceneLoadedStillHaveOne) {
    engine::Object* o = world.CreateObject("Loose");
    // An object is never left without a scene: one is supplied on creation, and it is also the
    // active scene.
    ASSERT_NE(o->scene(), nullptr);
    EXPECT_EQ(scenes.activeScene(), o->scene());
}

}  // namespace
