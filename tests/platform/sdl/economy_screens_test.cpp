// The economy on screen, drawn offscreen and compared with its recorded pictures
// (SQUISH_BLESS=1 records them): the video reward dialog over the top bar, then the test ad the
// dialog starts.
#include <gtest/gtest.h>

#include "ads/ads_objects.h"
#include "assets/generators/pictures.h"
#include "core/game_clock.h"
#include "core/language_texts.h"
#include "core/time_based_item.h"
#include "economy/rewarded_video_controller.h"
#include "economy/ui/economy_ui.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/ui/ui_root.h"
#include "platform/sdl/test_mode_ad_sdk.h"
#include "tests/support/headless_world.h"
#include "tests/support/offscreen_world.h"

namespace {

using test_support::RenderFrames;

class EconomyScreens : public test_support::OffscreenTest {
protected:
    void OpenEconomy() {
        engine::World& world = *offscreen;
        assets::RegisterGeneratedPictures(world.resources());
        engine::SettingsSystem::Install(world, test_support::ShippedSettings());
        platform::TestModeAdSdk::Install(world);
        world.scenes().Register("Economy", 0, [](engine::World& w, engine::Scene&) {
            engine::Object* ui = w.CreateObject("UI Root");
            ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
            ads::BuildAds(w);
            core::BuildLanguageTexts(w);
            economy::BuildEconomyUi(w, *ui);
        });
        ASSERT_TRUE(world.scenes().LoadSceneNow("Economy"));
    }
};

TEST_F(EconomyScreens, VideoRewardDialogAndTheTestAdItStarts) {
    engine::World& world = *offscreen;
    OpenEconomy();
    auto& sdk = *static_cast<platform::TestModeAdSdk*>(engine::AdSdkHost::Find(world));
    RenderFrames(world, 90);  // the SDK starts and fills its first ads
    ASSERT_TRUE(sdk.IsRewardedAdReady(test_support::ShippedSettings().adUnits.rewarded));

    auto* button = world.Find("CoinVideoButton")->GetComponent<core::TimeBasedItem>();
    button->ShowUserDialog();
    ExpectFrameMatches(30, "economy_video_reward_dialog");

    economy::RewardedVideoController::Instance()->RewardDialogYesInspector();
    ASSERT_TRUE(sdk.IsShowingFullScreenAd());
    // Two seconds into the countdown.
    ExpectFrameMatches(120, "economy_test_ad_rewarded");
}

// The coin button used twenty minutes ago: its time left on it, and under it the bar with two
// thirds of the hour's wait still to run; the crystal button, ready, has no bar.
TEST_F(EconomyScreens, ACoolingDownButton) {
    engine::World& world = *offscreen;
    engine::StoredDate now = engine::StoredDate::FromLocal(2026, 12, 31, 12, 0, 0);
    const core::ScopedClock clock([&now] { return now; });
    OpenEconomy();
    RenderFrames(world, 2);
    auto* button = world.Find("CoinVideoButton")->GetComponent<core::TimeBasedItem>();
    button->UpdateLastTime();
    button->available = false;
    now = now.AddSeconds(20 * 60);
    ExpectFrameMatches(3, "economy_cooling_down");
}

}  // namespace
