// The load button and the loading caption.
#include <gtest/gtest.h>

#include "catalogue/load_level_on_click_async.h"
#include "catalogue/loading_screen.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/headless_world.h"

namespace {

using catalogue::LoadingScreen;
using catalogue::LoadLevelOnClickAsync;

// Runs presses of a load button through two small registered scenes, Main with a loading screen
// and Game with a button alone, and watches the overlay frame by frame. The builders refill button
// and loader on each load, so both point into the scene built last. The loading screen is reached
// through its Instance, since it outlives the scene that made it. A test sets levelName before it
// presses.
class SceneLoadingTest : public test_support::HeadlessTest {
protected:
    void SetUp() override {
        world.scenes().Register("Main", 0, [this](engine::World& w, engine::Scene&) {
            engine::Object* holder = w.CreateObject("LoadingScreen");
            engine::Object* overlay = holder->CreateChild("Overlay");
            auto* label = overlay->CreateChild("Caption")->AddComponent<engine::Label>();
            auto* screen = holder->AddComponent<LoadingScreen>();
            // Keeps the screen across loads; the tests that leave Main and come back to it depend
            // on this.
            screen->dontDestroy = true;
            screen->loadingScreen = overlay;
            screen->loadingLabel = label;
            engine::Object* buttonObject = w.CreateObject("PlayButton");
            button = buttonObject->AddComponent<engine::Button>();
            // The loader gets no levelName here, and the empty-name test uses it as it stands.
            loader = buttonObject->AddComponent<LoadLevelOnClickAsync>();
        });
        world.scenes().Register("Game", 1, [this](engine::World& w, engine::Scene&) {
            // Counts builds of Game, so a load started twice would show as 2.
            ++gameBuilds;
            engine::Object* buttonObject = w.CreateObject("BackButton");
            button = buttonObject->AddComponent<engine::Button>();
            loader = buttonObject->AddComponent<LoadLevelOnClickAsync>();
            loader->levelName = "Main";
        });
        world.scenes().LoadSceneNow("Main");
        runner.RunFrame();
    }

    // Dereferences Instance, so a screen has to exist before this or caption is called.
    engine::Object* overlay() { return LoadingScreen::Instance()->loadingScreen.get(); }
    std::string caption() { return LoadingScreen::Instance()->loadingLabel->text; }

    engine::Button* button = nullptr;
    LoadLevelOnClickAsync* loader = nullptr;
    int gameBuilds = 0;
};

TEST_F(SceneLoadingTest, PressLoadsInTheBackgroundWithTheOverlayShownMeanwhile) {
    loader->levelName = "Game";
    EXPECT_FALSE(overlay()->activeSelf());
    EXPECT_EQ(caption(), "Loading");
    button->onClick.Raise();
    // One frame after the press the load is still under way, the one moment at which the overlay
    // can be seen.
    runner.RunFrame();
    EXPECT_TRUE(world.scenes().isLoadingLevel());
    EXPECT_TRUE(overlay()->activeSelf());
    EXPECT_TRUE(LoadingScreen::Instance()->isShown);
    runner.RunFrame();  // the load finishes at the end of this frame
    // The load has ended by now; this further frame lets the screen notice and hide its overlay.
    runner.RunFrame();
    EXPECT_EQ(world.scenes().activeScene()->name(), "Game");
    EXPECT_FALSE(overlay()->activeSelf());
    EXPECT_FALSE(LoadingScreen::Instance()->IsRoutineRunning("LabelUpdate"));
}

TEST_F(SceneLoadingTest, ASecondPressWhileLoadingStartsNothingNew) {
    loader->levelName = "Game";
    button->onClick.Raise();
    button->onClick.Raise();
    runner.RunFrame();
    // The third press, this time made while the load is running; the two before it came within one
    // frame. Together they must build Game once.
    loader->OnPress();
    runner.RunFrames(3);
    EXPECT_EQ(gameBuilds, 1);
}

TEST_F(SceneLoadingTest, EmptyOrUnknownNameLoadsNothing) {
    engine::LogCapture log;
    // An empty name is refused silently: the single warning counted below belongs to "Nowhere".
    loader->OnPress();
    loader->levelName = "Nowhere";
    loader->OnPress();
    runner.RunFrames(3);
    EXPECT_EQ(world.scenes().activeScene()->name(), "Main");
    EXPECT_FALSE(overlay()->activeSelf());
    EXPECT_TRUE(log.Contains("Scene \"Nowhere\" is not registered; nothing loaded"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

TEST_F(SceneLoadingTest, CaptionGainsADotEachSecondUpToThreeThenStartsOver) {
    LoadingScreen* screen = LoadingScreen::Instance();
    // Loads here finish within a frame, so keep the per-frame rule from hiding the overlay.
    screen->SetEnabled(false);
    screen->Show();
    // Each step is 60 frames, one second. The fourth drops back to the bare caption and the fifth
    // begins again with one dot.
    const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading."};
    for (const char* text : expected) {
        runner.RunFrames(60);
        EXPECT_EQ(caption(), text);
    }
    screen->Hide();
    EXPECT_EQ(caption(), "Loading");
    EXPECT_EQ(screen->currentPoints, 0);
    // Two more seconds, in which a caption routine still running would have added dots.
    runner.RunFrames(120);
    EXPECT_EQ(caption(), "Loading");
}

TEST_F(SceneLoadingTest, ALoadFromAnotherSceneShowsNoOverlay) {
    world.scenes().LoadSceneNow("Game");
    ASSERT_NE(LoadingScreen::Instance(), nullptr);  // kept across the load
    // Game's builder has replaced the button, so this press loads Main from Game while the screen
    // kept from Main looks on.
    button->onClick.Raise();
    runner.RunFrame();
    EXPECT_TRUE(world.scenes().isLoadingLevel());
    EXPECT_FALSE(overlay()->activeSelf());
}

TEST_F(SceneLoadingTest, ASecondSurvivingScreenDestroysItself) {
    LoadingScreen* first = LoadingScreen::Instance();
    world.scenes().LoadSceneNow("Main");  // builds another screen
    runner.RunFrame();
    EXPECT_EQ(LoadingScreen::Instance(), first);
    size_t screens = 0;
    // Counts the roots by name, because Instance alone would not reveal a duplicate left in the
    // persistent scene. Each match adds 1 to the sum.
    const engine::Scene& kept = world.scenes().persistentScene();
    for (size_t i = 0; i < kept.rootCount(); ++i)
        screens += kept.root(i)->name() == "LoadingScreen";
    EXPECT_EQ(screens, 1u);
    EXPECT_EQ(world.Find("LoadingScreen"), &first->gameObject());
}

}  // namespace
