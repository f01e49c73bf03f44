// The bonus panel and the extras on screen, drawn offscreen in the main scene and compared with
// their recorded pictures (SQUISH_BLESS=1 records them): the calendar open and claimed, the
// offline dialog, the wheel mid-spin, the promo notice, the rate window; and the own promotion's
// banner and video frame.
#include <gtest/gtest.h>

#include "ads/custom_video_ads_controller.h"
#include "catalogue/zod_select.h"
#include "economy/daily_rewards/daily_rewards_controller.h"
#include "economy/prize_wheel/custom_time_based_item.h"
#include "economy/prize_wheel/roulette.h"
#include "economy/promo_codes/promo_code_controller.h"
#include "economy/rate/rate_dialog.h"
#include "engine/core/world.h"
#include "engine/platform/settings.h"
#include "engine/platform/web_get.h"
#include "engine/ui/text_input.h"
#include "game/game_scenes.h"
#include "platform/headless/scripted_ad_sdk.h"
#include "tests/support/headless_world.h"
#include "tests/support/loopback_server.h"
#include "tests/support/offscreen_world.h"

namespace {

using test_support::RenderFrames;

class BonusScreens : public test_support::OffscreenTest {
protected:
    // The main scene on the play screen, dated by the server on this machine.
    void OpenMainScene(const std::string& timeServer) {
        engine::World& world = *offscreen;
        engine::Settings settings = test_support::ShippedSettings();
        settings.timeServer = timeServer;
        engine::SettingsSystem::Install(world, settings);
        platform::ScriptedAdSdk::Install(world);
        // Every reply in the frame of its request, so the pictures repeat.
        engine::WebGet::Of(world).SetRepeatable(true);
        game::RegisterScenes(world);
        ASSERT_TRUE(world.scenes().LoadSceneNow(game::kMainScene));
        RenderFrames(world, 2);
        ASSERT_NE(catalogue::ZodSelect::Instance(), nullptr);
        catalogue::ZodSelect::Instance()->LoadGame();
        RenderFrames(world, 20);
    }
    engine::Object* Panel() { return offscreen->Find("UI Root")->Find("BonusPanel"); }

    test_support::LoopbackServer server;
};

TEST_F(BonusScreens, TheCalendarOpenAndClaimedAndTheWheelMidSpin) {
    server.SetDate("Sat, 02 Jan 2027 09:00:00 GMT");
    OpenMainScene(server.Url());
    Panel()->SetActive(true);
    auto* calendar = economy::DailyRewardsController::Instance();
    calendar->OpenRewardsWindow();
    ExpectFrameMatches(30, "bonus_calendar_open");
    calendar->ClaimReward();
    ExpectFrameMatches(90, "bonus_calendar_claimed");
    calendar->CloseRewardsWindow();
    auto* wheel = economy::Roulette::Instance();
    ASSERT_NE(wheel, nullptr);
    wheel->theButton->gameObject().GetComponent<economy::CustomTimeBasedItem>()->OnClick();
    ExpectFrameMatches(60, "bonus_wheel_mid_spin");
}

TEST_F(BonusScreens, TheOfflineDialogThePromoNoticeAndTheRateWindow) {
    OpenMainScene("http://127.0.0.1:" + std::to_string(test_support::LoopbackServer::ClosedPort()) +
                  "/");
    Panel()->SetActive(true);
    RenderFrames(*offscreen, 2);
    auto* calendar = economy::DailyRewardsController::Instance();
    calendar->ClaimReward();
    ExpectFrameMatches(10, "bonus_offline_dialog");
    calendar->CloseRewardsWindow();

    auto* promo = offscreen->Find("UI Root")
                      ->Find("PromoCodes")
                      ->GetComponent<economy::PromoCodes::PromoCodeController>();
    promo->OpenPromoWindow();
    promo->userInputScript->SetValue("SQUISH2018");
    promo->CheckPromoCode();
    ExpectFrameMatches(10, "bonus_promo_notice");
    promo->ClosePromoWindow();
    Panel()->SetActive(false);

    economy::RateDialog::Instance()->ShowDialog();
    ExpectFrameMatches(10, "bonus_rate_window");
}

TEST_F(BonusScreens, ThePromotionsBannerAndVideoFrame) {
    engine::World& world = *offscreen;
    engine::SettingsSystem::Install(world, test_support::ShippedSettings());
    game::RegisterScenes(world);
    ASSERT_TRUE(world.scenes().LoadSceneNow("CrossPromoBanner"));
    ExpectFrameMatches(18, "promotion_banner");
    auto* ad = CVAC::CustomVideoAdsController::Instance();
    ASSERT_NE(ad, nullptr);
    ad->CloseAd();
    ad->SetLocalVideo();
    ad->canShowAd = true;
    ad->ShowAd();
    // Half a second into the clip: frame 12, the marker a quarter of its way across.
    ExpectFrameMatches(30, "promotion_video_frame");
}

}  // namespace
