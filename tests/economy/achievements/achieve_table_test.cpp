/*
 * Checks the achievement table from the JSON file to the built window. The loader runs on the
 * shipped table and on a temporary file full of broken rows, and the scene test builds the window
 * and reads back what it lists. Log captures serve as a second result next to the returned rows,
 * so each capture has to exist before the call it watches.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "assets/generators/pictures.h"
#include "core/language_texts.h"
#include "economy/achievements/achieve_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/scene/data_folder.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/files.h"

namespace {

using core::TypeAchive;

TEST(AchieveTableTest, TheShippedTableHasEveryKindOnceWithRisingTargets) {
    engine::LogCapture log;
    const auto rows = economy::LoadAchieveTable(engine::DataFile("achievements.json"));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    ASSERT_EQ(rows->size(), 19u);
    std::set<core::TypeAchive> kinds;
    for (const economy::AchieveInfo& row : *rows) {
        kinds.insert(row.typeAchive);
        // Equal neighbours pass this check, so two steps may share a target. Together with the
        // next line it proves that all five targets are positive.
        EXPECT_TRUE(std::is_sorted(row.levels.begin(), row.levels.end()));
        EXPECT_GT(row.levels[0], 0);
    }
    // A set drops duplicates, so 19 kinds out of 19 rows means that no kind is listed twice.
    EXPECT_EQ(kinds.size(), 19u);
}

TEST(AchieveTableTest, TheMainScenesWindowListsEveryShippedRowUnderItsOwnName) {
    engine::World world;
    platform::HeadlessRunner runner(world);
    assets::RegisterGeneratedPictures(world.resources());
    // The capture opens before construction so that messages logged while the texts and the window
    // are built count as well as those from the frames.
    engine::LogCapture log;
    world.BeginConstruction();
    core::BuildLanguageTexts(world);
    economy::AchieveManager& manager =
        economy::BuildAchievements(world, *world.CreateObject("UI Root"));
    world.EndConstruction();
    runner.RunFrames(4);
    ASSERT_TRUE(manager.isInit);
    EXPECT_EQ(manager.achievesGrid->gameObject().childCount(), 19u);
    EXPECT_FALSE(log.ContainsPart("Dont Found"));
    EXPECT_EQ(manager.GetAchieveWithType(core::TypeAchive::CollectMoney)->label->text,
              "Coins collected: 0/1000");
}

TEST(AchieveTableTest, ABrokenRowIsNamedWithItsFieldAndLeftOut) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "achievements.json";
    // The stream is a temporary, so it is closed and flushed at the end of this statement, before
    // the loader opens the same file.
    std::ofstream(file) << R"({"achievements": [
        {"type": "MakeSlime", "levels": [1, 2, 3, 4, 5], "rewards": [1, 1, 1, 1, 1], "reward": "Money"},
        {"type": "Nothing", "levels": [1, 2, 3, 4, 5], "rewards": [1, 1, 1, 1, 1], "reward": "Money"},
        {"type": "SpinWheel", "levels": [1, 2, 3, 4], "rewards": [1, 1, 1, 1, 1], "reward": "Money"},
        {"type": "PhotoSlime", "levels": [1, 0, 3, 4, 5], "rewards": [1, 1, 1, 1, 1], "reward": "Money"},
        {"type": "OpenChest", "levels": [1, 2, 3, 4, 5], "rewards": [1, 1, -1, 1, 1], "reward": "Money"},
        {"type": "OpenChest", "levels": [1, 2, 3, 4, 5], "rewards": [1, 1, 1, 1, 1], "reward": "Gold"},
        {"type": "MakeSlime", "levels": [1, 2, 3, 4, 5], "rewards": [1, 1, 1, 1, 1], "reward": "Cristal"},
        {"type": "TimeInGame", "levels": [0, 2, 3, 4, 5], "rewards": [1, 1, 1, 1, 1], "reward": "Money"},
        {"type": "TimeInGame", "levels": [1, "x", 3, 4, 5], "rewards": [1, 1, 1, 1, 1], "reward": "Money"},
        {"type": "TimeInGame", "levels": [1, 2, 3, 4, 5], "rewards": [1, 1, 1, 1, 1]}
    ]})";
    engine::LogCapture log;
    const auto rows = economy::LoadAchieveTable(file);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    // Row 6 lists MakeSlime again with Cristal. Money here shows that the first row of a kind
    // stands and the later one is dropped.
    EXPECT_EQ((*rows)[0].typeReward, core::TypeRewardAchieve::Money);
    // The numbers are zero-based positions in the file, not in the returned rows. Row 3 drops from
    // 1 to 0 and breaks the order rule, while row 7 starts at 0 and breaks the rule for the first
    // target.
    for (const char* problem :
         {"achievements[1].type: \"Nothing\" is no achievement kind",
          "achievements[2].levels: expected a list of 5 numbers",
          "achievements[3].levels: must not go down from one step to the next",
          "achievements[4].rewards[2]: -1 is outside 0 ... 1000000",
          "achievements[5].reward: \"Gold\" is not one of Money, Cristal",
          "achievements[6].type: MakeSlime is listed already",
          "achievements[7].levels[0]: must be a target above 0",
          "achievements[8].levels[1]: expected a number", "achievements[9].reward: missing",
          "achievements[9]: the row is left out"}) {
        EXPECT_TRUE(log.Contains(std::string("achievements.json: ") + problem)) << problem;
    }
    // A file that cannot be opened gives no value at all, unlike a file with bad rows, which still
    // returns the good ones.
    EXPECT_FALSE(economy::LoadAchieveTable(folder.path() / "none.json").has_value());
}

}  // namespace
