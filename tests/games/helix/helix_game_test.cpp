// The controller's rules as the player meets them: coins per ring, the lose and win windows, the
// stored level, the second-chance offer, the adverts between levels, and a clean reopening.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/math/euler.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/tweens.h"
#include "games/helix/helix_camera.h"
#include "games/helix/helix_part.h"
#include "games/helix/helix_rules.h"
#include "games/helix/helix_second_chance_tbi.h"
#include "tests/ads/ads_fixture.h"
#include "tests/games/helix/helix_fixture.h"

namespace helix::testing {
namespace {

using HelixGameTest = HelixFixture;

// These tests drive the controller directly through its public methods and then read what the
// player would see or keep: windows, labels, the stored level and the counting wallet. Open builds
// a fresh world, so rows of a table that call it start with nothing left from the row before. Most
// steps take effect within the call; frames are run only where something waits for them, such as
// new rings, the countdown or the ads. The ads tests add a scripted SDK to the same fixture and
// count the interstitials it was asked to show.
TEST_F(HelixGameTest, EveryRingPassedPaysTheLevelsCoinsAndFloatsItsLabel) {
    // The rows fit 6 + level / 5 in whole numbers: level 4 adds 0 and pays 6, level 10 adds 2 and
    // pays 8, level 100 adds 20 and pays 26.
    const struct {
        int level;
        int coins;
    } table[] = {{1, 6}, {4, 6}, {10, 8}, {100, 26}};
    for (const auto& row : table) {
        Open(row.level);
        SCOPED_TRACE("level " + std::to_string(row.level));
        Ring(0).ThrowBlock(false);
        Ring(1).ThrowBlock(false);
        Ring(1).ThrowBlock(false);  // a ring pays once
        EXPECT_EQ(wallet->coins, 2 * row.coins);
        EXPECT_EQ(wallet->paid.size(), 2u);
        EXPECT_EQ(game->blocksWasPassed(), 2);
        // Two labels after three throws: the repeated throw of ring 1 must not float one either.
        ASSERT_EQ(game->rewardsParent->childCount(), 2u);
        EXPECT_EQ(game->rewardsParent->child(0)->GetComponent<engine::Label>()->text,
                  "+ " + std::to_string(row.coins));
        // One more ring is built for each ring passed, at the end of the frame.
        runner->RunFrame();
        // Five rings stand when the game opens, and two passed rings add two: 5 + 2 = 7.
        EXPECT_EQ(game->howManyBlockWasCreated, 7);
        // The bottom ring is landed on and not passed, so the bar is full at maxBlockInTower - 1.
        // On level 1 that is 14, and two rings fill 2 / 14 of it.
        EXPECT_NEAR(game->progressBar->fillAmount(),
                    2.0f / static_cast<float>(game->maxBlockInTower - 1), 1e-6f);
    }
}

TEST_F(HelixGameTest, TheLoseWindowTellsHowMuchOfTheTowerWasPassed) {
    // The share is taken of the rings that can be passed, without the bottom one: 7 of 14 on level
    // 1 is 50%, and 5 of 15 on level 2 is 33.3, shown as 33%.
    const struct {
        int level;
        int passed;
        const char* text;
    } table[] = {{1, 7, "50% Completed"},
                 {1, 0, "0% Completed"},
                 {2, 5, "33% Completed"},
                 {10, 19, "100% Completed"}};
    for (const auto& row : table) {
        Open(row.level);
        game->SetBlocksWasPassed(row.passed);
        game->GameOver(false);
        EXPECT_FALSE(game->isStarted());
        EXPECT_TRUE(game->gameOverWindowLose->activeSelf());
        EXPECT_FALSE(game->gameOverWindowWin->activeSelf());
        EXPECT_EQ(game->percentLabel->text, row.text);
        EXPECT_EQ(world->store().GetInt(HelixGame::kLevelKey, 1), row.level)
            << "a loss keeps the level";
    }
}

TEST_F(HelixGameTest, AWinStoresTheNextLevelPaysACrystalAndSaysWhichLevelWasPassed) {
    Open(4);
    game->GameOver(true);
    EXPECT_TRUE(game->gameOverWindowWin->activeSelf());
    EXPECT_EQ(game->winLabel->text, "Level  4  Passed");
    // The next level is stored by GameOver itself, before the win window is left, while the label
    // still names the level just passed.
    EXPECT_EQ(world->store().GetInt(HelixGame::kLevelKey), 5);
    EXPECT_EQ(crystals->crystals, 1);
    EXPECT_EQ(game->spriteNextLevel->color, game->spriteCurLevel->color);

    game->ResetGameAfterWin();
    EXPECT_EQ(game->currentLevel, 5);
    EXPECT_EQ(game->labelCurLevel->text, "5");
    EXPECT_EQ(game->labelNextLevel->text, "6");
    EXPECT_FALSE(game->gameOverWindowWin->activeSelf());
    EXPECT_NE(game->spriteNextLevel->color, game->spriteCurLevel->color)
        << "the badge colour comes back";
}

TEST_F(HelixGameTest, AStoredLevelOutsideTheGameIsPlayedAsTheNearestOne) {
    const struct {
        int stored;
        int played;
    } table[] = {{-3, 1}, {0, 1}, {2000000000, kMaxLevel}};
    for (const auto& row : table) {
        engine::LogCapture log;
        // The world is built by hand because Open takes 0 to mean that nothing is stored and would
        // not write it.
        engine::WorldConfig config;
        world = std::make_unique<engine::World>(std::move(config));
        world->store().SetInt(HelixGame::kLevelKey, row.stored);
        RegisterHelix(*world, engine::DataFolder());
        world->scenes().LoadSceneNow(kHelixScene);
        platform::HeadlessRunner(*world).RunFrame();
        HelixGame* opened = engine::Instance<HelixGame>::Get();
        EXPECT_EQ(opened->currentLevel, row.played);
        // The tower's height must follow the corrected level, not the stored number.
        EXPECT_EQ(opened->maxBlockInTower, CalculateMaxBlockInTower(row.played));
        EXPECT_TRUE(
            log.ContainsPart("HelixGame_CurrentLevel: stored level " + std::to_string(row.stored)));
    }
}

TEST_F(HelixGameTest, TheSecondChanceIsOfferedOnceFromLevelThreeAfterSixRings) {
    // The first four rows each break or just meet one condition: levels 1 and 2 are too low, 5
    // rings are too few, 6 are enough. The fifth meets both but the button is not available.
    const struct {
        int level;
        int passed;
        bool available;
        bool offered;
    } table[] = {
        {1, 10, true, false}, {2, 10, true, false}, {3, 5, true, false},
        {3, 6, true, true},   {3, 6, false, false}, {12, 30, true, true},
    };
    for (const auto& row : table) {
        Open(row.level);
        SCOPED_TRACE("level " + std::to_string(row.level) + ", " + std::to_string(row.passed) +
                     " rings");
        HelixSecondChanceTBI& button = *game->helixSecondChanceTBI;
        if (!row.available) {
            button.UpdateLastTime();  // the cooldown starts now
            button.available = false;
        }
        game->SetBlocksWasPassed(row.passed);
        // GameOver is called without a real hit, so the ring that ended the attempt is named by
        // hand; the second chance needs it to know which ring to make harmless.
        game->loseBlock = &Ring(1);
        game->GameOver(false);
        EXPECT_EQ(game->secondChanceWindow->activeSelf(), row.offered);
        if (!row.offered) continue;
        EXPECT_TRUE(game->tweenFill->enabled()) << "the countdown runs";

        game->ActivateSecondChance();
        EXPECT_TRUE(game->isStarted());
        EXPECT_FALSE(game->gameOverWindowLose->activeSelf());
        EXPECT_FALSE(game->secondChanceWindow->activeSelf());
        // With a deadly sector left in this ring, the ball could be lost again on the spot where
        // it resumes.
        for (const auto& part : Ring(1).partsInBlock) EXPECT_FALSE(part->isDeath);
        // A kinematic body ignores gravity, so the ball would hang in the air.
        EXPECT_FALSE(ball->rb->isKinematic());
        // Lost again in the same attempt: no second offer.
        game->GameOver(false);
        EXPECT_FALSE(game->secondChanceWindow->activeSelf());
    }
}

TEST_F(HelixGameTest, TheCountdownRunningOutDeclinesTheOffer) {
    Open(5);
    game->SetBlocksWasPassed(8);
    game->GameOver(false);
    ASSERT_TRUE(game->secondChanceWindow->activeSelf());
    // That is 305 frames: five seconds at 60 frames a second, and five frames to spare.
    runner->RunFrames(60 * 5 + 5);
    EXPECT_FALSE(game->secondChanceWindow->activeSelf());
    EXPECT_TRUE(game->gameOverWindowLose->activeSelf()) << "the retry stays";
}

// The ads of the main scene, started, so that every interstitial the game asks for is shown.
class HelixAdsTest : public HelixFixture {
protected:
    // The game is opened first and the SDK installed before the ad components are added; the
    // frames then let them initialise, which the last line insists on.
    void OpenWithAds(int level) {
        Open(level);
        engine::Object* object = world->CreateObject("Ads");
        sdk = &platform::ScriptedAdSdk::Install(*world);
        object->AddComponent<ads::AdsManager>()->SetKeys(ads_test::kBanner, ads_test::kInterstitial,
                                                         ads_test::kRewarded, ads_test::kKey);
        object->AddComponent<ads::AppLovinMediationManager>();
        object->AddComponent<ads::AdMob>();
        runner->RunFrames(3);
        ASSERT_TRUE(ads::AdsManager::isInit());
    }
    // A running total for this SDK, so a test that goes through several wins compares it before
    // and after each.
    size_t Shown() const { return sdk->CountCalls("ShowInterstitial " + ads_test::kInterstitial); }
    // Closes the advert and lets the next one load.
    void CloseAd() {
        sdk->QueueShow(platform::AdShowOutcome::ClosedEarly);
        runner->RunFrames(3);
    }
    platform::ScriptedAdSdk* sdk = nullptr;
};

TEST_F(HelixAdsTest, AnInterstitialFollowsTheWinsOfTheRule) {
    const struct {
        int levelPassed;
        bool advert;
    } table[] = {{1, false}, {2, false}, {3, true},   {6, true},  {7, false}, {8, true},
                 {9, false}, {48, true}, {49, false}, {50, true}, {51, true}};
    OpenWithAds(1);
    for (const auto& row : table) {
        // All rows share one world. Writing the level before ResetGame starts the attempt there,
        // whatever the previous win stored.
        world->store().SetInt(HelixGame::kLevelKey, row.levelPassed);
        game->ResetGame();
        game->GameOver(true);
        // Taken after the win, so only an advert asked for on leaving the win window is counted.
        const size_t before = Shown();
        game->ResetGameAfterWin();
        EXPECT_EQ(Shown() - before, row.advert ? 1u : 0u)
            << "after winning level " << row.levelPassed;
        if (Shown() > before) CloseAd();
    }
}

TEST_F(HelixAdsTest, TheTwentiethRetryBringsAnInterstitialFromLevelTwenty) {
    for (int level : {19, 20, 35}) {
        OpenWithAds(level);
        // The second round shows that the count really restarts: the next advert needs twenty more
        // retries, not one.
        for (int round = 0; round < 2; ++round) {
            for (int retry = 1; retry <= 19; ++retry) game->BtnReset();
            EXPECT_EQ(Shown(), static_cast<size_t>(level >= 20 ? round : 0)) << "level " << level;
            game->BtnReset();
            EXPECT_EQ(game->countLoses, 0) << "the count starts over either way";
            EXPECT_EQ(Shown(), static_cast<size_t>(level >= 20 ? round + 1 : 0))
                << "level " << level;
            if (level >= 20) CloseAd();
        }
    }
}

TEST_F(HelixGameTest, ClosingAndReopeningStartsFromACleanTower) {
    Open(3);
    // The turn, the fallen ball and the bonus are all state that a reopening must not inherit.
    game->rotateObject->transform().Rotate(glm::vec3(0, 1, 0), 77.0f);
    Ring(0).ThrowBlock(false);
    Ring(1).ThrowBlock(false);
    ball->transform().SetLocalPosition(ball->startPosition - glm::vec3(0.0f, 6.0f, 0.0f));
    game->TakeBonus_Immortal();
    runner->RunFrames(10);

    game->BtnClose();
    EXPECT_FALSE(game->helixGameObj->activeSelf());
    EXPECT_FALSE(game->helixGameObjUI->activeSelf());
    EXPECT_TRUE(game->btnGame->activeSelf());
    runner->RunFrames(2);
    // Passing true includes inactive objects, which matters while the closed game is switched off.
    EXPECT_TRUE(game->rotateObject->GetComponentsInChildren<HelixBlock>(true).empty())
        << "no ring, thrown or not, is left behind";

    game->BtnGame();
    const HelixCamera& camera = *engine::Instance<HelixCamera>::Get();
    // Checked before any frame runs, since the ball starts falling with the first one.
    EXPECT_EQ(camera.transform().localPosition(), camera.startPos);
    EXPECT_EQ(ball->transform().localPosition(), ball->startPosition);
    runner->RunFrames(30);
    EXPECT_EQ(game->blocksWasPassed(), 0);
    EXPECT_EQ(game->blocks.size(), 5u);
    EXPECT_EQ(game->rotateObject->GetComponentsInChildren<HelixBlock>(true).size(), 5u);
    // This is the world rotation, so a leftover 77 degree turn of the parent would show in it.
    EXPECT_FLOAT_EQ(engine::ToEulerDegrees(Ring(0).transform().rotation()).y, 150.0f)
        << "the tower is not turned";
    for (const auto& ring : game->blocks) EXPECT_FALSE(ring->isThrow);
    EXPECT_FALSE(game->btnGame->activeSelf());
    EXPECT_GT(ball->transform().position().y, Ring(0).transform().position().y)
        << "the ball bounces on the top ring again";
}

}  // namespace
}  // namespace helix::testing
