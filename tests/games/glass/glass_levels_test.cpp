// The shipped levels: the table reads whole and sound, and every level is won by drawing its own
// hint through the game's drawing as a finger would, also with the hint a little off.
#include "games/glass/glass_levels.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/data_folder.h"
#include "games/glass/glass_content_parts.h"
#include "games/glass/hg_controller.h"
#include "games/glass/hg_glass.h"
#include "games/glass/hg_level.h"
#include "games/glass/hg_water_controller.h"
#include "tests/games/glass/glass_player.h"

namespace glass::testing {
namespace {

// Checks the level table the game ships with, first as data and then by playing it. The data tests
// read, write and break tables without opening a game, apart from one that opens a session to
// measure the glasses and the drops. The last test runs once for each level and hands the trial
// lines made from its hint to PlayLine, which reports whether every point was taken and whether
// the level was won. A level added or changed in the data therefore has to be winnable by its own
// hint to pass.
constexpr int kShippedLevels = 30;
constexpr float kTimeGame = 15.0f;

const LevelTable& Shipped() {
    // Read from the data folder on the first call and then shared, so the tests run for each level
    // do not read the file again.
    static const LevelTable table = ReadLevelTable(engine::DataFolder());
    return table;
}

TEST(GlassLevels, TheTableHoldsEveryLevelOneToMaxLevelEachSound) {
    const LevelTable& table = Shipped();
    ASSERT_EQ(table.maxLevel, kShippedLevels);
    ASSERT_EQ(table.levels.size(), static_cast<size_t>(kShippedLevels));
    for (int n = 1; n <= kShippedLevels; ++n) {
        const LevelData* level = table.Find(n);
        // An assertion that stops the test, because the lines below follow the pointer.
        ASSERT_NE(level, nullptr) << "level " << n;
        EXPECT_LE(LineLength(level->hint), kMaxInk)
            << "level " << n << ": the hint is longer than the ink";
        EXPECT_GE(level->countDrops, 1) << n;
        EXPECT_LE(level->countDrops, 100) << n;
        for (glm::vec2 p : level->hint) {
            // A line ends when the finger enters the top strip, so a hint that reached it could
            // not be drawn to its end.
            EXPECT_LT(p.y, level->levelSize * 0.7f) << "level " << n << ": hint in the top strip";
        }
    }
    EXPECT_EQ(table.Find(1)->glass2, std::nullopt) << "the first level teaches one glass";
    const auto twoGlasses = std::count_if(table.levels.begin(), table.levels.end(),
                                          [](const LevelData& l) { return l.glass2.has_value(); });
    EXPECT_GE(twoGlasses, 5);
    const auto moving =
        std::count_if(table.levels.begin(), table.levels.end(), [](const LevelData& l) {
            return std::any_of(l.obstacles.begin(), l.obstacles.end(),
                               [](const ObstacleData& o) { return o.dynamic; });
        });
    EXPECT_GE(moving, 10);
}

TEST(GlassLevels, EveryGlassInUseHasCheckPointsAndNoParkedDropIsNearOne) {
    // Level 3 is opened because it uses both glasses, as the assertion in the loop demands.
    GlassSession session(Shipped(), 3, 1);
    ASSERT_NE(session.controller, nullptr);
    for (HG_Glass* glass : {session.controller->glass.get(), session.controller->glass2.get()}) {
        ASSERT_NE(glass, nullptr);
        ASSERT_TRUE(glass->isGlassEnabled);
        const std::vector<glm::vec2> points = glass->GetCheckVectors();
        EXPECT_EQ(points.size(), 3u);
        for (glm::vec2 point : points) {
            for (const auto& drop : session.water->drops) {
                const glm::vec3 at = drop->transform().position();
                // Drops waiting for the pour have to be far from every check point, or a glass
                // could count them as water in it before any was poured.
                EXPECT_GT(glm::distance(glm::vec2(at.x, at.y), point), 10.0f);
            }
        }
    }
    EXPECT_FALSE(session.controller->glass->GetCheckVectors().empty());
    EXPECT_TRUE(session.controller->curLevel->Check().empty());
}

TEST(GlassLevels, ABrokenLevelIsLeftOutNamingFileLevelAndField) {
    engine::LogCapture log;
    // Level 2 has a spout without y, and level 3 an obstacle whose name is not accepted. The
    // messages count rows from 0, so levels[1] is level 2. One bad field leaves out its whole row,
    // while level 1 is kept.
    const LevelTable table = ParseLevelTable(R"({"maxLevel": 3, "levels": [
        {"level": 1, "spout": {"x": 0, "y": 3}, "glass": {"x": 1, "y": -2}, "hint": [[0, 0], [1, 0]]},
        {"level": 2, "spout": {"x": 0}, "glass": {"x": 1, "y": -2}, "hint": [[0, 0], [1, 0]]},
        {"level": 3, "spout": {"x": 0, "y": 3}, "glass": {"x": 1, "y": -2}, "hint": [[0, 0], [1, 0]],
         "obstacles": [{"name": "Blob_1", "x": 0, "y": 0, "w": 1}]}]})",
                                             "glass_levels.json");
    ASSERT_EQ(table.levels.size(), 1u);
    EXPECT_EQ(table.levels[0].number, 1);
    EXPECT_TRUE(log.Contains("glass_levels.json: levels[1].spout.y: missing"));
    EXPECT_TRUE(log.Contains("glass_levels.json: levels[1]: the row is left out"));
    EXPECT_TRUE(log.ContainsPart("glass_levels.json: levels[2].obstacles[0].name: \"Blob_1\""));
    // Text that is no JSON at all gives an empty table, so callers have to expect one without
    // levels.
    EXPECT_TRUE(ParseLevelTable("not json", "glass_levels.json").levels.empty());
}

TEST(GlassLevels, TheTableReadsBackAsItWasWritten) {
    const LevelTable& table = Shipped();
    const LevelTable again = ParseLevelTable(WriteLevelTable(table), "written");
    // Has to hold before the loop, which uses one index for both tables.
    ASSERT_EQ(again.levels.size(), table.levels.size());
    for (size_t i = 0; i < table.levels.size(); ++i) {
        EXPECT_EQ(again.levels[i].hint.size(), table.levels[i].hint.size());
        EXPECT_EQ(again.levels[i].obstacles.size(), table.levels[i].obstacles.size());
    }
}

// The parameter is the number of the level, not its place in the table.
class EveryShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryShippedLevel, IsWonByItsHintDrawnByAFingerAlsoALittleOff) {
    const LevelData* level = Shipped().Find(GetParam());
    ASSERT_NE(level, nullptr) << "level " << GetParam() << " is not in the table";
    for (const Trial& trial : TrialsOf(*level)) {
        const PlayResult result =
            PlayLine(Shipped(), level->number, trial.line, trial.seed, kTimeGame);
        // Checked apart from the win, so a failure tells a line that the drawing refused in part
        // from one that was drawn whole and still did not fill the glasses.
        EXPECT_TRUE(result.everyPointTaken) << trial.name << ": " << result.Describe();
        EXPECT_TRUE(result.won) << trial.name << ": " << result.Describe();
    }
}

// Range leaves out its end, so the 1 added makes level 30 the last one played.
INSTANTIATE_TEST_SUITE_P(Levels, EveryShippedLevel, ::testing::Range(1, kShippedLevels + 1));

}  // namespace
}  // namespace glass::testing
