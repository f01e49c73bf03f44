// The game on screen, drawn by the program's renderer offscreen as the scene opens alone: playing
// at the second station of a level, the rainbow attack, the win, the loss with the second chance
// offered, and the skin shop, against the recorded pictures in references/ (SQUISH_BLESS=1
// records them). A picture that cannot be drawn fails with its reason.
#include <gtest/gtest.h>

#include "engine/core/instance.h"
#include "engine/render/texture2d.h"
#include "game/game_scenes.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_empty_disk.h"
#include "games/paint_pop/paint_pop_level_controller.h"
#include "games/paint_pop/paint_pop_shop.h"
#include "tests/support/headless_world.h"
#include "tests/support/image_compare.h"
#include "tests/support/offscreen_world.h"

namespace paint_pop::testing {
namespace {

using State = PaintPop_Controller_State;
constexpr const char* kReferences = "tests/games/paint_pop/references";

class PaintPopScreenshotTest : public ::testing::Test {
protected:
    // The scene alone at a stored level, drawn offscreen, until play starts.
    void Open(int level) {
        std::string why;
        world = test_support::OffscreenWorld(&why);
        ASSERT_NE(world, nullptr) << why;
        test_support::InstallUnattendedServices(*world);
        game::RegisterScenes(*world);
        if (level > 1) world->store().SetInt(PaintPop_Controller::kLevelKey, level);
        ASSERT_TRUE(world->scenes().LoadSceneNow(kPaintPopScene));
        test_support::RenderFrames(*world, 1);
        game = engine::Instance<PaintPop_Controller>::Get();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(RunUntil(State::S1_Game));
    }
    bool RunUntil(State state) {
        for (int f = 0; f < 600 && game->state != state; ++f) test_support::RenderFrames(*world, 1);
        return game->state == state;
    }
    void Hit(int count) {
        for (int i = 0; i < count; ++i) game->OnRaycast_Ok();
    }
    void ExpectMatches(int frames, const std::string& name) {
        const auto picture = test_support::RenderFrames(*world, frames);
        ASSERT_TRUE(picture) << name << ": no picture was read back";
        test_support::ExpectMatchesReference(*picture, kReferences, name);
    }

    std::unique_ptr<engine::World> world;
    PaintPop_Controller* game = nullptr;
};

TEST_F(PaintPopScreenshotTest, PlayingAtTheSecondStation) {
    Open(4);
    ASSERT_EQ(game->countDisksInLevel, 2);
    Hit(game->disk->maxIndex);
    ASSERT_TRUE(RunUntil(State::S1_Game));
    Hit(11);
    game->Shoot();
    ExpectMatches(4, "paint_pop_playing");
}

TEST_F(PaintPopScreenshotTest, TheRainbowAttack) {
    Open(1);
    Hit(6);
    for (int i = 0; i < game->maxNearValue; ++i) game->OnRaycast_Near();
    test_support::RenderFrames(*world, 2);
    game->BtnNearMiss();
    ExpectMatches(24, "paint_pop_rainbow");
}

TEST_F(PaintPopScreenshotTest, TheWin) {
    Open(1);
    Hit(game->disk->maxIndex);
    ASSERT_EQ(game->state, State::S3_GameOver);
    ExpectMatches(40, "paint_pop_won");
}

TEST_F(PaintPopScreenshotTest, TheLossWithTheSecondChanceOffered) {
    Open(1);
    Hit(14);
    // A block right in front of the slime, and a shot into it.
    PaintPop_EmptyDisk& station = *game->pp_levelController->emptydisks.front();
    for (auto& wall : station.walls) {
        wall.wallRotation->isRotate = false;
        wall.wallRotation->FullResetRotation();
    }
    auto& outer = station.walls.back();
    outer.wallParts[outer.wallParts.size() / 2]->SetActive(true);
    game->Shoot();
    ASSERT_TRUE(RunUntil(State::S3_GameOver));
    ExpectMatches(30, "paint_pop_lost");
}

TEST_F(PaintPopScreenshotTest, TheSkinShop) {
    Open(1);
    engine::Instance<PaintPop_Shop>::Get()->BtnOpenShop();
    ExpectMatches(6, "paint_pop_shop");
}

}  // namespace
}  // namespace paint_pop::testing
