// The game's loop on a small level table: the pour, the glasses, retries, the win and what it
// pays, the fades, the hints, the interstitials, and what happens when levels are missing.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/sprite_widget.h"
#include "games/common/mini_game_kinds.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_draw.h"
#include "games/glass/hg_glass.h"
#include "games/glass/hg_level.h"
#include "games/glass/hg_tube.h"
#include "games/glass/hg_tube_sprite.h"
#include "games/glass/hg_water_controller.h"
#include "tests/games/glass/glass_fixture.h"

namespace glass::testing {
namespace {

// Plays whole attempts of the game in a headless world, running frames at sixty a second in place
// of waiting. Most tests open a level, draw kLine to start the attempt, push the game to a win or
// a loss, and run enough frames for its waits and fades to end before they look. Wins are forced
// by marking the glasses as filled, so they do not depend on where the water goes. What the game
// pays, shows and stores is read from the counting wallet, crystals and ads and from the world's
// store.
const std::vector<glm::vec2> kLine = {{-2.0f, 0.0f}, {-1.7f, -0.1f}, {-1.4f, -0.2f}};
const char* kLevelKey = minigame::KindsOf(minigame::MiniGameId::HG).levelKey;

class GlassGameTest : public GlassFixture {
protected:
    HG_Controller& game() { return *session->controller; }
    HG_WaterController& water() { return *session->water; }
    // Fills every glass in use, as the fill test would find it.
    void FillGlasses() {
        for (HG_Glass* glass : {game().glass.get(), game().glass2.get()}) {
            // A glass that is not in use stays parked and unfilled, and must not hold up the win.
            if (!glass->isGlassEnabled) continue;
            glass->isGlassFilled = true;
            glass->isCheck = false;
        }
        // Told once, after every flag is set, so the game finds all the glasses filled in the same
        // call.
        game().GlassFilled();
    }
    void WinNow() {
        FillGlasses();
        // The reward does not come at once: the game waits after the glasses are filled, and 120
        // frames, 2 seconds, cover that wait.
        Frames(120);
        ASSERT_TRUE(game().isRewardPending());
    }
    // bsValue is 0 when the screen is clear and 1 when it is fully black.
    bool Clear() const { return session->controller->bsValue == 0.0f; }
};

TEST_F(GlassGameTest, NothingMovesUntilTheFirstLineThenFortyDropsPourInFourSeconds) {
    Open();
    Frames(60);
    EXPECT_EQ(water().DropsInPlay(), 0);
    EXPECT_EQ(game().curLevel->rbItems.at(0).rb->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_EQ(game().glass->rb->bodyType(), engine::RigidbodyType2D::Static);
    Stroke(kLine);
    EXPECT_TRUE(water().isPour);
    EXPECT_EQ(game().curLevel->rbItems.at(0).rb->bodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(game().glass->rb->bodyType(), engine::RigidbodyType2D::Dynamic);
    Frames(120);  // 2 s
    // Forty drops in four seconds are ten a second, so about 20 after two; the tolerance takes up
    // the frames spent in Stroke.
    EXPECT_NEAR(water().DropsInPlay(), 20, 2);
    // A pour that started over would set the count back, and it would then be below 15.
    water().StartPour();  // ignored while pouring
    EXPECT_GT(water().indexDrop, 15);
    // Together with the 120 frames above this is 245, just over the 240 of the whole pour.
    Frames(125);
    EXPECT_EQ(water().DropsInPlay(), 40);
    EXPECT_FALSE(water().isPour);
    water().ResetWater();
    EXPECT_EQ(water().DropsInPlay(), 0);
    // A reset keeps the drops and puts them back at their starting place, ready for the next pour.
    for (const auto& drop : water().drops)
        EXPECT_EQ(drop->transform().localPosition(), glm::vec3(0));
}

TEST_F(GlassGameTest, WithoutASecondGlassItIsParkedAndNeverLoses) {
    Open(1);
    EXPECT_FALSE(game().glass2->isGlassEnabled);
    EXPECT_EQ(glm::vec2(game().glass2->transform().position()), HG_Glass::kParkedPosition);
    Stroke(kLine);
    Frames(90);
    // The first line makes the glass in use dynamic, but the parked one stays static: if it fell,
    // it would leave the playfield and lose the attempt.
    EXPECT_EQ(game().glass2->rb->bodyType(), engine::RigidbodyType2D::Static);
    EXPECT_TRUE(game().isStart);
}

TEST_F(GlassGameTest, OneOfTwoGlassesFilledIsNoWinAndTheBorderStillLoses) {
    Open(2);
    ASSERT_TRUE(game().glass2->isGlassEnabled);
    Stroke(kLine);
    game().glass->isGlassFilled = true;
    game().GlassFilled();
    // Longer than the 120 frames a win needs, so a win counted by mistake would have shown by now.
    Frames(150);
    EXPECT_FALSE(game().isRewardPending());
    EXPECT_TRUE(game().isStart);
    // Exactly on the border, which already counts as off the playfield.
    game().glass->transform().SetPosition(glm::vec3(game().glass->border.x, 0, 0));
    Frames(2);
    EXPECT_FALSE(game().isStart) << "a glass off the playfield loses, filled or not";
    // Time for the fade to black, the reset and the fade back, after which a new attempt is
    // running.
    Frames(60);
    EXPECT_EQ(game().countLoses, 1);
    EXPECT_TRUE(game().isStart);
}

TEST_F(GlassGameTest, OnceWonTheBorderNoLongerMatters) {
    Open(1);
    Stroke(kLine);
    FillGlasses();
    // Only two frames into the wait before the reward, so the glass crosses the border after the
    // win is decided but before it is shown.
    Frames(2);
    game().glass->transform().SetPosition(glm::vec3(-game().glass->border.x - 1, 0, 0));
    Frames(120);
    EXPECT_TRUE(game().isRewardPending());
    EXPECT_EQ(game().countLoses, 0);
}

TEST_F(GlassGameTest, ARetryPutsEveryBodyBackStillUntilTheFirstLine) {
    Open(1);
    HG_Level& level = *game().curLevel;
    // A copy, so the starting position in it stays as it was while the body is moved away below.
    const RigidBodyItem saved = level.rbItems.at(0);
    Stroke(kLine);
    saved.rb->transform().SetPosition(glm::vec3(0.5f, 2.0f, 0));
    Frames(10);
    game().BtnReset();
    Frames(60);
    EXPECT_TRUE(Clear());
    EXPECT_TRUE(game().isStart);
    EXPECT_EQ(saved.rb->transform().position(), saved.position);
    EXPECT_EQ(saved.rb->bodyType(), engine::RigidbodyType2D::Kinematic);
    EXPECT_TRUE(session->draw->curves.empty());
    EXPECT_EQ(water().DropsInPlay(), 0);
    // A body left dynamic by the retry would fall during this second.
    Frames(60);
    EXPECT_EQ(saved.rb->transform().position(), saved.position);
}

TEST_F(GlassGameTest, TheSpoutCyclesUpToFiveColoursAndRefusesMore) {
    Open();
    HG_TubeSprite& band = *game().tube->tubeSprites.at(0);
    const std::vector<glm::vec4> three = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    band.SetColors(three);
    std::vector<int> steps;
    for (int i = 0; i < 4; ++i) {
        steps.push_back(band.step());
        // A step's length in frames, cut to a whole number, plus one so that the time is never
        // short of a step.
        session->runner.RunFrames(static_cast<int>(band.stepSeconds * 60.0f) + 1);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2, 0}));
    engine::LogCapture log;
    // Six colours are one too many: the call is refused whole and the three set before stay. An
    // empty list changes nothing either.
    band.SetColors(std::vector<glm::vec4>(6, glm::vec4(1)));
    EXPECT_TRUE(log.Contains("Max 5"));
    EXPECT_EQ(band.currentCountColors, 3);
    band.SetColors({});
    EXPECT_EQ(band.currentCountColors, 3);
}

TEST_F(GlassGameTest, AWinPaysTheInkLeftAtTheNextLevelAndStoresIt) {
    Open(1);
    Stroke(kLine);
    // Read before the win, since the reward is worked out from the ink left at that point.
    const int percent = session->draw->GetPercent();
    WinNow();
    EXPECT_TRUE(game().containerWin->activeSelf());
    // With 90 per cent of the ink left, for example, the reward is 190 coins and 2 crystals, and
    // tripled 570 and 6. Below 80 per cent it is 1 crystal.
    EXPECT_EQ(game().curRewardMoney, percent + 100);
    EXPECT_EQ(game().curRewardCrytsal, percent < 80 ? 1 : 2);
    // The win panel only shows the reward; the wallet gets it when a button leaves the panel.
    EXPECT_EQ(wallet->coins, 0);
    game().IncreaseReward_x3();
    EXPECT_EQ(game().curRewardMoney, 3 * (percent + 100));
    game().BtnNextLevelAfterWin();
    game().BtnNextLevelAfterWin();  // a second press pays nothing more
    EXPECT_EQ(wallet->coins, 3 * (percent + 100));
    EXPECT_EQ(crystals->crystals, 3 * (percent < 80 ? 1 : 2));
    Frames(60);
    EXPECT_EQ(world().store().GetInt(kLevelKey, 0), 2);
    EXPECT_EQ(game().currentLevel, 2);
    EXPECT_TRUE(Clear());
    EXPECT_TRUE(game().isStart);
}

TEST_F(GlassGameTest, LeavingFromTheWinPanelPaysTheBaseRewardAndKeepsTheLevel) {
    Open(1);
    Stroke(kLine);
    const int percent = session->draw->GetPercent();
    WinNow();
    // Closing takes the place of the next-level button, so it has to pay as well; the level stored
    // is already the next one.
    game().BtnClose();
    Frames(2);
    EXPECT_EQ(wallet->coins, percent + 100);
    EXPECT_EQ(world().store().GetInt(kLevelKey, 0), 2);
}

TEST_F(GlassGameTest, RetryDuringTheWinsWaitDoesNothing) {
    Open(1);
    Stroke(kLine);
    FillGlasses();
    Frames(30);
    // Falls inside the wait before the reward: 30 frames here and 90 below make up the same 120 as
    // in WinNow. A retry accepted now would throw away a win already earned.
    game().BtnReset();
    Frames(90);
    EXPECT_TRUE(game().isRewardPending());
    EXPECT_EQ(game().countLoses, 0);
}

TEST_F(GlassGameTest, TheCountdownLosesAndTheTenthLossShowsAnInterstitialWhileBlack) {
    Open(1);
    // Starts at a value the fade never has, so an interstitial that was not shown cannot look like
    // one shown on a clear or black screen.
    float blackAtAd = -1;
    ads->onInterstitial = [&] { blackAtAd = session->controller->bsValue; };
    for (int loss = 1; loss <= 10; ++loss) {
        Stroke(kLine);
        // The whole countdown in frames, plus a second for the fade and the new attempt, so the
        // next stroke finds the game ready.
        Frames(static_cast<int>(game().timeGame * 60) + 60);
        // The count goes back to 0 with the tenth loss, the one that shows the interstitial.
        EXPECT_EQ(game().countLoses, loss % 10) << loss;
        EXPECT_EQ(ads->interstitials, loss == 10 ? 1 : 0) << loss;
    }
    EXPECT_EQ(blackAtAd, 1.0f);
    EXPECT_EQ(world().store().GetInt(kLevelKey, 0), 1);
}

TEST_F(GlassGameTest, ALossDuringAFadeEndsClearWithAnAttemptRunning) {
    Open(1);
    Stroke(kLine);
    game().BtnReset();
    // By now the new attempt has started although the screen is not clear yet, so the loss below
    // begins a second fade while the first is still running. The two must not leave the screen
    // black or drawing switched off.
    Frames(25);  // black, fading back in
    ASSERT_GT(game().bsValue, 0.0f);
    ASSERT_TRUE(game().isStart);
    game().GameOver(false);
    Frames(90);
    EXPECT_TRUE(Clear());
    EXPECT_TRUE(game().isStart);
    EXPECT_FALSE(game().blackScreen->gameObject().activeSelf());
    EXPECT_TRUE(session->draw->isDrawEnabled);
}

TEST_F(GlassGameTest, AMissingLevelPlaysLevelOneAndNoLevelAtAllLeavesNothingToDraw) {
    LevelTable table = TestTable();
    // Takes out level 2 but leaves maxLevel at 3, so the level asked for is within the range and
    // still has no row.
    table.levels.erase(table.levels.begin() + 1);
    engine::LogCapture log;
    Open(table, 2);
    EXPECT_TRUE(log.ContainsPart("there is no level \"HG_Level_2\"; playing level 1"));
    ASSERT_TRUE(game().curLevel);
    EXPECT_TRUE(game().isStart);

    LevelTable empty;
    empty.maxLevel = 3;
    Open(empty, 1);
    EXPECT_FALSE(game().curLevel);
    EXPECT_FALSE(game().isStart);
    EXPECT_FALSE(session->draw->isDrawEnabled);
    EXPECT_TRUE(game().noLevelMessage->activeSelf());
    EXPECT_EQ(glm::vec2(game().glass->transform().position()), HG_Glass::kParkedPosition);
    // Unloading with no level loaded has to be accepted and change nothing.
    game().UnLoadLevel();
    EXPECT_FALSE(game().curLevel);
}

TEST_F(GlassGameTest, LevelOneShowsItsHintFreeAndHintsAreNeverOverdrawn) {
    Open(1);
    Frames(2);
    EXPECT_TRUE(game().curLevel->hintObject->activeSelf());
    // The hint shown on level 1 is not taken from the player's count, which starts at 2 and is
    // stored.
    EXPECT_EQ(game().countHints(), 2);
    EXPECT_EQ(world().store().GetInt(HG_Controller::kHintsKey, 0), 2);

    // Level 3, because level 1 would show its hint for nothing. The negative count is in the store
    // before the game opens and is read as 0.
    Open(TestTable(), 3, [](engine::World& w) { w.store().SetInt(HG_Controller::kHintsKey, -4); });
    EXPECT_EQ(game().countHints(), 0);
    EXPECT_FALSE(game().curLevel->hintObject->activeSelf());
    game().BtnHint();
    EXPECT_EQ(game().countHints(), 0);
    EXPECT_FALSE(game().curLevel->hintObject->activeSelf()) << "no hint without one left";
    game().SetCountHints(1);
    game().BtnHint();
    EXPECT_EQ(game().countHints(), 0);
    EXPECT_TRUE(game().curLevel->hintObject->activeSelf());
}

TEST_F(GlassGameTest, ARandomLevelBeyondTheFixedOnesRepeatsUntilWon) {
    // Level 5 lies beyond maxLevel 3, so the game draws one of the fixed levels and stores which.
    Open(TestTable(), 5);
    const int drawn = world().store().GetInt(HG_Controller::kRandomLevelKey, -1);
    EXPECT_EQ(drawn, 2);  // the only one in [2, 3)
    EXPECT_EQ(game().curLevel->gameObject().name(), "HG_Level_2");
    Stroke(kLine);
    game().BtnReset();
    Frames(60);
    EXPECT_EQ(world().store().GetInt(HG_Controller::kRandomLevelKey, -1), drawn);
    Stroke(kLine);
    WinNow();
    // The win puts -1 back, so the next level beyond the fixed ones is drawn anew; a retry, as
    // above, keeps the stored one.
    EXPECT_EQ(world().store().GetInt(HG_Controller::kRandomLevelKey, 0), -1);
}

TEST_F(GlassGameTest, AStoredSkinThatDoesNotExistFallsBackToTheFirstAndIsStored) {
    engine::LogCapture log;
    Open();
    game().glass->SetSkin(9);
    EXPECT_TRUE(log.Contains("_index >= spritesGlass.Length"));
    // The default of -1 makes sure the 0 was really stored and not just missing.
    EXPECT_EQ(world().store().GetInt(HG_Glass::kSkinKey, -1), 0);
    EXPECT_EQ(game().glass->spriteRendererSkin->sprite, game().glass->skins.front());
    game().glass->SetSkin(2);
    EXPECT_EQ(world().store().GetInt(HG_Glass::kSkinKey, -1), 2);
}

}  // namespace
}  // namespace glass::testing
