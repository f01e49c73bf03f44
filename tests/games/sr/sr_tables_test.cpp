// The shipped SR tables load clean and hold what the game needs; each broken table is logged
// with its file and field and the game keeps a playable value.
#include "games/sr/sr_tables.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "games/sr/sr_rules.h"
#include "tests/support/files.h"

namespace sr {
namespace {

// LoadLooksTable checks ball models and road patterns against these two lists. "Teapot" and
// "stars" must stay out of them, since a test below uses both as unknown names.
const std::vector<std::string> kModels{"Sphere", "Faceted", "Striped"};
const std::vector<std::string> kPatterns{"plain", "dots", "checker", "waves"};

std::filesystem::path Shipped(const char* file) {
    return test_support::SourcePath(std::string("assets/data/") + file);
}

// Each helper writes its text under the table's shipped file name and loads it with the real
// loader. The logged errors then carry the same file names as in the game, and ExpectError
// searches for those.
class SrTables : public ::testing::Test {
protected:
    RulesTable Rules(std::string_view text) {
        test_support::WriteFile(folder / "sr_rules.json", text);
        return LoadRulesTable(folder / "sr_rules.json");
    }
    // Levels are read against a default-built RulesTable, so the conditions they name resolve to
    // the built-in ones and no sr_rules.json has to exist in the folder.
    LevelsTable Levels(std::string_view text) {
        test_support::WriteFile(folder / "sr_levels.json", text);
        return LoadLevelsTable(folder / "sr_levels.json", RulesTable());
    }
    LooksTable Looks(std::string_view text) {
        test_support::WriteFile(folder / "sr_looks.json", text);
        return LoadLooksTable(folder / "sr_looks.json", kModels, kPatterns);
    }
    // The one error logged names the file and the field.
    static void ExpectError(const engine::LogCapture& log, std::string_view where) {
        // The count is a lower bound, because one broken table may log several errors and a test
        // may then look for several places in the same log.
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsPart(where)) << "no error naming " << where;
    }
    // GoogleTest builds a new fixture for each test, so tests share no files. Within one test a
    // second load overwrites the first file.
    test_support::TempFolder folder;
};

TEST_F(SrTables, TheShippedTablesLoadWithoutAProblem) {
    // The capture has to exist before the loads, or their errors would go uncounted.
    engine::LogCapture log;
    const RulesTable rules = LoadRulesTable(Shipped(kRulesTableFile));
    const LevelsTable levels = LoadLevelsTable(Shipped(kLevelsTableFile), rules);
    const LooksTable looks = LoadLooksTable(Shipped(kLooksTableFile), kModels, kPatterns);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(rules.speedEarth, 5);
    EXPECT_EQ(rules.generateNextRoadSqrDistance, 10);
    EXPECT_TRUE(rules.isGenerateConfig);
    ASSERT_EQ(rules.ringscondition_settings.size(), 31u);
    // Conditions are found by position: a row's ringsCondition, cast to a number, is the index
    // into this list. A reordered list would give rows other lanes without any name being wrong.
    EXPECT_TRUE(rules.ringscondition_settings[27].isMove);  // RC_0001_Move
    EXPECT_GE(levels.rf_presets.size(), 3u);
    // One flag for each ring type, indexed by the enum's value, so this relies on the three types
    // being 0, 1 and 2. Rows whose condition holds no rings are passed over, because their ring
    // type puts nothing on the road.
    bool kinds[3] = {};
    for (const auto& preset : levels.rf_presets) {
        EXPECT_GE(preset.platformsPreset.size(), 10u);
        for (const auto& p : preset.platformsPreset) {
            if (GetCountRings(rules.ringscondition_settings[static_cast<size_t>(p.ringsCondition)]))
                kinds[static_cast<int>(p.ringType)] = true;
        }
    }
    EXPECT_TRUE(kinds[0] && kinds[1] && kinds[2]) << "presets mix Ball, Selector and Coin rings";
    EXPECT_EQ(levels.emptyPlatform.ringsCondition, SR_RoadGenerator_RingsCondition::RC_000);
    EXPECT_GE(levels.configs.size(), 1u);
    EXPECT_GE(looks.themes.size(), 3u);
    EXPECT_GE(looks.roads.size(), 3u);
    EXPECT_GE(looks.balls.size(), 2u);
}

TEST_F(SrTables, EachBrokenRuleIsNamedAndTheBuiltInKept) {
    // Writes the complete condition list as JSON from the built-in names, so that a test can break
    // another field and leave this one valid. Lanes become digits: {true, true, true} is written
    // as "111".
    const std::string conditions = [] {
        std::string s = "[";
        for (const char* n : kRingsConditionNames) {
            const auto st = SettingsFromName(n);
            std::string lanes;
            for (bool b : st.bools) lanes += b ? '1' : '0';
            // The string holds only "[" before the first entry, so a size above 1 means a comma is
            // due.
            s += std::string(s.size() > 1 ? "," : "") + "{\"name\":\"" + n + "\",\"lanes\":\"" +
                 lanes + "\",\"isMove\":" + (st.isMove ? "true" : "false") + "}";
        }
        return s + "]";
    }();
    // Valid remaining fields and the closing brace, shared by both blocks so that each has just
    // one broken field.
    const std::string tail = R"(,"streaks":[{"minValue":0,"multiplier":1}],
        "targetRewards":[{"distanceToResult":100,"money":5}]})";
    {
        engine::LogCapture log;
        // One condition is given where 31 are needed. The result has all 31 again, so a short list
        // is replaced as a whole and rows can still index it by enum value.
        const RulesTable t = Rules(R"({"offsets_X_For3Colors":[-0.3,0,0.3],
            "offsets_X_For4Colors":[-0.4,-0.1,0.1,0.4],"ringsConditions":[{"name":"RC_000","lanes":"000"}])" +
                                   tail);
        ExpectError(log, "sr_rules.json: ringsConditions");
        EXPECT_EQ(t.ringscondition_settings.size(), 31u);
        EXPECT_EQ(t.ringscondition_settings[7].bools, (std::vector<bool>{true, true, true}));
    }
    {
        // 0.2 between lanes is under 2 * 0.12.
        engine::LogCapture log;
        const RulesTable t = Rules(R"({"offsets_X_For3Colors":[-0.3,0,0.3],
            "offsets_X_For4Colors":[-0.3,-0.1,0.1,0.3],"ringsConditions":)" +
                                   conditions + tail);
        ExpectError(log, "sr_rules.json: offsets_X_For4Colors");
        EXPECT_EQ(t.offsets_X_For4Colors, RulesTable().offsets_X_For4Colors);
        // The fallback is per field: these lanes are 0.3 apart, over the 0.24 needed, so the
        // file's values stay although the four-lane offsets beside them were refused.
        EXPECT_EQ(t.offsets_X_For3Colors, (std::vector<float>{-0.3f, 0.0f, 0.3f}));
    }
}

TEST_F(SrTables, EachBrokenLevelIsNamedAndLeftOut) {
    const std::string empty = R"("emptyPlatform":{"condition":"RC_000"})";
    // Ten empty rows, long enough to be accepted as a preset or as a road. The last block shows a
    // preset of one row and a road of none being refused.
    const std::string ten = [] {
        std::string s;
        for (int i = 0; i < 10; ++i) s += std::string(i ? "," : "") + R"({"condition":"RC_000"})";
        return s;
    }();
    const std::string goodConfig = R"("configs":[{"roads":[{"platforms":[)" + ten + "]}]}]";
    struct Case {
        std::string presetPlatform;
        std::string where;
    };
    // The first case has four lanes but three colours. The second asks for random colours on a
    // four-lane condition. The third has the right number of colours, so only the name at index 1,
    // Color_09, is at fault.
    const std::vector<Case> cases{
        {R"({"ring":"Ball","condition":"RC_1111","colors":["Color_01","Color_02","Color_03"]})",
         "presets[1].platforms[0].colors"},
        {R"({"ring":"Ball","condition":"RC_0110","isRandomColors":true})",
         "presets[1].platforms[0].isRandomColors"},
        {R"({"ring":"Ball","condition":"RC_010","colors":["Color_01","Color_09","Color_01"]})",
         "presets[1].platforms[0].colors[1]"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // Preset 0 is good and the broken row leads preset 1, with ten good rows after it. Those
        // ten would be enough by themselves, so a count of one preset proves that a bad row drops
        // its whole preset and not just itself.
        const LevelsTable t =
            Levels("{" + empty + R"(,"presets":[{"platforms":[)" + ten + R"(]},{"platforms":[)" +
                   c.presetPlatform + "," + ten + "]}]," + goodConfig + "}");
        ExpectError(log, "sr_levels.json: " + c.where);
        EXPECT_EQ(t.rf_presets.size(), 1u) << "the broken preset is left out";
    }
    {
        // Here nothing usable is left in either list, so the built-in ones step in. The ten rows
        // checked below tell the built-in preset from the file's own, which had one.
        engine::LogCapture log;
        const LevelsTable t =
            Levels("{" + empty + R"(,"presets":[{"platforms":[{"condition":"RC_000"}]}],)" +
                   R"("configs":[{"roads":[{"platforms":[]}]}]})");
        ExpectError(log, "sr_levels.json: presets[0].platforms");
        ExpectError(log, "sr_levels.json: configs[0].roads[0].platforms");
        EXPECT_EQ(t.rf_presets.size(), 1u) << "the built-in preset";
        EXPECT_EQ(t.rf_presets[0].platformsPreset.size(), 10u);
        ASSERT_EQ(t.configs.size(), 1u) << "the built-in configuration";
        EXPECT_FALSE(t.configs[0].roads[0].platforms.empty());
    }
}

TEST_F(SrTables, TooFewColoursAndUnknownLooksAreNamed) {
    engine::LogCapture log;
    // Gives a single colour, a pattern outside kPatterns and a model outside kModels. Each is
    // reported separately, so the first error does not stop the loader from checking the rest.
    const LooksTable t = Looks(R"({"colors":[{"material":"#ff0000","cameraColors":"#ffffff",
        "cubesColors":"#ffffff"}],"themes":[{"name":"A","road":["#ffffff","#000000"]}],
        "roads":[{"name":"X","pattern":"stars"}],"balls":[{"model":"Teapot"}]})");
    ExpectError(log, "sr_looks.json: colors");
    ExpectError(log, "sr_looks.json: roads[0].pattern");
    ExpectError(log, "sr_looks.json: balls[0].model");
    // The file has no second colour, so this entry can only come from the built-in table.
    EXPECT_EQ(t.colors[1].material, LooksTable().colors[1].material);
    EXPECT_EQ(t.roads.size(), 1u);
    // The only ball listed was refused, and the list falls back to one model instead of staying
    // empty.
    EXPECT_EQ(t.balls, (std::vector<std::string>{"Sphere"}));
}

}  // namespace
}  // namespace sr
