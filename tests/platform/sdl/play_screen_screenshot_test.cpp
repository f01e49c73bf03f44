// The play screen as the main scene shows it, drawn offscreen and compared with its recorded
// pictures (SQUISH_BLESS=1 records them): the slime with its decorations and first pickups, the
// bonus stars and the running bonuses, then each of its three panels, and back on the selection
// screen the achievements window its button opens.
#include <gtest/gtest.h>

#include <tuple>

#include "catalogue/zod_select.h"
#include "economy/achievements/achieve_manager.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/scene/data_folder.h"
#include "game/game_scenes.h"
#include "platform/sdl/test_mode_ad_sdk.h"
#include "slime/swimming_objects_controller.h"
#include "slime/zod_game.h"
#include "tests/support/headless_world.h"
#include "tests/support/offscreen_world.h"

namespace {

using test_support::RenderFrames;

class PlayScreenScreenshots : public test_support::OffscreenTest {};

TEST_F(PlayScreenScreenshots, SlimeWithPickupsStarsBonusesAndItsPanels) {
    engine::World& world = *offscreen;
    engine::SettingsSystem::Install(world, test_support::ShippedSettings());
    platform::TestModeAdSdk::Install(world);
    game::RegisterScenes(world);
    ASSERT_TRUE(world.scenes().LoadSceneNow(game::kMainScene));
    RenderFrames(world, 1);
    // The slime as the scene builds it, as if picked on the selection screen.
    catalogue::ZodSelect* select = catalogue::ZodSelect::Instance();
    ASSERT_NE(select, nullptr);
    select->LoadGame();
    RenderFrames(world, 4);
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
        RenderFrames(world, 1);
    }
    ExpectFrameMatches(40, "play_screen");

    game->OpenColorPanel();
    ExpectFrameMatches(2, "play_screen_colour");
    game->OpenSettings();
    ExpectFrameMatches(2, "play_screen_stiffness");
    game->OpenSounds();
    ExpectFrameMatches(2, "play_screen_sounds");
    game->CloseSounds();

    // Back on the selection screen, the achievements window from its button, over everything.
    select->BackToSelection();
    economy::AchieveManager* achievements = economy::AchieveManager::Instance();
    ASSERT_NE(achievements, nullptr);
    ASSERT_TRUE(achievements->isInit);
    const glm::vec2 button(150, 80);
    world.input().PointerDown(0, button);
    RenderFrames(world, 1);
    world.input().PointerUp(0, button);
    ExpectFrameMatches(2, "selection_achievements");
}

}  // namespace
