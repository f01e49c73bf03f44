#pragma once
// The main scene as the program opens it with no window: its services, every scene of the game
// registered, at 1/60 s a frame, driven by fingers on the pixels of the 720 x 1280 screen.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/headless_world.h"

namespace test_support {

class MainScene {
public:
    // `config` gives the save (`SavedAt`) and the seed; an in-memory store by default.
    explicit MainScene(engine::WorldConfig config = {});
    MainScene(const MainScene&) = delete;
    MainScene& operator=(const MainScene&) = delete;

    // Loads the scene of build index 0; fails, saying so, when it is not there.
    ::testing::AssertionResult Open();
    // After Open: one frame on the selection screen, then the play screen opens on the slime as
    // the scene built it, as for a player who has picked one.
    ::testing::AssertionResult OpenPlayScreen();
    // The selection screen's list of mini-games, as after a tap on its tab.
    ::testing::AssertionResult OpenGamesList();

    // A finger down on one frame and up on the next, then two frames for what the tap opens.
    void Tap(glm::vec2 pixel);

    engine::World world;
    UnattendedServices services;
    // Lines of an input script that the input does not take ("wait-ad") go to the ad SDK.
    platform::HeadlessRunner runner;
};

// A test on the main scene, opened before the test begins.
class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(scene.Open()); }
    void Tap(glm::vec2 pixel) { scene.Tap(pixel); }

    MainScene scene;
    engine::World& world = scene.world;
    platform::HeadlessRunner& runner = scene.runner;
};

}  // namespace test_support
