// The own promotion: when it may show, what it freezes and gives back, its banner animation on
// real time, its content switches and its errors.
#include <gtest/gtest.h>

#include "ads/cross_promo_ui.h"
#include "ads/custom_video_ads_controller.h"
#include "assets/generators/pictures.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/ui/ui_root.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"
#include "tests/support/loopback_server.h"
#include "tests/support/main_scene.h"

namespace {

using CVAC::CustomVideoAdsController;
using CVAC::CVAC_ContentType;
using CVAC::CVAC_ShowType;

// One start of the game on the save with only the promotion in it.
struct PromotionRun {
    // Settings, with the store link, are installed before the promotion is built, since an empty
    // link has to reach it and block it. The last step runs one frame so that the components have
    // started when a test gets the run. With frameSeconds at 1.0 a test can count seconds in
    // frames.
    PromotionRun(const std::filesystem::path& save, CVAC_ShowType type,
                 CVAC_ContentType content = CVAC_ContentType::AnimatedBanner,
                 std::string link = "https://play.example/store/apps/details?id=a.b",
                 double frameSeconds = 1.0 / 60.0)
        : world(test_support::SavedAt(save)), runner(world, frameSeconds) {
        test_support::InstallSilentMixer(world);
        assets::RegisterGeneratedPictures(world.resources());
        engine::Settings settings;
        settings.crossPromoLink = std::move(link);
        engine::SettingsSystem::Install(world, settings);
        engine::Object* ui = world.CreateObject("UI");
        ui->AddComponent<engine::UIRoot>()->manualHeight = 1280;
        ad = ads::BuildCrossPromotion(world, *ui, {.content = content, .showType = type});
        // Cleared before the first frame, so that the first show is the one the test asks for and
        // its pause starts there.
        ad->showOnStart = false;
        runner.RunFrame();
    }
    bool Shown() const { return ad->adContainer->activeSelf(); }
    float Volume() { return world.GetSystem<engine::AudioSystem>()->listener().volume(); }

    // Members are built in this order and destroyed in reverse: the runner takes the world, so the
    // world has to come first. The promotion belongs to the world, and the pointer is valid only
    // as long as the run.
    engine::World world;
    platform::HeadlessRunner runner;
    CustomVideoAdsController* ad = nullptr;
};

// Each test gets its own folder. Two runs on the same path stand for a restart of the game on one
// save.
class CrossPromoTest : public ::testing::Test {
protected:
    // The flag is static, so it outlives the world of a run. Clearing it on both sides keeps a
    // value from passing between tests in either direction.
    void SetUp() override { CustomVideoAdsController::qq = false; }
    void TearDown() override { CustomVideoAdsController::qq = false; }

    test_support::TempFolder folder;
    std::filesystem::path save = folder / "progress.db";
};

TEST_F(CrossPromoTest, TheGameStandsStillAndSilentUnderItAndComesBackAsItWas) {
    PromotionRun run(save, CVAC_ShowType::EveryTime);
    run.world.time().timeScale = 0.3f;
    run.world.GetSystem<engine::AudioSystem>()->listener().SetVolume(0);
    run.ad->ShowAd();
    ASSERT_TRUE(run.Shown());
    EXPECT_EQ(run.world.time().timeScale, 0);
    // The volume changes while the promotion is on, to tell one save from two. If the refused
    // second show saved again, closing would give back time scale 0 and volume 0.4 instead of 0.3
    // and 0.
    run.world.GetSystem<engine::AudioSystem>()->listener().SetVolume(0.4f);
    run.ad->ShowAd();  // a second show while on: refused, nothing saved again
    run.ad->CloseAd();
    EXPECT_FALSE(run.Shown());
    EXPECT_FLOAT_EQ(run.world.time().timeScale, 0.3f);
    EXPECT_FLOAT_EQ(run.Volume(), 0);
}

TEST_F(CrossPromoTest, EachShowTypeAllowsTheNextShowAsItSays) {
    {
        PromotionRun run(save, CVAC_ShowType::OnceAtAll);
        run.ad->ShowAd();
        run.ad->CloseAd();
        // Lifts the pause between shows by hand, so that the refusal below can come only from the
        // show type.
        run.ad->canShowAd = true;
        run.ad->ShowAd();
        EXPECT_FALSE(run.Shown());
        EXPECT_EQ(run.world.store().GetInt("CVAC_AdShown"), 1);
    }
    {
        // The first run has ended with its block, so this one knows of the earlier show only what
        // outlived it.
        PromotionRun again(save, CVAC_ShowType::OnceAtAll);
        again.ad->ShowAd();
        EXPECT_FALSE(again.Shown()) << "never again, also after a restart";
    }
    // A save of its own, so that the show recorded by the OnceAtAll runs above cannot decide this
    // case.
    PromotionRun launch(folder / "launch.db", CVAC_ShowType::OncePerLaunch);
    launch.ad->ShowAd();
    launch.ad->CloseAd();
    launch.ad->canShowAd = true;
    launch.ad->ShowAd();
    EXPECT_FALSE(launch.Shown());
    CustomVideoAdsController::qq = false;  // the next launch
    PromotionRun next(folder / "launch.db", CVAC_ShowType::OncePerLaunch);
    next.ad->ShowAd();
    EXPECT_TRUE(next.Shown());

    PromotionRun none(folder / "none.db", CVAC_ShowType::None);
    none.ad->ShowAd();
    EXPECT_FALSE(none.Shown());
}

TEST_F(CrossPromoTest, EveryTimeWaitsItsPauseInRealTimeEvenWhileTheGameStandsStill) {
    // With frames of one second, 10 frames shown and 290 closed make the 300 s. The time scale is
    // 0 throughout, so a pause counted in game time would never end. Neither closing at 10 s nor
    // the refused show after it starts the count again.
    PromotionRun run(save, CVAC_ShowType::EveryTime, CVAC_ContentType::AnimatedBanner,
                     "https://play.example/x", 1.0);
    run.ad->ShowAd();
    run.runner.RunFrames(10);
    run.ad->CloseAd();
    run.world.time().timeScale = 0;
    run.ad->ShowAd();
    EXPECT_FALSE(run.Shown());
    run.runner.RunFrames(290);
    run.ad->ShowAd();
    EXPECT_TRUE(run.Shown()) << "300 s after the first show started";
}

TEST_F(CrossPromoTest, ABrokenPromotionStaysBlockedAfterThePauseRunsOut) {
    // The capture has to exist before the run, because the missing link is reported while the run
    // is being built.
    engine::LogCapture log;
    PromotionRun run(save, CVAC_ShowType::EveryTime, CVAC_ContentType::AnimatedBanner, "", 1.0);
    EXPECT_TRUE(log.Contains("LinkButtonURL not set in Inspector!!!"));
    run.runner.RunFrames(301);
    // The pause and the block are separate: after 301 s canShowAd is true again, yet the show is
    // refused. The time scale of 1 below shows that a refused show freezes nothing.
    EXPECT_TRUE(run.ad->canShowAd);
    run.ad->ShowAd();
    EXPECT_FALSE(run.Shown());
    EXPECT_EQ(run.world.time().timeScale, 1);
}

TEST_F(CrossPromoTest, TheBannerAnimatesOnRealTimeAndSwitchesReuseOneAnimation) {
    PromotionRun run(save, CVAC_ShowType::EveryTime);
    ASSERT_EQ(run.ad->bannerSprites.size(), 24u);
    run.ad->ShowAd();
    ASSERT_EQ(run.world.time().timeScale, 0);
    auto* animation = run.ad->bannerTexture->gameObject().GetComponent<CVAC::SpriteAnimation>();
    ASSERT_NE(animation, nullptr);
    // Thirty frames of 1/60 s are half a second, which at 24 pictures a second is picture 12. The
    // check accepts 11 to leave room for the start. The 24 pictures do not wrap round in that
    // time, so the index can be compared directly.
    run.runner.RunFrames(30);
    EXPECT_GE(animation->currentFrame, 11) << "24 frames a second on real time";
    EXPECT_EQ(run.ad->bannerTexture->texture, run.ad->bannerSprites[animation->currentFrame]);
    run.ad->CloseAd();

    run.ad->SetLocalVideo();
    EXPECT_TRUE(run.ad->videoSurface->gameObject().activeSelf());
    EXPECT_FALSE(run.ad->bannerTexture->gameObject().activeSelf());
    EXPECT_TRUE(run.ad->videoPlayer->enabled());
    // The pause from the show above is still running, so it is lifted by hand to get the video on
    // screen.
    run.ad->canShowAd = true;
    run.ad->ShowAd();
    EXPECT_TRUE(run.ad->videoPlayer->isPlaying());
    run.ad->SetStaticBanner();
    EXPECT_FALSE(run.ad->videoPlayer->isPlaying()) << "a banner stops the video";
    EXPECT_TRUE(run.ad->bannerTexture->gameObject().activeSelf());
    // The banner object already carries an animation from the first show. Switching back has to
    // find that one, as a second would write to the same texture.
    run.ad->SetAnimatedBanner();
    EXPECT_EQ(run.ad->bannerTexture->gameObject().GetComponents<CVAC::SpriteAnimation>().size(),
              1u);
}

TEST_F(CrossPromoTest, AVideoAddressThatIsNotHttpsIsRefusedWithoutARequest) {
    test_support::LoopbackServer server;
    engine::LogCapture log;
    PromotionRun run(save, CVAC_ShowType::EveryTime);
    // The local server speaks plain http. Its request count of 0 after three frames shows that the
    // address is refused before anything is sent.
    run.ad->videoUrl = server.Url("clip.avi");
    run.ad->SetUrlVideo();
    run.runner.RunFrames(3);
    EXPECT_EQ(server.requests(), 0);
    EXPECT_FALSE(run.ad->contentValid());
    EXPECT_TRUE(log.ContainsPart("is not an https address"));
    // With the pause lifted, only the invalid content is left to refuse the show.
    run.ad->canShowAd = true;
    run.ad->ShowAd();
    EXPECT_FALSE(run.Shown());

    // An empty address is reported with its own message, apart from the one for a wrong scheme.
    // The switch to the banner afterwards shows that validity is judged anew for each content and
    // a failed video does not stick.
    run.ad->videoUrl.clear();
    run.ad->SetUrlVideo();
    EXPECT_TRUE(log.Contains("VideoURL not set in Inspector!!!"));
    run.ad->SetAnimatedBanner();
    EXPECT_TRUE(run.ad->contentValid()) << "a banner of its own frames shows again";
}

// The animation is used without a promotion and is never given pictures. Its frames must pass
// without indexing the empty list, leaving the widget's texture null and the component enabled.
TEST_F(CrossPromoTest, AnAnimationWithNoFramesShowsNothing) {
    engine::World world;
    platform::HeadlessRunner runner(world);
    auto* widget = world.CreateObject("W")->AddComponent<engine::TextureWidget>();
    auto* animation = widget->gameObject().AddComponent<CVAC::SpriteAnimation>();
    animation->SetRendererType(CVAC::CVAC_RendererType::WidgetTexture);
    runner.RunFrames(10);
    EXPECT_EQ(widget->texture, nullptr);
    EXPECT_TRUE(animation->enabled());
}

TEST(CrossPromoInTheMainScene, ItWaitsToBeAskedByDefault) {
    test_support::MainScene scene;
    ASSERT_TRUE(scene.Open());
    scene.runner.RunFrames(3);
    CustomVideoAdsController* ad = CustomVideoAdsController::Instance();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->showType, CVAC_ShowType::Manual);
    EXPECT_FALSE(ad->adContainer->activeSelf());
    EXPECT_EQ(scene.world.time().timeScale, 1);
    // Valid content shows that it is the Manual type, and not a broken promotion, that keeps the
    // screen closed.
    EXPECT_TRUE(ad->contentValid());
}

}  // namespace
