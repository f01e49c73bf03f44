// The maze played by the program itself, headless, from an input script: the solver's rolls of
// level 1 win it and store level 2, alone and from the main scene, where the next-level button
// pays; a skip for a video stores 2 when the video is watched and keeps 1 when it is closed, and a
// skip during the last roll stores 2, not 3.
#include <gtest/gtest.h>

#include "games/common/mini_game_kinds.h"
#include "games/maze/maze_solver.h"
#include "tests/games/maze/maze_script.h"
#include "tests/games/maze/shipped_levels.h"
#include "tests/support/program_run.h"

namespace maze::testing {
namespace {

const char* const kLevelKey = minigame::KindsOf(minigame::MiniGameId::Amaze).levelKey;
// Pixels of the 720 x 1280 screen: the games-menu button, and the skip button of a level, where
// the win window's next-level button also stands.
// The selection screen's games tab, and the maze's card on its list.
constexpr int kGamesTabX = 651, kGamesTabY = 1018;
constexpr int kMazeButtonX = 592, kMazeButtonY = 590;
constexpr int kBottomButtonX = 360, kBottomButtonY = 158;
// Frames for the scene to load and its rewarded video to be ready.
constexpr int kOpenFrames = 40;

std::vector<std::string> Flags(int frames, bool alone) {
    std::vector<std::string> flags = {"--headless", "--fixed-dt", "0.0166667",           "--seed",
                                      "1",          "--frames",   std::to_string(frames)};
    if (alone) flags.insert(flags.end(), {"--scene", "Amaze"});
    return flags;
}

const LevelTemplate& LevelOne() {
    return *ShippedLevels().Find(1);
}

// Level 1 solved, from frame `from` on.
MazeScript LevelOneScript(int from) {
    MazeScript script;
    script.nextFrame = from;
    script.Rolls(LevelOne().grid(), LevelOne().start(), ProofOf(1).rolls);
    return script;
}

struct Save {
    int level = 0;
    int coins = 0;
    int crystals = 0;
    // The skip button's cooldown date, written when its video paid.
    bool skipPaid = false;
};

Save ReadSave(const test_support::ProgramRun& run) {
    auto store = run.OpenSave();
    if (!store) return {};
    return {store->GetInt(kLevelKey, 1), store->GetInt("shopcurrency", 0),
            store->GetInt("CustomCurrencyValue", 0), store->HasKey("timebaseditem_1201")};
}

TEST(MazePlaythrough, TheSolversRollsWinLevelOneAloneStoreLevelTwoAndThenPay) {
    ASSERT_TRUE(ProofOf(1).solved);
    MazeScript script = LevelOneScript(10);
    const int won = script.nextFrame + 30;
    // The scene alone has its own wallet and crystal store: what they hold with no play.
    test_support::ProgramRun before;
    ASSERT_TRUE(before.Run(Flags(won + 20, true)));
    const Save start = ReadSave(before);

    test_support::ProgramRun stored;
    ASSERT_TRUE(stored.Run(Flags(won, true), script.text));
    EXPECT_EQ(ReadSave(stored).level, 2) << stored.output();
    EXPECT_EQ(ReadSave(stored).coins, start.coins) << "nothing paid before the next level";

    script.Tap(won, kBottomButtonX, kBottomButtonY);
    test_support::ProgramRun paid;
    ASSERT_TRUE(paid.Run(Flags(won + 20, true), script.text));
    const Save end = ReadSave(paid);
    EXPECT_EQ(end.level, 2);
    EXPECT_EQ(end.coins - start.coins, CoinsForTime(5.0f)) << "level 1 takes a few seconds";
    EXPECT_EQ(end.crystals - start.crystals, 1);
}

TEST(MazePlaythrough, FromTheMainSceneTheNextLevelButtonPaysByTheTableAndACrystal) {
    MazeScript script = LevelOneScript(kOpenFrames);
    script.Tap(3, kGamesTabX, kGamesTabY);
    script.Tap(8, kMazeButtonX, kMazeButtonY);
    const int won = script.nextFrame + 30;
    script.Tap(won, kBottomButtonX, kBottomButtonY);

    // The same opening with no play, for what the save holds without the win.
    MazeScript opened;
    opened.Tap(3, kGamesTabX, kGamesTabY);
    opened.Tap(8, kMazeButtonX, kMazeButtonY);
    test_support::ProgramRun before;
    ASSERT_TRUE(before.Run(Flags(won + 20, false), opened.text));
    const Save start = ReadSave(before);
    EXPECT_EQ(start.level, 1);

    test_support::ProgramRun run;
    ASSERT_TRUE(run.Run(Flags(won + 20, false), script.text));
    const Save end = ReadSave(run);
    EXPECT_EQ(end.level, 2) << run.output();
    // Level 1 takes a few seconds: the table's quickest pay.
    EXPECT_EQ(end.coins - start.coins, CoinsForTime(5.0f));
    EXPECT_EQ(end.crystals - start.crystals, 1);
}

TEST(MazePlaythrough, ASkipForAVideoWinsWhenTheVideoIsWatchedOnly) {
    const struct {
        const char* outcome;
        int level;
    } table[] = {{"complete", 2}, {"close", 1}};
    for (const auto& row : table) {
        MazeScript script;
        script.Tap(3, kGamesTabX, kGamesTabY);
        script.Tap(8, kMazeButtonX, kMazeButtonY);
        script.Line(std::to_string(kOpenFrames) + " wait-ad " + row.outcome);
        script.Tap(kOpenFrames + 1, kBottomButtonX, kBottomButtonY);
        test_support::ProgramRun run;
        ASSERT_TRUE(run.Run(Flags(kOpenFrames + 120, false), script.text));
        const Save save = ReadSave(run);
        EXPECT_EQ(save.level, row.level) << row.outcome << "\n" << run.output();
        EXPECT_EQ(save.skipPaid, row.level == 2) << row.outcome;
    }
}

TEST(MazePlaythrough, ASkipDuringTheLastRollWinsOnce) {
    const std::vector<Vec2>& rolls = ProofOf(1).rolls;
    MazeScript script;
    script.nextFrame = kOpenFrames;
    script.Tap(3, kGamesTabX, kGamesTabY);
    script.Tap(8, kMazeButtonX, kMazeButtonY);
    script.Rolls(LevelOne().grid(), LevelOne().start(),
                 std::vector<Vec2>(rolls.begin(), rolls.end() - 1));
    const int lastRoll = script.nextFrame;
    script.Roll(rolls.back(), 4);
    // The skip is pressed while the ball rolls into the last cells.
    script.Line(std::to_string(lastRoll + 4) + " wait-ad complete");
    script.Tap(lastRoll + 5, kBottomButtonX, kBottomButtonY);
    test_support::ProgramRun run;
    ASSERT_TRUE(run.Run(Flags(script.nextFrame + 120, false), script.text));
    const Save save = ReadSave(run);
    EXPECT_TRUE(save.skipPaid) << "the skip was taken";
    EXPECT_EQ(save.level, 2) << "2, not 3\n" << run.output();
}

}  // namespace
}  // namespace maze::testing
