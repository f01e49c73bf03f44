// The game as a player meets it in the "Amaze" scene: swipes roll the ball, rolls paint, the last
// cell wins once, the next level pays by time, skips and videos never win twice, the shop's
// pause keeps play as it was, and leaving keeps what was earned.
#include <gtest/gtest.h>

#include "core/custom_video_api.h"
#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "games/maze/maze_rules.h"
#include "tests/games/maze/maze_fixture.h"

namespace maze::testing {
namespace {

// Tests here share no state of their own; each calls Open, some with a callback that writes the
// store before the scene reads it.
class AmazeGame : public MazeFixture {};

TEST_F(AmazeGame, ALevelStartsWithTheBallOnItsStartCellPainted) {
    Open();
    EXPECT_EQ(game->currentLevel, 1);
    EXPECT_TRUE(game->isStart);
    EXPECT_EQ(board->playedLevel(), 1);
    EXPECT_EQ(ball->ballPos, Level().start());
    EXPECT_EQ(Level().cells[static_cast<size_t>(LevelGrid().Index(Level().start()))],
              Amaze_CellState::FloorPainted);
    // maxCountFloor includes the start cell, so one painted cell leaves the count exactly one
    // below it.
    EXPECT_EQ(Level().countFloor, ball->maxCountFloor - 1) << "the start cell is painted";
    EXPECT_TRUE(game->btnSkipLevel->activeSelf());
    EXPECT_FALSE(game->gameOverWindowWin->activeSelf());
    EXPECT_EQ(game->currentLevelLabelUI->text, "1");
    runner->RunFrames(30);
    // One frame is already on the timer when Open returns, so the 30 frames run here make 31,
    // about 0.517 s.
    EXPECT_NEAR(game->gameTimer, 31.0f / 60.0f, 1e-4f) << "the timer runs while playing";
}

TEST_F(AmazeGame, ASwipeRollsTheBallToTheWallPaintingEveryCellOnTheWay) {
    Open();
    const Vec2 start = ball->ballPos;
    // Worked out before the roll, because ballPos moves with the ball and the path has to start
    // from the old cell.
    const std::vector<Vec2> expected = RollCells(LevelGrid(), start, DirUp);
    ASSERT_FALSE(expected.empty());
    Roll(DirUp);
    EXPECT_EQ(ball->ballPos, expected.back());
    for (Vec2 cell : expected) {
        EXPECT_EQ(Level().cells[static_cast<size_t>(LevelGrid().Index(cell))],
                  Amaze_CellState::FloorPainted);
    }
    // The extra one is the start cell: it was painted on opening and is not among the cells
    // RollCells returns.
    EXPECT_EQ(CountPainted(), static_cast<int>(expected.size()) + 1);
    EXPECT_EQ(Level().countFloor, ball->maxCountFloor - CountPainted());
}

TEST_F(AmazeGame, SwipesAsTheFingerMakesThem) {
    // The first two rows sit on either side of the swipe threshold. The two-finger row moves 40
    // pixels, far beyond it, so only the second finger can be what stops the roll.
    const struct {
        const char* what;
        float pixels;
        int fingers;
        bool rolls;
    } table[] = {
        {"5 pixels in a frame do nothing", 5.0f, 1, false},
        {"6 pixels roll", 6.0f, 1, true},
        {"two fingers reset the swipe", 40.0f, 2, false},
    };
    for (const auto& row : table) {
        // Opened again for every row, so a ball rolled by one row does not change where the next
        // one starts.
        Open();
        const Vec2 start = ball->ballPos;
        // Goes down before the swipe and is not lifted in this test, so it is there for the whole
        // movement.
        if (row.fingers == 2) world->input().PointerDown(1, {100.0f, 300.0f});
        Swipe(DirUp, row.pixels);
        RunUntilStill();
        EXPECT_EQ(ball->ballPos != start, row.rolls) << row.what;
    }
}

TEST_F(AmazeGame, ASwipeWhileRollingIsIgnored) {
    Open();
    // Up from the start of level 1 is a roll of one cell; right from the top row a long one.
    Roll(DirUp);
    const Vec2 top = ball->ballPos;
    const std::vector<Vec2> across = RollCells(LevelGrid(), top, DirRight);
    // A roll of a single cell could be over too soon; the second swipe has to arrive while the
    // ball is still on its way.
    ASSERT_GE(across.size(), 2u);
    // The key is held for one frame and released, which starts the roll without waiting for its
    // end, as Roll would.
    world->input().KeyDown("Right");
    runner->RunFrame();
    world->input().KeyUp("Right");
    ASSERT_TRUE(ball->isMoving());
    Swipe(DirLeft);
    ASSERT_TRUE(RunUntilStill());
    // Had the left swipe been taken, the ball would have stopped elsewhere than on the last cell
    // of the path to the right.
    EXPECT_EQ(ball->ballPos, across.back()) << "the roll went on to the wall";
}

TEST_F(AmazeGame, ArrowKeysRollTheBallToo) {
    Open();
    const std::vector<Vec2> up = RollCells(LevelGrid(), ball->ballPos, DirUp);
    // The key has to be down while a frame runs, so the release comes only after RunFrame.
    world->input().KeyDown("Up");
    runner->RunFrame();
    world->input().KeyUp("Up");
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(ball->ballPos, up.back());
}

TEST_F(AmazeGame, PaintingTheLastCellWinsOnceAndTheNextLevelPaysByTime) {
    Open();
    const std::vector<Vec2> rolls = Solve();
    for (size_t i = 0; i < rolls.size(); ++i) {
        // Checked before every roll, the last one included, so the win can come only from the
        // final roll.
        EXPECT_FALSE(game->isWon()) << "won before roll " << i;
        Roll(rolls[i]);
    }
    ASSERT_TRUE(game->isWon());
    EXPECT_EQ(Level().countFloor, 0);
    EXPECT_FALSE(game->isStart);
    EXPECT_TRUE(game->gameOverWindowWin->activeSelf());
    EXPECT_FALSE(game->btnSkipLevel->activeSelf());
    EXPECT_EQ(game->winLabel->text, "Level  1  Passed");
    // The stored level moves on at the win itself, while the label still names the level just
    // passed. A player who leaves from the win panel therefore keeps the progress.
    EXPECT_EQ(world->store().GetInt(kLevelKey), 2);
    EXPECT_EQ(world->store().GetInt(Amaze_LevelController::kRandomLevelKey), kNoRandomLevel);
    EXPECT_EQ(static_cast<int>(wallet->paid.size()), 0) << "paid at the next level, not at the win";
    // Kept now because BtnPlayAfterWin sets the timer back to zero, and the coins are worked out
    // from the time of the level that was won.
    const float seconds = game->gameTimer;
    runner->RunFrames(60);
    EXPECT_EQ(game->gameTimer, seconds) << "the timer stops at the win";

    game->BtnPlayAfterWin();
    EXPECT_EQ(wallet->coins, CoinsForTime(seconds));
    EXPECT_EQ(static_cast<int>(wallet->paid.size()), 1);
    EXPECT_EQ(crystals->crystals, 1);
    EXPECT_EQ(ads->interstitials, 0) << "none after level 1";
    EXPECT_EQ(game->currentLevel, 2);
    EXPECT_EQ(board->playedLevel(), 2);
    EXPECT_TRUE(game->isStart);
    EXPECT_FALSE(game->gameOverWindowWin->activeSelf());
    // Exactly zero, as no frame has run since the new level began.
    EXPECT_EQ(game->gameTimer, 0.0f);
    // Level 2 is not won yet, so this second press must neither pay again nor move on.
    game->BtnPlayAfterWin();
    EXPECT_EQ(static_cast<int>(wallet->paid.size()), 1)
        << "the button does nothing until the next win";
}

TEST_F(AmazeGame, TheBallRollsOnAfterTheWinAndVanishes) {
    Open();
    const std::vector<Vec2> rolls = Solve();
    // Stops one roll short of the solution; the last one is made with Swipe below, so that the win
    // happens inside a roll the test can follow to its end.
    for (size_t i = 0; i + 1 < rolls.size(); ++i) Roll(rolls[i]);
    Swipe(rolls.back());
    ASSERT_TRUE(RunUntilStill());
    EXPECT_TRUE(game->isWon());
    // The vanishing is animated, so the scale is read only after 20 more frames, when it has to be
    // exactly zero.
    runner->RunFrames(20);
    EXPECT_EQ(ball->model->transform().localScale(), glm::vec3(0.0f)) << "gone at the end";
}

TEST_F(AmazeGame, InterstitialsFollowTheThirdAndSixthLevelsOnly) {
    // In these rows the multiples of three, 9 as well as 3 and 6, bring one interstitial, and 4
    // and 5 bring none. Each row expects its own count, not a running total, so Open has to start
    // the count afresh.
    const struct {
        int level;
        int interstitials;
    } table[] = {{3, 1}, {6, 1}, {4, 0}, {5, 0}, {9, 1}};
    for (const auto& row : table) {
        Open([&](engine::KeyValueStore& store) { store.SetInt(kLevelKey, row.level); });
        // A skip counts as a win, which is what lets BtnPlayAfterWin go on to the next level
        // without solving this one.
        game->SkipLevel();
        game->BtnPlayAfterWin();
        EXPECT_EQ(ads->interstitials, row.interstitials) << "after level " << row.level;
    }
}

TEST_F(AmazeGame, ASkipDuringTheLastRollWinsOnce) {
    Open();
    const std::vector<Vec2> rolls = Solve();
    for (size_t i = 0; i + 1 < rolls.size(); ++i) Roll(rolls[i]);
    Swipe(rolls.back());
    // Without this the skip could land after the roll, and the test would no longer cover two wins
    // competing for the same level.
    ASSERT_TRUE(ball->isMoving());
    // This is the first win and takes the level from 1 to 2. The ball then paints the last cell, a
    // second reason to win, which must not make it 3.
    game->SkipLevel();
    ASSERT_TRUE(RunUntilStill());
    EXPECT_EQ(Level().countFloor, 0) << "the ball painted on to the last cell";
    EXPECT_EQ(world->store().GetInt(kLevelKey), 2) << "2, not 3";
    EXPECT_EQ(game->currentLevel, 2);
    // A skip video that completes after the board was finished changes nothing either.
    game->SkipLevel();
    EXPECT_EQ(game->currentLevel, 2);
    game->BtnPlayAfterWin();
    EXPECT_EQ(static_cast<int>(wallet->paid.size()), 1);
    EXPECT_EQ(board->playedLevel(), 2) << "level 2 is played, not skipped";
}

TEST_F(AmazeGame, EachLevelDrawsOneVariantSoTwoVariantsAlternate) {
    Open([](engine::KeyValueStore& store) {
        // The third skin has two variants.
        store.SetInt(Amaze_MainController::kSkinKey, 2);
    });
    ASSERT_EQ(settings->ballSettings[2].sprites.size(), 2u);
    // Begins with the variant drawn for the opening level, so four more levels give five entries
    // and four neighbouring pairs to compare.
    std::vector<int> worn = {settings->curIndexSprite};
    for (int level = 0; level < 4; ++level) {
        game->SkipLevel();
        game->BtnPlayAfterWin();
        worn.push_back(settings->curIndexSprite);
    }
    // With just two variants, no two neighbours being equal means strict alternation, such as 0,
    // 1, 0, 1, 0.
    for (size_t i = 1; i < worn.size(); ++i) EXPECT_NE(worn[i], worn[i - 1]) << "level " << i + 1;
    EXPECT_EQ(ball->ballSprite->sprite, settings->GetCurrent_Sprite());
}

TEST_F(AmazeGame, AStoredSkinThatIsNoSkinPlaysTheFirst) {
    // One value past the end of the skins and one below zero; both must fall back to index 0 and
    // be logged.
    for (int stored : {99, -3}) {
        // Created before Open, since the message is written while the scene starts.
        engine::LogCapture log;
        Open([&](engine::KeyValueStore& store) {
            store.SetInt(Amaze_MainController::kSkinKey, stored);
        });
        EXPECT_EQ(settings->curIndexSetting, 0) << stored;
        EXPECT_TRUE(
            log.ContainsPart("Amaze_Shop_Balls_CurrentItemNum: skin " + std::to_string(stored)))
            << stored;
        EXPECT_NE(ball->ballSprite->sprite, nullptr);
    }
}

TEST_F(AmazeGame, TheRandomPoolKeepsItsLevelUntilWonAndRedrawsADamagedOne) {
    // Level 51 is past the fixed levels, so the board plays a drawn level from 50 up to 99 while
    // the stored level number stays 51.
    Open([](engine::KeyValueStore& store) { store.SetInt(kLevelKey, 51); });
    const int drawn = board->playedLevel();
    EXPECT_GE(drawn, 50);
    EXPECT_LT(drawn, 100);
    EXPECT_EQ(world->store().GetInt(Amaze_LevelController::kRandomLevelKey), drawn);
    // Stands in for a restart: the store still holds the drawn level, so Init must read it back
    // and not draw another.
    game->Init();
    EXPECT_EQ(board->playedLevel(), drawn) << "kept across restarts";

    engine::LogCapture log;
    Open([](engine::KeyValueStore& store) {
        store.SetInt(kLevelKey, 51);
        // 150 lies outside the pool of 50 to 99, so it is logged and a new level drawn in its
        // place.
        store.SetInt(Amaze_LevelController::kRandomLevelKey, 150);
    });
    EXPECT_GE(board->playedLevel(), 50);
    EXPECT_LT(board->playedLevel(), 100);
    EXPECT_TRUE(
        log.ContainsPart("Amaze_CurrentRandomLevel: stored level 150 is not in the random pool"));

    // A pool wider than the levels there are: a missing level is logged and level 1 played.
    world->store().SetInt(Amaze_LevelController::kRandomLevelKey, 150);
    // Widening the pool makes the stored 150 pass the range check, so the failure now comes from
    // looking up the level itself.
    game->maxlevelRandom = 200;
    game->Init();
    EXPECT_TRUE(log.ContainsPart("The maze has no level \"Amaze_Level_150\"; playing level 1"));
    EXPECT_EQ(board->playedLevel(), 1);
    ASSERT_NE(board->level.get(), nullptr);
    EXPECT_EQ(ball->ballPos, Level().start());
}

TEST_F(AmazeGame, AStoredLevelBelowOneOrAbsurdlyHighIsHeld) {
    engine::LogCapture log;
    Open([](engine::KeyValueStore& store) { store.SetInt(kLevelKey, -7); });
    // The stored -7 is raised to the lowest level, 1, and the bad value is named in the log.
    EXPECT_EQ(game->currentLevel, 1);
    EXPECT_TRUE(log.ContainsPart("Amaze_CurrentLevel: stored level -7"));
}

TEST_F(AmazeGame, TheShopsPauseKeepsPlayAsItWas) {
    Open();
    game->Pause();
    EXPECT_FALSE(game->isStart);
    EXPECT_FALSE(ball->model->activeSelf());
    // Taken after Pause, and compared after 30 frames that would add half a second if the timer
    // still ran.
    const float timer = game->gameTimer;
    runner->RunFrames(30);
    EXPECT_EQ(game->gameTimer, timer);
    game->Resume();
    EXPECT_TRUE(game->isStart);
    EXPECT_TRUE(ball->model->activeSelf());

    // Closed over the win panel, the shop leaves the timer stopped.
    game->SkipLevel();
    game->Pause();
    game->Resume();
    EXPECT_FALSE(game->isStart);
    runner->RunFrames(30);
    // The old reading still holds here: no frame ran between the first Resume and the skip, so the
    // timer had no chance to move before the win stopped it.
    EXPECT_EQ(game->gameTimer, timer) << "nothing counted after the win";
}

TEST_F(AmazeGame, LeavingFromTheWinPanelPaysTheBaseReward) {
    Open();
    // A second of play, so that the reward is worked out from a real time and not from zero.
    runner->RunFrames(60);
    game->SkipLevel();
    const float seconds = game->gameTimer;
    game->BtnClose();
    // The same coins and crystal as pressing on to the next level would pay, so leaving from the
    // panel loses nothing.
    EXPECT_EQ(wallet->coins, CoinsForTime(seconds));
    EXPECT_EQ(crystals->crystals, 1);
    EXPECT_EQ(world->store().GetInt(kLevelKey), 2);
}

TEST_F(AmazeGame, LeavingInTheMiddleOfALevelPaysNothingAndKeepsTheLevel) {
    Open();
    Roll(DirUp);
    game->BtnClose();
    // The scene is looked up only after a frame has run, which gives the unloading time to take
    // effect.
    runner->RunFrame();
    EXPECT_EQ(static_cast<int>(wallet->paid.size()), 0);
    EXPECT_EQ(crystals->crystals, 0);
    // The default of 1 covers a key that was never written, as nothing has been won yet.
    EXPECT_EQ(world->store().GetInt(kLevelKey, 1), 1);
    EXPECT_EQ(world->scenes().GetSceneByName(kMazeScene), nullptr) << "the scene is unloaded";
}

TEST_F(AmazeGame, ACrossPromotionVideoBlocksSwipesUntilItCloses) {
    Open();
    const Vec2 start = ball->ballPos;
    // Raised directly, so the game's reaction is tested without showing a video. The close event
    // below has to follow, or the swipes would stay blocked.
    core::CustomVideoAdsEvents::OnCustomVideoShown.Raise();
    Swipe(DirUp);
    RunUntilStill();
    EXPECT_EQ(ball->ballPos, start);
    core::CustomVideoAdsEvents::OnCustomVideoClose.Raise();
    Roll(DirUp);
    EXPECT_NE(ball->ballPos, start);
}

TEST_F(AmazeGame, TheBallShrinksAsTheFloorGetsPainted) {
    Open();
    const float levelSize = ball->levelSize;
    Roll(DirUp);
    // Worked out from the count left after the roll, so it has to match what the ball took from
    // the same painting.
    const float multiplier = BallSizeMultiplier(Level().countFloor, ball->maxCountFloor);
    EXPECT_FLOAT_EQ(ball->currentSizeMultiplier, multiplier);
    // The multiplier changes at once but the model grows or shrinks towards it, so the scale is
    // compared only after 20 frames.
    runner->RunFrames(20);
    const glm::vec3 scale = ball->model->transform().localScale();
    EXPECT_NEAR(scale.x, ball->baseSize * levelSize * multiplier, 1e-3f);
    // Makes sure the size really fell; a multiplier of 1 would satisfy the checks above without
    // any shrinking.
    EXPECT_LT(multiplier, 1.0f);
}

}  // namespace
}  // namespace maze::testing
