// The shipped table is whole and playable; broken ones are refused part by part with the file
// and the field named, and the game goes on with the built-in part.
#include "games/slime_hit/slime_hit_tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/data_folder.h"
#include "games/slime_hit/slime_hit_rules.h"
#include "tests/support/files.h"

namespace slime_hit {
namespace {

using nlohmann::json;

// The conditions a table must meet whether it was shipped, built in or patched together after
// errors. A failed ASSERT leaves only this helper, so the calling test runs on.
void ExpectPlayable(const SlimeHitTable& table) {
    EXPECT_GE(table.countParts, kMinParts);
    EXPECT_LE(table.countParts, kMaxParts);
    // Cycling starts at this row, so the table needs at least one row from there on to repeat.
    ASSERT_GT(table.levels.size(), static_cast<size_t>(kFirstCycledRow));
    for (size_t i = 0; i < table.levels.size(); ++i) {
        const auto& level = table.levels[i];
        EXPECT_LT(level.countHitted, table.countParts) << "row " << i;
        // Each blob needs a free piece of its own: on a ring of 20, 4 occupied pieces leave room
        // for at most 16 blobs. The check before this one keeps a piece free even if the blob
        // count is wrong.
        EXPECT_LE(level.countHitted + level.countAttempts, table.countParts) << "row " << i;
        EXPECT_GE(level.countAttempts, 1) << "row " << i;
    }
    EXPECT_FALSE(table.colors.empty());
    // A boss level gives each blob its own stripe colour, so the largest blob count sets the least
    // number of colours.
    EXPECT_GE(table.colorsForBoss.size(), static_cast<size_t>(table.LargestBlobCount()));
    // Pure white marks a stripe as empty, so a white blob would leave its slot looking unfilled.
    // Alpha is left out of the comparison.
    for (const glm::vec4& c : table.colorsForBoss) EXPECT_NE(glm::vec3(c), glm::vec3(1.0f));
    EXPECT_GE(table.indicators, table.LargestBlobCount());
    ASSERT_FALSE(table.rotations.empty());
    for (const Presets& p : table.rotations) EXPECT_FALSE(p.program.empty());
}

// Cuts from the end, so the rows that stay keep their indices; a list that is already short enough
// is left alone.
void Truncate(json& list, size_t size) {
    while (list.size() > size) list.erase(list.size() - 1);
}

// The shipped file, changed by `edit`.
json Shipped(const std::function<void(json&)>& edit = {}) {
    // The file is parsed afresh on each call, so one case's edit cannot leak into the next.
    json document = json::parse(test_support::ReadFile(engine::DataFile(kTableFile)));
    if (edit) edit(document);
    return document;
}

TEST(SlimeHitTables, TheShippedTableLoadsWithoutAnErrorAndRisesFrom4To10Blobs) {
    engine::LogCapture log;
    const SlimeHitTable table = LoadSlimeHitTable(engine::DataFile(kTableFile));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Repeats each captured entry as a failure, so an entry below error level fails the test as
    // well and its text is shown.
    for (const auto& e : log.entries()) ADD_FAILURE() << e.text;
    ExpectPlayable(table);

    // With 115 rows, at least ten rows from 105 on take part in the cycle.
    EXPECT_GE(table.levels.size(), 115u);
    EXPECT_EQ(table.levels.front().countAttempts, 4);
    EXPECT_EQ(table.levels.front().countHitted, 0) << "a newcomer's first ring is empty";
    EXPECT_EQ(table.LargestBlobCount(), 10);
    for (const auto& level : table.levels) {
        EXPECT_GE(level.countAttempts, 4);
        EXPECT_LE(level.countAttempts, 10);
        EXPECT_GE(level.countHitted, 0);
        EXPECT_LE(level.countHitted, 4);
    }
    EXPECT_GE(table.colors.size(), 5u);
    EXPECT_GT(table.moneyPerHit, 0);
}

TEST(SlimeHitTables, TheBuiltInTableIsPlayable) {
    ExpectPlayable(BuiltInTable());
}

// Each case breaks one part of the shipped file and expects both a message naming the field and a
// table that can still be played.
TEST(SlimeHitTables, APartTheGameCannotPlayIsRefusedWithItsFieldNamed) {
    const SlimeHitTable builtIn = BuiltInTable();
    const struct {
        const char* what;
        std::function<void(json&)> edit;
        const char* logged;
    } cases[] = {
        {"105 level rows", [](json& d) { Truncate(d["levels"], 105); },
         "slime_hit.json: levels: 105 rows, but more than 105 are needed"},
        {"no level rows", [](json& d) { d["levels"] = json::array(); },
         "slime_hit.json: levels: 0 rows"},
        {"a row with no free piece",
         [](json& d) {
             // Twenty occupied pieces fill the whole ring of 20, so not even one blob could land.
             d["levels"][7] = {{"countAttempts", 2}, {"countHitted", 20}};
         },
         "slime_hit.json: levels[7]: 20 occupied pieces and 2 blobs do not fit a ring of 20"},
        {"a row whose blobs do not fit",
         [](json& d) {
             // Here nine pieces are free, but 11 + 10 = 21 is one more than the ring holds.
             d["levels"][9] = {{"countAttempts", 10}, {"countHitted", 11}};
         },
         "slime_hit.json: levels[9]: 11 occupied pieces and 10 blobs do not fit"},
        {"a white boss colour", [](json& d) { d["colorsForBoss"][3] = "#FFFFFF"; },
         "slime_hit.json: colorsForBoss[3]: pure white marks an empty boss stripe"},
        {"too few boss colours", [](json& d) { d["colorsForBoss"].erase(9); },
         "slime_hit.json: colorsForBoss: 9 colours, but a level throws up to 10 blobs"},
        {"a boss colour that is no colour", [](json& d) { d["colorsForBoss"][0] = "red"; },
         "slime_hit.json: colorsForBoss[0]: expected a colour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case keeps a message logged by an earlier one from satisfying
        // this check.
        engine::LogCapture log;
        const SlimeHitTable table = ParseSlimeHitTable(Shipped(c.edit), kTableFile);
        EXPECT_TRUE(log.ContainsPart(c.logged));
        ExpectPlayable(table);
    }
    // The refused part is the built-in one.
    const SlimeHitTable shortLevels =
        ParseSlimeHitTable(Shipped([](json& d) { Truncate(d["levels"], 100); }), kTableFile);
    // The sizes tell the two apart: the cut list has 100 rows, while a playable built-in one has
    // more than 105.
    EXPECT_EQ(shortLevels.levels.size(), builtIn.levels.size());
    const SlimeHitTable whiteBoss =
        ParseSlimeHitTable(Shipped([](json& d) { d["colorsForBoss"][3] = "#FFFFFF"; }), kTableFile);
    EXPECT_EQ(whiteBoss.colorsForBoss, builtIn.colorsForBoss);
}

// Several mistakes share one document to show that each is handled on its own. A bad field falls
// back to its default, a rotation without steps is dropped, and an unknown field is only reported.
TEST(SlimeHitTables, AWrongFieldKeepsItsDefaultAndTheRestOfTheRow) {
    engine::LogCapture log;
    const SlimeHitTable table = ParseSlimeHitTable(Shipped([](json& d) {
                                                       d["levels"][3]["countAttempts"] = "many";
                                                       // Five hex digits do not make a colour.
                                                       d["colors"][1]["color2"] = "#12345";
                                                       d["rotations"][0]["program"] = json::array();
                                                       d["rotations"][1]["program"][0]["speed"] =
                                                           5000;
                                                       d["ring"]["countParts"] = 40;
                                                       d["moneyPerHit"] = -1;
                                                       d["colour"] = 3;
                                                   }),
                                                   kTableFile);
    EXPECT_TRUE(log.ContainsPart("slime_hit.json: levels[3].countAttempts: expected a whole"));
    EXPECT_TRUE(log.ContainsPart("slime_hit.json: colors[1].color2: expected a colour"));
    EXPECT_TRUE(log.ContainsPart("slime_hit.json: rotations[0].program: a program needs at least"));
    // The index in the message is the position in the file, so it stays 1 although rotation 0 is
    // dropped.
    EXPECT_TRUE(log.ContainsPart("slime_hit.json: rotations[1].program[0].speed: 5000 is outside"));
    EXPECT_TRUE(log.ContainsPart("slime_hit.json: ring.countParts: 40 is outside 16 ... 24"));
    EXPECT_TRUE(log.ContainsPart("slime_hit.json: moneyPerHit: -1 is outside"));
    EXPECT_TRUE(log.ContainsPart("slime_hit.json: colour: unknown field"));
    ExpectPlayable(table);

    // The unedited file is the yardstick for what the errors must leave untouched.
    const SlimeHitTable shipped = ParseSlimeHitTable(Shipped(), kTableFile);
    EXPECT_EQ(table.levels[3].countAttempts, 4) << "the default blob count";
    EXPECT_EQ(table.levels[3].countHitted, shipped.levels[3].countHitted);
    EXPECT_EQ(table.levels.size(), shipped.levels.size()) << "nothing after the row shifts";
    // Only color2 of this entry was broken, so color1 must still be the shipped one.
    EXPECT_EQ(table.colors[1].color1, shipped.colors[1].color1);
    EXPECT_EQ(table.rotations.size(), shipped.rotations.size() - 1) << "the empty program goes";
    // 40 is refused and not clamped to the limit of 24; the ring gets 20 pieces.
    EXPECT_EQ(table.countParts, 20);
    EXPECT_EQ(table.moneyPerHit, SlimeHitTable{}.moneyPerHit) << "the default";
}

TEST(SlimeHitTables, AMissingOrBrokenFileGivesTheBuiltInTable) {
    test_support::TempFolder folder;
    const auto broken = folder.path() / "slime_hit.json";
    // The text stops inside the first row with its brackets still open, so it cannot be parsed as
    // JSON.
    test_support::WriteFile(broken, "{ \"levels\": [ {\"countAttempts\": 4 ");
    // missing.json is never written, so the first path covers a file that cannot be opened and the
    // second one that cannot be parsed.
    for (const auto& path : {folder.path() / "missing.json", broken}) {
        SCOPED_TRACE(path.string());
        engine::LogCapture log;
        const SlimeHitTable table = LoadSlimeHitTable(path);
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsPart("using the built-in table"));
        EXPECT_EQ(table.levels.size(), BuiltInTable().levels.size());
        ExpectPlayable(table);
    }
}

}  // namespace
}  // namespace slime_hit
