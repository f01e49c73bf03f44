// Video buttons in the main scene while no rewarded video is ready: every one of them waits behind
// the loading indicator until a video is there; a press that comes anyway is answered by a short
// message in the player's language; and the helix second chance pressed then is not paid by a
// crystal video watched later with the game closed.
#include <gtest/gtest.h>

#include <string>

#include "core/ads_api.h"
#include "core/crystal_api.h"
#include "core/language_texts.h"
#include "core/rewarded_ads_checker.h"
#include "core/ui_kit_toast.h"
#include "economy/custom_currency_controller.h"
#include "economy/rewarded_video_controller.h"
#include "engine/platform/system_language.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_second_chance_tbi.h"
#include "tests/support/main_scene.h"

namespace {

// The provider asks again 3 s after a load that was not filled.
constexpr int kUntilTheRetryFills = 4 * 60;

class HelixVideoPress : public ::testing::Test {
protected:
    void SetUp() override {
        // The first rewarded video is not filled; the retry is.
        main.services.ads.QueueLoad(platform::AdLoadOutcome::Fill);    // interstitial
        main.services.ads.QueueLoad(platform::AdLoadOutcome::NoFill);  // rewarded
        ASSERT_TRUE(main.Open());
        main.runner.RunFrames(10);
        wallet = economy::RewardedVideoController::Instance();
        crystals = economy::CustomCurrencyController::Instance();
        helixGame = engine::Instance<helix::HelixGame>::Get();
        ASSERT_NE(wallet, nullptr);
        ASSERT_NE(crystals, nullptr);
        ASSERT_NE(helixGame, nullptr);
        ASSERT_FALSE(core::AdMobApi::Instance()->IsRewardedVideoAvailable());
    }
    void TearDown() override { engine::SystemLanguage::Force(std::nullopt); }

    // The toast showing now, if any.
    core::Toast* ShownToast() const {
        engine::Object* object = main.world.Find("Toast");
        return object ? object->GetComponent<core::Toast>() : nullptr;
    }
    glm::vec2 PixelOf(const engine::Object* object) const {
        const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
        const engine::Object* root = main.world.Find("UI Root");
        if (!widget || !root) return glm::vec2(-1);
        return root->GetComponent<engine::UIRoot>()->camera().UIToScreen(widget->uiRect().center());
    }

    test_support::MainScene main;
    economy::RewardedVideoController* wallet = nullptr;
    economy::CustomCurrencyController* crystals = nullptr;
    helix::HelixGame* helixGame = nullptr;
};

TEST_F(HelixVideoPress, EveryVideoButtonWaitsBehindTheLoadingIndicatorUntilAVideoIsReady) {
    struct Row {
        const char* what;
        engine::Object* window;
        const char* button;
    };
    const Row rows[] = {
        {"coin video offer", wallet->rewardDialogUI.get(), "Yes"},
        {"coin bonus offer", wallet->bonusDialogUI_Coin.get(), "Yes"},
        {"crystal bonus offer", wallet->bonusDialogUI_Crystal.get(), "Yes"},
        {"video lock", wallet->simpleLockDialogUI.get(), "Yes"},
        {"crystal video offer", crystals->rewardDialogUI.get(), "Yes"},
        {"helix second chance", helixGame->secondChanceWindow.get(), "Video"},
    };
    // The game's window shows over the open game only.
    ASSERT_TRUE(main.OpenGamesList());
    main.Tap(PixelOf(helixGame->btnGame.get()));
    ASSERT_TRUE(helixGame->isStarted());
    for (bool videoReady : {false, true}) {
        if (videoReady) main.runner.RunFrames(kUntilTheRetryFills);
        ASSERT_EQ(core::AdMobApi::Instance()->IsRewardedVideoAvailable(), videoReady);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (videoReady ? ", video ready" : ", none ready"));
            ASSERT_NE(row.window, nullptr);
            engine::Object* button = row.window->Find(row.button);
            engine::Object* loading = row.window->Find(std::string(row.button) + "Loading");
            if (!loading) loading = row.window->Find("VideoLoading");
            ASSERT_NE(button, nullptr);
            ASSERT_NE(loading, nullptr);
            row.window->SetActive(true);
            main.runner.RunFrame();
            EXPECT_EQ(button->activeSelf(), videoReady);
            EXPECT_EQ(loading->activeSelf(), !videoReady);
            row.window->SetActive(false);
        }
    }
}

TEST_F(HelixVideoPress, ASecondChancePressWithNoVideoReadyIsToldSoAndNeverPaidLater) {
    // The provider's next retries are not filled either, while the message is read.
    for (int retry = 0; retry < 3; ++retry) {
        main.services.ads.QueueLoad(platform::AdLoadOutcome::NoFill);
    }
    ASSERT_TRUE(main.OpenGamesList());
    main.Tap(PixelOf(helixGame->btnGame.get()));
    ASSERT_TRUE(helixGame->isStarted());
    helix::HelixSecondChanceTBI* secondChance = helixGame->helixSecondChanceTBI.get();
    ASSERT_NE(secondChance, nullptr);
    ASSERT_TRUE(secondChance->available);

    // The press in each language: a message shows at once and goes away by itself.
    core::LanguageTexts* texts = core::LanguageTexts::Instance();
    ASSERT_NE(texts, nullptr);
    const core::LanguageText* row = texts->GetTextByName("Video_NotReady");
    ASSERT_NE(row, nullptr);
    for (engine::Language language : {engine::Language::English, engine::Language::Russian}) {
        engine::SystemLanguage::Force(language);
        ASSERT_EQ(ShownToast(), nullptr);
        ASSERT_FALSE(core::AdMobApi::Instance()->IsRewardedVideoAvailable());
        secondChance->OnClick();
        main.runner.RunFrame();
        const core::Toast* toast = ShownToast();
        ASSERT_NE(toast, nullptr);
        const std::string& want =
            language == engine::Language::Russian ? row->russian : row->english;
        EXPECT_FALSE(want.empty());
        EXPECT_EQ(toast->label->text, want);
        main.runner.RunFrames(4 * 60);
        EXPECT_EQ(ShownToast(), nullptr) << "the message stays";
    }
    engine::SystemLanguage::Force(std::nullopt);

    // The game closed, a video comes in and the player watches the crystal offer's.
    helixGame->BtnClose();
    ASSERT_FALSE(helixGame->isStarted());
    for (int f = 0; f < 10 * 60 && !core::AdMobApi::Instance()->IsRewardedVideoAvailable(); ++f) {
        main.runner.RunFrame();
    }
    ASSERT_TRUE(core::AdMobApi::Instance()->IsRewardedVideoAvailable());
    const int crystalsBefore = core::CrystalApi::Instance()->GetCurrentValue();
    main.Tap(PixelOf(main.world.Find("CrystalVideoButton")));
    ASSERT_TRUE(crystals->rewardDialogUI->activeSelf());
    main.Tap(PixelOf(crystals->rewardDialogUI->Find("Yes")));
    main.services.ads.QueueShow(platform::AdShowOutcome::Completed);
    main.runner.RunFrames(5);

    EXPECT_GT(core::CrystalApi::Instance()->GetCurrentValue(), crystalsBefore);
    EXPECT_FALSE(helixGame->isStarted()) << "the second chance started the closed game";
    EXPECT_TRUE(secondChance->available) << "its cooldown was spent";
    EXPECT_EQ(ShownToast(), nullptr);
}

}  // namespace
