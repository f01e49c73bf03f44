// The scenes the program can open by name, and each mini-game's scene opened alone as
// `squishbox --scene NAME` opens it: it brings the wallet its video buttons pay through.
#include "game/game_scenes.h"

#include <gtest/gtest.h>

#include "core/crystal_api.h"
#include "core/wallet_api.h"
#include "engine/core/log.h"
#include "tests/support/main_scene.h"

namespace {

// The names the tools, the README and a player's command line use.
constexpr const char* kSceneNames[] = {"Helix",      "RadazEzuv",  "SR",        "PaintPop",
                                       "SlimeHit",   "Amaze",      "HG",        "Painter",
                                       "MixingGame", "PhotoBooth", "CrossPromo"};

TEST(GameScenes, EverySceneIsRegisteredUnderItsName) {
    test_support::MainScene scene;
    EXPECT_TRUE(scene.world.scenes().IsRegistered(game::kMainScene));
    for (const char* name : kSceneNames) {
        EXPECT_TRUE(scene.world.scenes().IsRegistered(name)) << name;
    }
    EXPECT_FALSE(scene.world.scenes().IsRegistered("Maze")) << "the maze's scene is \"Amaze\"";
}

TEST(GameScenes, AMiniGameOpenedAloneFindsItsWalletAndSaysNothingIsMissing) {
    for (const char* name : {"Helix", "RadazEzuv", "SR", "PaintPop", "SlimeHit", "Amaze", "HG"}) {
        SCOPED_TRACE(name);
        test_support::MainScene scene;
        engine::LogCapture log;
        ASSERT_NE(scene.world.scenes().LoadSceneNow(name), nullptr);
        scene.runner.RunFrames(120);
        EXPECT_NE(core::WalletApi::Instance(), nullptr);
        EXPECT_NE(core::CrystalApi::Instance(), nullptr);
        EXPECT_FALSE(log.ContainsPart("not found")) << "a piece the scene needs is missing";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    }
}

}  // namespace
