// Slime Hit opened from the main scene as the program builds it: its games-menu button loads the
// game over the play screen, which stays put away until the close control brings it back; the
// game leaves the play-time counter as it was; and from every end of an attempt the player comes
// back to a blob to throw or to a panel whose button works within ten seconds.
#include <gtest/gtest.h>

#include <optional>

#include "core/achievements_api.h"
#include "core/wallet_api.h"
#include "economy/achievements/time_counter.h"
#include "engine/core/instance.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_router.h"
#include "engine/ui/widget.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_level_generator.h"
#include "games/slime_hit/slime_hit_second_chance_tbi.h"
#include "slime/zod_game.h"
#include "tests/games/common/play_screen_under_game.h"
#include "tests/games/slime_hit/slime_hit_ring.h"
#include "tests/support/main_scene.h"

namespace slime_hit::testing {
namespace {

constexpr int kTenSeconds = 600;

glm::vec2 PixelOf(const engine::World& world, const engine::Object* object) {
    const auto* widget = object ? object->GetComponent<engine::Widget>() : nullptr;
    const engine::Object* root = world.Find("UI Root");
    if (!widget || !root) return glm::vec2(-1);
    return root->GetComponent<engine::UIRoot>()->camera().UIToScreen(widget->uiRect().center());
}

SlimeHit_Controller* OpenedGame() {
    SlimeHit_Controller* game = engine::Instance<SlimeHit_Controller>::Get();
    return game && game->isOpen() ? game : nullptr;
}

// ---- over the play screen ----------------------------------------------------------------------

class SlimeHitOverPlayScreen : public games_testing::PlayScreenUnderGame {
protected:
    // From the play screen: back to the selection screen, its games list, the game's button.
    void OpenGame() override {
        Tap(PixelOf(screen->screenUi.front()->Find("BtnBack")));
        ASSERT_TRUE(main.OpenGamesList());
        Tap(PixelOf(world.Find("SlimeHit_BtnGame")));
        ASSERT_TRUE(main.runner.RunUntil([] { return OpenedGame() != nullptr; }, 10));
        game = OpenedGame();
        // The fingers the play screen is tried with throw blobs too: what sticks is the game's.
        landedBefore = 0;
        main.runner.SetAfterFrame([this](uint64_t) {
            if (!game) return;
            const int landed = game->landedCount();
            if (landed > landedBefore) stuck += landed - landedBefore;
            landedBefore = landed;
        });
    }
    void CloseGame() override {
        ASSERT_NE(game, nullptr);
        Tap(PixelOf(world.Find("SlimeHitScreen")->Find("Close")));
        main.runner.RunFrame();
        main.runner.SetAfterFrame({});
        ASSERT_EQ(OpenedGame(), nullptr);
        EXPECT_EQ(world.scenes().GetSceneByName(kSlimeHitScene), nullptr) << "its scene stays";
    }
    int CoinsPaidByTheGame() const override { return stuck * moneyPerHit; }
    // Closing goes back to the list; the slime opens again from the selection screen.
    void BackToPlayScreen() override {
        ASSERT_TRUE(main.OpenPlayScreen());
        for (int f = 0; f < 5; ++f) Frame();
    }

    SlimeHit_Controller* game = nullptr;
    int landedBefore = 0;
    int stuck = 0;
    int moneyPerHit = 2;
};

TEST_F(SlimeHitOverPlayScreen, NothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack) {
    ExpectNothingOfThePlayScreenAnswersUnderTheGameAndAllOfItComesBack();
}

// ---- opening, closing and the ends of an attempt ------------------------------------------------

class SlimeHitInMainScene : public test_support::MainSceneTest {
protected:
    void SetUp() override {
        MainSceneTest::SetUp();
        runner.RunFrames(10);
        ASSERT_TRUE(scene.OpenGamesList());
        button = world.Find("SlimeHit_BtnGame");
        ASSERT_NE(button, nullptr);
    }

    void OpenGame() {
        Tap(PixelOf(world, button));
        ASSERT_TRUE(runner.RunUntil([] { return OpenedGame() != nullptr; }, 10));
        game = OpenedGame();
        generator = engine::Instance<SlimeHit_LevelGenerator>::Get();
        ASSERT_NE(generator, nullptr);
    }
    engine::Object* Screen() const { return world.Find("SlimeHitScreen"); }
    bool RunUntilThrowable(int frames = kTenSeconds) {
        return runner.RunUntil([this] { return OpenedGame() && Throwable(*game); }, frames);
    }
    // A tap in the middle of the screen, where nothing but the tap area is.
    void TapToThrow() { Tap({360, 400}); }
    void Land(bool onFree) {
        ASSERT_TRUE(RunUntilThrowable());
        const int piece = onFree ? FreePart(*generator) : OccupiedPart(*generator);
        ASSERT_GE(piece, 0);
        HoldWithPartAtBottom(*generator, piece);
        const int before = game->landedCount();
        TapToThrow();
        runner.RunUntil([&] { return game->landedCount() > before || game->isGameOver(); }, 60);
    }
    // A loss on the second of four blobs, which offers a second chance while the video is ready.
    void LoseWithTheOffer() {
        OpenGame();
        Land(true);
        Land(false);
        ASSERT_TRUE(game->isGameOver());
        ASSERT_TRUE(game->secondChanceWindow->activeSelf());
    }
    // The panel shows and what is under its button's pixel is that button.
    void ExpectWorkingButton(const engine::Object* window, const char* name) {
        ASSERT_TRUE(window && window->activeInHierarchy());
        const engine::Object* control = window->Find(name);
        ASSERT_NE(control, nullptr) << name;
        runner.RunFrame();
        engine::Object* hit = engine::UIRouter::Of(world).HitTest(PixelOf(world, control));
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit == control || hit->IsChildOf(control)) << hit->name();
        runner.RunFrame();
    }

    engine::Object* button = nullptr;
    SlimeHit_Controller* game = nullptr;
    SlimeHit_LevelGenerator* generator = nullptr;
};

TEST_F(SlimeHitInMainScene, TheButtonOpensTheGameOverTheMainSceneAndTheCloseControlBringsItBack) {
    slime::ZodGame* playScreen = slime::ZodGame::Instance();
    ASSERT_NE(playScreen, nullptr);
    engine::Camera* mainCamera = engine::Camera::main();
    ASSERT_NE(mainCamera, nullptr);
    auto* playTime = dynamic_cast<economy::TimeCounter*>(core::PlayTimeApi::Instance());
    ASSERT_NE(playTime, nullptr);
    const core::TimeCounterType counting = playTime->type;
    ASSERT_EQ(counting, core::TimeCounterType::None) << "nothing is played on the games list";

    OpenGame();
    EXPECT_TRUE(playScreen->IsSuspended());
    EXPECT_FALSE(mainCamera->gameObject().activeSelf());
    EXPECT_FALSE(button->activeSelf()) << "its own button shows over the game";
    EXPECT_EQ(playTime->type, counting) << "Slime Hit switched the play-time counter";
    ASSERT_TRUE(RunUntilThrowable(60));
    Land(true);
    EXPECT_EQ(game->landedCount(), 1);

    Tap(PixelOf(world, Screen()->Find("Close")));
    runner.RunFrame();
    EXPECT_EQ(OpenedGame(), nullptr);
    EXPECT_FALSE(playScreen->IsSuspended());
    EXPECT_TRUE(mainCamera->gameObject().activeSelf());
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(playTime->type, counting);

    // Again, and a second tap while it opens loads it once.
    const size_t scenes = world.scenes().sceneCount();
    Tap(PixelOf(world, button));
    Tap(PixelOf(world, button));
    ASSERT_TRUE(runner.RunUntil([] { return OpenedGame() != nullptr; }, 10));
    runner.RunFrames(5);
    EXPECT_EQ(world.scenes().sceneCount(), scenes + 1);
    game = OpenedGame();
    EXPECT_EQ(game->landedCount(), 0) << "a fresh attempt";
}

TEST_F(SlimeHitInMainScene, TheWinPanelLeadsToTheNextLevel) {
    OpenGame();
    for (int n = 0; n < 4 && !game->isGameOver(); ++n) Land(true);
    ASSERT_TRUE(game->gameOverWindowWin->activeSelf());
    EXPECT_EQ(world.store().GetInt(SlimeHit_Controller::kLevelKey), 2);
    ExpectWorkingButton(game->gameOverWindowWin.get(), "Continue");
    Tap(PixelOf(world, game->gameOverWindowWin->Find("Continue")));
    EXPECT_TRUE(RunUntilThrowable());
    EXPECT_EQ(game->currentLevel, 2);
    EXPECT_FALSE(game->gameOverWindowWin->activeSelf());
}

TEST_F(SlimeHitInMainScene, TheNextLevelAfterLevel3BringsAnInterstitialAndAfterLevel4None) {
    auto interstitials = [this] {
        size_t n = 0;
        for (const std::string& call : scene.services.ads.calls()) {
            n += call.starts_with("ShowInterstitial ");
        }
        return n;
    };
    for (int level : {3, 4}) {
        SCOPED_TRACE(level);
        world.store().SetInt(SlimeHit_Controller::kLevelKey, level);
        OpenGame();
        ASSERT_EQ(game->currentLevel, level);
        while (!game->isGameOver()) {
            Land(true);
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(game->gameOverWindowWin->activeSelf());
        const size_t before = interstitials();
        // The advert is watched to its end.
        if (level == 3) scene.services.ads.QueueShow(platform::AdShowOutcome::Completed);
        Tap(PixelOf(world, game->gameOverWindowWin->Find("Continue")));
        runner.RunFrames(3);
        EXPECT_EQ(interstitials(), before + (level == 3 ? 1 : 0));
        // Back from the advert, the next level plays.
        EXPECT_TRUE(RunUntilThrowable());
        Tap(PixelOf(world, Screen()->Find("Close")));
        runner.RunFrame();
        ASSERT_EQ(OpenedGame(), nullptr);
    }
}

TEST_F(SlimeHitInMainScene, ALossWithoutTheOfferStartsTheLevelAgain) {
    OpenGame();
    game->slimeHitSecondChanceTBI->available = false;
    game->slimeHitSecondChanceTBI->UpdateLastTime();
    Land(true);
    Land(false);
    ASSERT_TRUE(game->isGameOver());
    EXPECT_FALSE(game->secondChanceWindow->activeSelf());
    EXPECT_TRUE(RunUntilThrowable());
    EXPECT_EQ(game->landedCount(), 0);
}

TEST_F(SlimeHitInMainScene, EveryAnswerToTheOfferComesBackToABlobToThrow) {
    struct Case {
        const char* what;
        std::optional<platform::AdShowOutcome> video;  // none: "No, thanks"
        bool goesOn;                                   // the same attempt continues
    };
    const Case cases[] = {{"declined", std::nullopt, false},
                          {"watched", platform::AdShowOutcome::Completed, true},
                          {"closed early", platform::AdShowOutcome::ClosedEarly, false},
                          {"failed", platform::AdShowOutcome::DisplayFailed, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoseWithTheOffer();
        if (HasFatalFailure()) return;
        ExpectWorkingButton(game->secondChanceWindow.get(), c.video ? "Video" : "NoThanks");
        if (c.video) {
            scene.services.ads.QueueShow(*c.video);
            Tap(PixelOf(world, game->secondChanceWindow->Find("Video")));
        } else {
            Tap(PixelOf(world, game->secondChanceWindow->Find("NoThanks")));
        }
        ASSERT_TRUE(RunUntilThrowable()) << "no blob to throw within ten seconds";
        EXPECT_EQ(game->landedCount(), c.goesOn ? 1 : 0);
        EXPECT_EQ(game->curAttempt, c.goesOn ? 2 : 3);
        // The next case from a fresh game whose video has cooled down.
        Tap(PixelOf(world, Screen()->Find("Close")));
        runner.RunFrame();
        ASSERT_EQ(OpenedGame(), nullptr);
        world.store().DeleteKey("timebaseditem_705");
    }
}

TEST_F(SlimeHitInMainScene, ABlobThatNeverLandsEndsAtTheOfferOrANewBlob) {
    OpenGame();
    ASSERT_TRUE(RunUntilThrowable());
    generator->DestroyAllParts(true);
    TapToThrow();
    ASSERT_TRUE(runner.RunUntil([this] { return game->isGameOver(); }, kTenSeconds))
        << "the attempt stays open with its blob gone";
    ASSERT_TRUE(game->secondChanceWindow->activeSelf()) << "half the blobs are left: it is offered";
    ExpectWorkingButton(game->secondChanceWindow.get(), "Video");
}

}  // namespace
}  // namespace slime_hit::testing
