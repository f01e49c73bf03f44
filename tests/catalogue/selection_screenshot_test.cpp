// The selection screen as the main scene shows it, drawn offscreen and compared with its recorded
// pictures (SQUISH_BLESS=1 records them): every page of both slime groups, the mini-games' list,
// a locked entry with the dialog its press opens, a lava and a decorated slime played, and a
// photo slime with its way to another photo.
#include <gtest/gtest.h>

#include "catalogue/optim_pref.h"
#include "catalogue/optim_select.h"
#include "catalogue/select_rirud.h"
#include "catalogue/zod_select.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/render/texture2d.h"
#include "game/game_scenes.h"
#include "platform/sdl/test_mode_ad_sdk.h"
#include "slime/zod_game.h"
#include "tests/support/headless_world.h"
#include "tests/support/offscreen_world.h"

namespace {

using catalogue::ZodSelect;

class SelectionScreenshots : public test_support::OffscreenTest {
protected:
    void SetUp() override {
        OffscreenTest::SetUp();
        if (HasFatalFailure()) return;
        references = "tests/catalogue/references";
        engine::World& world = *offscreen;
        engine::SettingsSystem::Install(world, test_support::ShippedSettings());
        platform::TestModeAdSdk::Install(world);
        game::RegisterScenes(world);
        ASSERT_TRUE(world.scenes().LoadSceneNow(game::kMainScene));
        test_support::RenderFrames(world, 3);
        select = ZodSelect::Instance();
        ASSERT_NE(select, nullptr);
    }
    catalogue::SelectRirud& Entry(int group, int tab, int index) {
        auto& page = dynamic_cast<catalogue::Optim_Select&>(
            *select->innerTabsSettings[size_t(group)].innerTab[size_t(tab)].optimSelectInfo);
        return *dynamic_cast<catalogue::OptimPref_Select&>(*page.sceneObjects[size_t(index)])
                    .selectRirud;
    }

    ZodSelect* select = nullptr;
};

TEST_F(SelectionScreenshots, EveryPageOfBothGroupsAndTheGamesList) {
    const struct {
        void (ZodSelect::*open)();
        int group;
        const char* name;
    } panels[] = {{&ZodSelect::ShowSelect_01, ZodSelect::kGroupMode1, "slimes"},
                  {&ZodSelect::ShowSelect_10, ZodSelect::kGroupMode10, "extras"}};
    for (const auto& panel : panels) {
        (select->*panel.open)();
        const auto& tabs = select->innerTabsSettings[size_t(panel.group)].innerTab;
        for (size_t t = 0; t < tabs.size(); ++t) {
            select->OpenTab(panel.group, int(t));
            ExpectFrameMatches(3, std::string("selection_") + panel.name + "_" + std::to_string(t) +
                                      "_" + tabs[t].name);
        }
    }
    select->OpenSelectContainer();
    ExpectFrameMatches(3, "selection_games");
}

TEST_F(SelectionScreenshots, ALockedEntryAndItsDialog) {
    select->ShowSelect_01();
    select->OpenTab(ZodSelect::kGroupMode1, 3);
    test_support::RenderFrames(*offscreen, 3);
    // Cosmic's second slime: 3000 coins, more than the start's 300.
    Entry(ZodSelect::kGroupMode1, 3, 1).OnPress();
    ExpectFrameMatches(3, "selection_locked_dialog");
}

TEST_F(SelectionScreenshots, ALavaAndADecoratedSlimeOnThePlayScreen) {
    ASSERT_TRUE(select->LoadGame(1, 500, 52, -1));
    slime::ZodGame::Instance()->timer_SpawnCoin = 1e9f;
    slime::ZodGame::Instance()->timer_SpawnCrystal = 1e9f;
    // On the way down from its brightest, so the lava shows through the glow.
    ExpectFrameMatches(100, "selection_lava_slime");
    ASSERT_TRUE(select->LoadGame(1, 200, 1, -12));
    ExpectFrameMatches(40, "selection_decorated_slime");
}

TEST_F(SelectionScreenshots, APhotoSlimeAndItsButtonForAnotherPhoto) {
    // A picture of two gradients, as a photo might be.
    auto picture = engine::Texture2D::Create(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) picture->SetPixel(x, y, {x / 64.0f, y / 64.0f, 0.6f, 1});
    }
    picture->Apply();
    select->ShowSelect_05();
    test_support::RenderFrames(*offscreen, 2);
    select->LoadGame_Mode5(picture, true);
    slime::ZodGame::Instance()->timer_SpawnCoin = 1e9f;
    slime::ZodGame::Instance()->timer_SpawnCrystal = 1e9f;
    ExpectFrameMatches(20, "selection_photo_slime");
}

}  // namespace
