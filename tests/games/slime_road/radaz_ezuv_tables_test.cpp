// The shipped tables load clean and hold what the game needs; a broken table is logged with its
// file and field and the game keeps a playable value.
#include "games/slime_road/radaz_ezuv_tables.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "games/slime_road/radaz_ezuv_art.h"
#include "tests/support/files.h"

namespace slime_road {
namespace {

// Checks the two table loaders from both sides. The shipped JSON files are read from the source
// tree and must log no error, while broken JSON is written to a temporary folder and loaded
// through the same functions. Each check pairs a captured log with the table that came back, so a
// loader has to report a fault and still return usable values. A capture has to exist before the
// load whose messages it is to hold.
std::filesystem::path Shipped(const char* file) {
    return test_support::SourcePath(std::string("assets/data/") + file);
}

class RadazEzuvTables : public ::testing::Test {
protected:
    // The file name matters: the expected messages start with "rules.json". Each call overwrites
    // the previous text, so one test can load many variants.
    RulesTable Rules(std::string_view text) {
        test_support::WriteFile(folder / "rules.json", text);
        return LoadRulesTable(folder / "rules.json");
    }
    // Checked against the game's own model and pattern names, so a name passes here only if the
    // game knows it.
    LooksTable Looks(std::string_view text) {
        test_support::WriteFile(folder / "looks.json", text);
        return LoadLooksTable(folder / "looks.json", BallModelNames(), RoadPatternNames());
    }
    // GoogleTest builds a new fixture for each test, so no test sees a file another one wrote.
    test_support::TempFolder folder;
};

TEST_F(RadazEzuvTables, TheShippedTablesLoadWithoutAProblem) {
    engine::LogCapture log;
    const RulesTable rules = LoadRulesTable(Shipped(kRulesTableFile));
    const LooksTable looks =
        LoadLooksTable(Shipped(kLooksTableFile), BallModelNames(), RoadPatternNames());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_LT(rules.distanceTake, rules.maxDistanceLose);
    EXPECT_LT(rules.maxDistanceLose, rules.maxMoveX) << "a ring can be missed";
    // ASSERT rather than EXPECT, because the lines below index up to row 3 and must not run on a
    // shorter list.
    ASSERT_EQ(rules.streaks.size(), 4u);
    EXPECT_EQ(rules.streaks[1].minValue, 3);
    EXPECT_FLOAT_EQ(rules.streaks[3].multiplier, 3.0f);
    ASSERT_EQ(rules.targetRewards.size(), 4u);
    EXPECT_EQ(rules.targetRewards[0].distanceToResult, 50);
    EXPECT_EQ(rules.targetRewards[0].money, 100);
    EXPECT_EQ(rules.targetRewards[3].money, 10);
    // These are lower bounds, so looks can be added without touching this test; the rule lists
    // above are held to exactly four rows.
    EXPECT_GE(looks.themes.size(), 5u);
    EXPECT_GE(looks.roads.size(), 3u);
    EXPECT_GE(looks.balls.size(), 3u);
    for (const Theme& theme : looks.themes) EXPECT_FALSE(theme.takeRing.empty()) << theme.name;
    EXPECT_EQ(looks.roads.front().unlockLevel, 0);
    EXPECT_EQ(looks.balls.front().unlockLevel, 0);
    EXPECT_GT(looks.balls.back().unlockLevel, 0) << "some looks wait for the helix levels";
}

TEST_F(RadazEzuvTables, BrokenRulesAreNamedByFileAndFieldAndStayPlayable) {
    // Entries ending in a colon pin only the file and field, not the reason. Two rows both
    // starting at 3 are refused, so minValue must rise strictly.
    const struct {
        const char* text;
        const char* logged;
    } cases[] = {
        {"[]", "rules.json"},
        {R"({"distanceTake": 0.3, "maxDistanceLose": 0.2})",
         "rules.json: distanceTake: must be below maxDistanceLose"},
        {R"({"maxMoveX": "wide"})", "rules.json: maxMoveX:"},
        {R"({"streaks": [{"minValue": 3, "multiplier": 1}, {"minValue": 3, "multiplier": 2}]})",
         "rules.json: streaks[1].minValue: must rise from row to row"},
        {R"({"targetRewards": [{"distanceToResult": 300, "money": 5},
                               {"distanceToResult": 50, "money": 9}]})",
         "rules.json: targetRewards[1].distanceToResult: must rise from row to row"},
        {R"({"targetRewards": [{"distanceToResult": 50, "money": -4}]})",
         "rules.json: targetRewards[0].money:"},
    };
    const RulesTable builtIn;
    for (const auto& c : cases) {
        // A new capture for each case, so a message from an earlier one cannot satisfy this check.
        engine::LogCapture log;
        const RulesTable table = Rules(c.text);
        EXPECT_TRUE(log.ContainsPart(c.logged)) << c.text;
        // In the second case the file gives 0.3 and 0.2, which would fail here if the loader kept
        // both as written.
        EXPECT_LT(table.distanceTake, table.maxDistanceLose) << c.text;
        EXPECT_FALSE(table.streaks.empty());
        EXPECT_FALSE(table.targetRewards.empty());
    }
    // A bad row leaves the whole list as the code ships it, never half a list.
    engine::LogCapture log;
    // Row 0 is sound and row 1 has no multiplier, so the message must name streaks[1].
    const RulesTable half =
        Rules(R"({"streaks": [{"minValue": 0, "multiplier": 1}, {"minValue": 2}]})");
    EXPECT_EQ(half.streaks.size(), builtIn.streaks.size());
    EXPECT_TRUE(log.ContainsPart("streaks[1]"));
}

TEST_F(RadazEzuvTables, BrokenLooksAreNamedAndLeftOut) {
    engine::LogCapture log;
    // Indexes in the messages count entries as written: the stray 7 is themes[1], so "Bad" is
    // themes[2]. Both of its faults must be logged, not just the first.
    const LooksTable looks = Looks(R"({
        "themes": [{"name": "Ok", "road": ["#ffffff", "#000000"]}, 7,
                   {"name": "Bad", "ball": "red", "road": ["#ffffff"]}],
        "roads": [{"name": "Dots", "pattern": "dots", "unlockLevel": 4},
                  {"name": "Stars", "pattern": "stars"}],
        "balls": [{"model": "Cube"}, {"model": "Teapot"}]
    })");
    EXPECT_TRUE(log.ContainsPart("looks.json: themes[2].ball:"));
    EXPECT_TRUE(log.ContainsPart("looks.json: themes[2].road: must hold the two road colours"));
    EXPECT_TRUE(log.ContainsPart("looks.json: roads[1].pattern: \"stars\" is no road pattern"));
    EXPECT_TRUE(log.ContainsPart("looks.json: balls[1].model: \"Teapot\" names no ball model"));
    // Unlike an unknown pattern, this fault does not drop the row: "Dots" stays and its level 4
    // becomes 0.
    EXPECT_TRUE(log.ContainsPart("looks.json: roads[0].unlockLevel: must be 0"));
    EXPECT_EQ(looks.themes.size(), 1u) << "only the sound theme is kept";
    ASSERT_EQ(looks.roads.size(), 1u);
    EXPECT_EQ(looks.roads[0].unlockLevel, 0) << "the first road is always open";
    ASSERT_EQ(looks.balls.size(), 1u);
    EXPECT_EQ(looks.balls[0].model, "Cube");

    // Empty lists are valid JSON but leave nothing to show, so each must come back with one entry.
    const LooksTable empty = Looks(R"({"themes": [], "roads": [], "balls": []})");
    EXPECT_EQ(empty.themes.size(), 1u);
    EXPECT_EQ(empty.roads.size(), 1u);
    EXPECT_EQ(empty.balls.size(), 1u);
}

}  // namespace
}  // namespace slime_road
