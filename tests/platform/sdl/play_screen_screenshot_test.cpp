// The play screen as the main scene shows it, drawn offscreen and compared with its recorded
// pictures (SQUISH_BLESS=1 records them): the slime with its decorations and first pickups, the
// bonus stars and the running bonuses, then each of its three panels and the achievements window
// its button opens.
#include <gtest/gtest.h>

#include <tuple>

#include "economy/achievements/achieve_manager.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/scene/data_folder.h"
#include "game/game_scenes.h"
#include "platform/sdl/test_mode_ad_sdk.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"
#include "tests/engine/platform/shipped_settings.h"
#include "tests/platform/sdl/image_compare.h"
#include "tests/platform/sdl/offscreen_gl.h"

namespace {

TEST(PlayScreenScreenshots, SlimeWithPickupsStarsBonusesAndItsPanels) {
    std::string why;
    const std::unique_ptr<engine::World> offscreen = testing_gl::OffscreenWorld(&why);
    ASSERT_NE(offscreen, nullptr) << why;
    engine::World& world = *offscreen;
    engine::SettingsSystem::Install(world, testing_settings::ShippedSettings());
    platform::TestModeAdSdk::Install(world);
    game::RegisterScenes(world);
    ASSERT_TRUE(world.scenes().LoadSceneNow(game::kMainScene));
    testing_gl::RenderFrames(world, 5);
    slime::ZodGame* game = slime::ZodGame::Instance();
    ASSERT_NE(game, nullptr);
    game->ActivateBonus(true);
    game->Activate_X2_Coin(true);
    // Decorations as a slime of the catalogue brings them: beads, stars and mini glitter.
    slime::SwimmingObjectsController* items = slime::SwimmingObjectsController::Instance();
    for (const auto& [number, flat, count] : {std::tuple{0, false, 4}, std::tuple{4, false, 3},
                                              std::tuple{2, true, 6}, std::tuple{-15, true, 12}}) {
        items->SetItem(number, flat);
        items->CreateObjects(count);
        testing_gl::RenderFrames(world, 1);
    }
    testing_gl::ExpectMatchesReference(*testing_gl::RenderFrames(world, 40), "play_screen");

    game->OpenColorPanel();
    testing_gl::ExpectMatchesReference(*testing_gl::RenderFrames(world, 2), "play_screen_colour");
    game->OpenSettings();
    testing_gl::ExpectMatchesReference(*testing_gl::RenderFrames(world, 2),
                                       "play_screen_stiffness");
    game->OpenSounds();
    testing_gl::ExpectMatchesReference(*testing_gl::RenderFrames(world, 2), "play_screen_sounds");
    game->CloseSounds();

    // The achievements window from its button, over the whole screen.
    economy::AchieveManager* achievements = economy::AchieveManager::Instance();
    ASSERT_NE(achievements, nullptr);
    ASSERT_TRUE(achievements->isInit);
    const glm::vec2 button(147, 140);
    world.input().PointerDown(0, button);
    testing_gl::RenderFrames(world, 1);
    world.input().PointerUp(0, button);
    testing_gl::ExpectMatchesReference(*testing_gl::RenderFrames(world, 2),
                                       "play_screen_achievements");
}

}  // namespace
