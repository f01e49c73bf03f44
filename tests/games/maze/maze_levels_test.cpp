// The shipped levels: they read cleanly, each is proven solvable by rolls, they grow harder, and
// they are exactly what the generator makes (SQUISH_BLESS=1 makes them again and writes the
// file). Broken levels are named with the file, the level and the field, and the rest load.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/render/texture2d.h"
#include "games/maze/maze_level_generator.h"
#include "games/maze/maze_level_table.h"
#include "games/maze/maze_solver.h"
#include "tests/games/maze/maze_fixture.h"
#include "tests/games/maze/shipped_levels.h"

namespace maze::testing {
namespace {

// Only the exact text "1" turns blessing on, so "0" or "true" leaves the file alone. getenv gives
// null for an unset variable, and that is tested first because a std::string can't be built from
// null.
bool Blessing() {
    const char* bless = std::getenv("SQUISH_BLESS");
    return bless && std::string(bless) == "1";
}

// Goes through the reader at each call, so a LogCapture opened beforehand receives what the
// reading logs, and a file blessed a moment ago is the one compared.
LevelTable ReadShippedFile() {
    return ReadLevelTable(ShippedLevelFile());
}

// The levels of a file holding `text`.
LevelTable ReadText(const std::string& text) {
    // The folder has to outlive the read, and does: the table is returned by value before the
    // folder goes out of scope. The file takes its usual name because the expected messages start
    // with it.
    test_support::TempFolder folder;
    test_support::WriteFile(folder / kLevelTableFile, text);
    return ReadLevelTable(folder / kLevelTableFile);
}

TEST(MazeLevels, TheShippedFileIsTheGeneratorsOutput) {
    // Blessing comes before the read below, so a blessing run is checked against the file it has
    // just written.
    if (Blessing()) {
        test_support::WriteFile(ShippedLevelFile(), WriteLevelTable(GenerateLevelTable()));
    }
    const LevelTable shipped = ReadShippedFile();
    // Making all of them takes a minute; a few spread over the game show the two agree.
    for (int number : {1, 2, 10, 25, 49, 99}) {
        const LevelTemplate* level = shipped.Find(number);
        ASSERT_NE(level, nullptr) << number;
        // The recipe depends on where the random pool starts as well as on the number, so the
        // shipped table's own minLevelRandom is passed.
        const LevelRecipe recipe = RecipeForLevel(number, shipped.minLevelRandom);
        std::optional<LevelTemplate> made;
        // Walks the seeds in order and keeps the first one that yields a level; another order or
        // seed formula would pick another level. Level 2 tries 200006, 200007 and so on. With at
        // most 5000 attempts its seeds can't run into those of level 3, which start at 300009.
        for (int attempt = 0; !made && attempt < 5000; ++attempt) {
            made =
                TryLevel(number, recipe,
                         static_cast<uint64_t>(number) * 100003u + static_cast<uint64_t>(attempt));
        }
        ASSERT_TRUE(made) << number;
        // The start is compared as well as the rows, since the same walls with another start are
        // another puzzle.
        EXPECT_EQ(RowsOf(*made), RowsOf(*level)) << "level " << number;
        EXPECT_EQ(made->start(), level->start()) << "level " << number;
    }
}

TEST(MazeLevels, ShippedLevelsReadCleanlyFromOneToNinetyNine) {
    // Opened before the read, or the errors it logs would be missed.
    engine::LogCapture log;
    const LevelTable table = ReadShippedFile();
    // The first entry is shown when the count is wrong; front() on an empty log would be
    // undefined, hence the check.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u)
        << (log.entries().empty() ? "" : log.entries().front().text);
    // The upper bound is exclusive: 50 and 100 draw from levels 50 to 99, which is why the last
    // loop stops below maxlevelRandom.
    EXPECT_EQ(table.minLevelRandom, 50);
    EXPECT_EQ(table.maxlevelRandom, 100);
    ASSERT_EQ(table.levels.size(), static_cast<size_t>(kShippedLevels));
    for (int n = 1; n <= kShippedLevels; ++n) EXPECT_NE(table.Find(n), nullptr) << n;
    // Every level the random pool can draw is there.
    for (int n = table.minLevelRandom; n < table.maxlevelRandom; ++n)
        EXPECT_NE(table.Find(n), nullptr);
}

class MazeLevelsPlayed : public MazeFixture {};

// Each level's proof replayed through the game's own board: every roll paints what the rules say,
// the win comes once, on the last roll, and no unpainted floor is left in the picture.
TEST_F(MazeLevelsPlayed, EveryShippedLevelIsSolvableByRolls) {
    Open();
    const LevelTable& table = ShippedLevels();
    ASSERT_EQ(table.levels.size(), static_cast<size_t>(kShippedLevels));
    for (const LevelTemplate& shipped : table.levels) {
        const Solution& proof = ProofOf(shipped.number);
        // Checked before `solved`, because a search that stopped at its cap has proven nothing
        // either way.
        ASSERT_FALSE(proof.capped)
            << shipped.name() << ": the search reached its cap after " << proof.states << " states";
        ASSERT_TRUE(proof.solved) << shipped.name() << " cannot be painted by rolls";

        // One scene serves all the levels, so each round starts the game over; the check before
        // roll 0 fails if the previous level's win is still set.
        game->Init();
        engine::Object* copy = world->Instantiate(shipped.name(), &board->gameObject());
        ASSERT_NE(copy, nullptr) << shipped.name();
        Amaze_Level& level = *copy->GetComponent<Amaze_Level>();
        // The board takes the level first, then the ball is placed; the check below expects it on
        // that level's start.
        board->Init(level);
        ball->Init();
        ASSERT_EQ(ball->ballPos, shipped.start());
        // Read after the set-up and before any paint, so the difference at the end comes from this
        // level's win alone.
        const int levelBefore = game->currentLevel;
        Vec2 at = shipped.start();
        for (size_t r = 0; r < proof.rolls.size(); ++r) {
            ASSERT_FALSE(game->isWon()) << shipped.name() << ": won before roll " << r;
            // Holds the cells the roll enters, without the one it leaves. It is empty when a wall
            // or edge blocks the first step, and its last cell is where the next roll begins.
            const std::vector<Vec2> cells = RollCells(level.grid(), at, proof.rolls[r]);
            ASSERT_FALSE(cells.empty()) << shipped.name() << ": roll " << r << " does not move";
            // True is expected for every cell on the way, also where an earlier roll has already
            // painted.
            for (Vec2 cell : cells) ASSERT_TRUE(board->PaintBlock(cell.x, cell.y));
            at = cells.back();
        }
        // Together with the check before each roll, this pins the win to the last roll: not won
        // when it begins, won when it ends.
        EXPECT_TRUE(game->isWon()) << shipped.name() << ": the last roll wins";
        EXPECT_EQ(game->currentLevel, levelBefore + 1) << shipped.name() << ": once";
        EXPECT_EQ(level.countFloor, 0);
        const glm::u8vec4 floor = engine::ToColor32(board->colorFloor);
        const glm::u8vec4 outline = engine::ToColor32(board->colorCell_Floor);
        int unpainted = 0;
        // Pixels are 8-bit, so the two unpainted colours were converted to the same form;
        // comparing floats could miss a match through rounding.
        for (const glm::u8vec4& pixel : board->gameSprite->pixels32()) {
            unpainted += pixel == floor || pixel == outline ? 1 : 0;
        }
        EXPECT_EQ(unpainted, 0) << shipped.name() << ": unpainted floor left in the picture";
        // Removed at once, so the copies don't pile up under the board while the loop runs.
        world->DestroyImmediate(copy);
    }
}

TEST(MazeLevels, LevelsGrowFromAQuickFirstOneToAHardRandomPool) {
    const LevelTable& table = ShippedLevels();
    const LevelTemplate* first = table.Find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->sizeX, 5);
    EXPECT_EQ(first->sizeY, 5);
    const size_t firstRolls = ProofOf(1).rolls.size();
    EXPECT_GE(firstRolls, 3u);
    EXPECT_LE(firstRolls, 4u);

    // Both ends are included, so 20 to 30 averages eleven levels. A number missing from the table
    // adds no rolls but still counts in the divisor.
    const auto averageRolls = [&](int from, int to) {
        double sum = 0;
        for (int n = from; n <= to; ++n) {
            const LevelTemplate* level = table.Find(n);
            if (level)
                sum +=
                    static_cast<double>(SolveByRolls(level->grid(), level->start()).rolls.size());
        }
        return sum / (to - from + 1);
    };
    // The first three ranges stay below 50, where the random pool begins, so no level is counted
    // in two averages.
    const double early = averageRolls(1, 10), middle = averageRolls(20, 30),
                 late = averageRolls(40, 49), pool = averageRolls(50, 99);
    EXPECT_LT(early, middle);
    EXPECT_LT(middle, late);
    EXPECT_LT(late, pool) << "the random pool is the hardest";
    for (const LevelTemplate& level : table.levels) {
        // The 1.7 limit in whole numbers: 10 wide and 17 high gives 170 against 170 and passes, 18
        // high gives 180 and doesn't.
        EXPECT_LE(level.sizeY * 10, level.sizeX * 17) << level.name();
    }
}

TEST(MazeLevels, BrokenLevelsAreNamedAndTheOthersStillLoad) {
    // A ring of floor around a 2 by 2 wall: 16 cells less 4 leave the 12 expected below. The text
    // gives no floor count, so the reader has to work it out.
    const std::string good =
        R"({"name": "Amaze_Level_1", "sizeX": 4, "sizeY": 4, "startX": 0, "startY": 0,
            "rows": ["....", ".##.", ".##.", "...."]})";
    // Each row goes second in the list, after the good level. That is why a level whose name can't
    // be used is reported by its position, levels[1], while the others go by name.
    const struct {
        const char* level;
        const char* logged;
    } table[] = {
        {R"({"name": "Amaze_Level_2", "sizeX": 3, "sizeY": 4, "startX": 0, "startY": 0,
             "rows": ["...", "...", "...", "..."]})",
         "maze_levels.json: Amaze_Level_2.sizeX: 3 is outside 4 ... 20"},
        {R"({"name": "Amaze_Level_2", "sizeX": 4, "sizeY": 21, "startX": 0, "startY": 0,
             "rows": []})",
         "maze_levels.json: Amaze_Level_2.sizeY: 21 is outside 4 ... 20"},
        {R"({"name": "Amaze_Level_2", "sizeX": 10, "sizeY": 18, "startX": 0, "startY": 0,
             "rows": []})",
         "maze_levels.json: Amaze_Level_2.sizeY: 18 is more than 1.7 times sizeX 10: the board "
         "would not fit its frame"},
        {R"({"name": "Amaze_Level_2", "sizeX": 4, "sizeY": 4, "startX": 0, "startY": 0,
             "rows": ["....", "....", "...."]})",
         "maze_levels.json: Amaze_Level_2.rows: 3 rows, not sizeY 4"},
        {R"({"name": "Amaze_Level_2", "sizeX": 4, "sizeY": 4, "startX": 0, "startY": 0,
             "rows": ["....", ".....", "....", "...."]})",
         "maze_levels.json: Amaze_Level_2.rows[1]: 5 cells, not sizeX 4"},
        {R"({"name": "Amaze_Level_2", "sizeX": 4, "sizeY": 4, "startX": 0, "startY": 0,
             "rows": ["....", ".x..", "....", "...."]})",
         "maze_levels.json: Amaze_Level_2.rows: 'x' in row 1, column 1; cells are \"#\" (wall) or "
         "\".\" (floor)"},
        {R"({"name": "Amaze_Level_2", "sizeX": 4, "sizeY": 4, "startX": 1, "startY": 1,
             "rows": ["....", ".##.", ".##.", "...."]})",
         "maze_levels.json: Amaze_Level_2.startX: and startY (1, 1) are not on floor"},
        {R"({"name": "Amaze_Level_2", "sizeX": 4, "sizeY": 4, "startX": 4, "startY": 0,
             "rows": ["....", "....", "....", "...."]})",
         "maze_levels.json: Amaze_Level_2.startX: and startY (4, 0) are not on floor"},
        {R"({"name": "Amaze_Level_2", "sizeY": 4, "startX": 0, "startY": 0, "rows": []})",
         "maze_levels.json: Amaze_Level_2.sizeX: missing"},
        {R"({"name": "Amaze_Level_2", "sizeX": 4, "sizeY": 4, "startX": 0, "startY": 0,
             "rows": ["....", "....", "....", 7]})",
         "maze_levels.json: Amaze_Level_2.rows[3]: expected a text"},
        {R"({"name": "Level_2", "sizeX": 4, "sizeY": 4, "startX": 0, "startY": 0, "rows": []})",
         "maze_levels.json: levels[1].name: expected \"Amaze_Level_\" and a number from 1"},
        {R"({"name": "Amaze_Level_1", "sizeX": 4, "sizeY": 4, "startX": 0, "startY": 0,
             "rows": ["....", "....", "....", "...."]})",
         "maze_levels.json: Amaze_Level_1: there twice; the second is left out"},
    };
    // A capture for each row, so a message logged for an earlier row can't satisfy a later one.
    for (const auto& row : table) {
        engine::LogCapture log;
        const LevelTable levels = ReadText(std::string(R"({"minLevelRandom": 50,
            "maxlevelRandom": 100, "levels": [)") +
                                           good + ", " + row.level + "]}");
        EXPECT_TRUE(log.Contains(row.logged))
            << row.logged
            << "\nlogged: " << (log.entries().empty() ? "" : log.entries().front().text);
        // Stops here if the count is wrong, as front() below needs a level. In the duplicate row
        // both levels are number 1, but the second is all floor with 16 cells, so 12 shows that
        // the first was kept.
        ASSERT_EQ(levels.levels.size(), 1u) << row.logged;
        EXPECT_EQ(levels.levels.front().number, 1);
        EXPECT_EQ(levels.levels.front().countFloor, 12) << "counted, not read";
        EXPECT_EQ(RowsOf(levels.levels.front()),
                  (std::vector<std::string>{"....", ".##.", ".##.", "...."}))
            << "the good level is untouched";
    }
}

// Three kinds of damage: text that can't be parsed, an empty list, and a pool whose bounds are the
// wrong way round.
TEST(MazeLevels, AFileWithoutLevelOneStillPlaysOne) {
    const struct {
        const char* text;
        const char* logged;
    } table[] = {
        {"not json", "maze_levels.json: "},
        {R"({"minLevelRandom": 50, "maxlevelRandom": 100, "levels": []})",
         "maze_levels.json: there is no level \"Amaze_Level_1\"; a built-in one is played instead"},
        {R"({"minLevelRandom": 60, "maxlevelRandom": 20, "levels": []})",
         "maze_levels.json: minLevelRandom: must be below maxlevelRandom; keeping 50 and 100"},
    };
    for (const auto& row : table) {
        engine::LogCapture log;
        const LevelTable levels = ReadText(row.text);
        // Matches a part, since the row with unparsable text gives only the start of its message.
        EXPECT_TRUE(log.ContainsPart(row.logged)) << row.logged;
        ASSERT_NE(levels.Find(1), nullptr);
        EXPECT_TRUE(SolveByRolls(levels.Find(1)->grid(), levels.Find(1)->start()).solved)
            << "the built-in level can be played";
        // 60 and 20 are refused as a pair, so neither survives; text that can't be parsed ends
        // with the same 50 and 100.
        EXPECT_EQ(levels.minLevelRandom, 50);
        EXPECT_EQ(levels.maxlevelRandom, 100);
    }
    engine::LogCapture log;
    EXPECT_NE(ReadLevelTable("/nonexistent/maze_levels.json").Find(1), nullptr) << "no file";
}

}  // namespace
}  // namespace maze::testing
