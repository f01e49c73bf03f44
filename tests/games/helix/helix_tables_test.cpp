// The data tables: the shipped files read cleanly, broken ones are named in the log and lose
// nothing.
#include "games/helix/helix_tables.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "games/helix/helix_art.h"
#include "tests/support/files.h"

namespace helix {
namespace {

std::string ShippedFile(const std::string& name) {
    return test_support::ReadFile(test_support::SourcePath("assets/data/" + name));
}

TEST(HelixTables, ShippedFilesReadWithoutAProblem) {
    engine::LogCapture log;
    const TowerTable tower = ParseTowerTable(ShippedFile(kTowerTableFile), kTowerTableFile);
    const std::vector<ThemeColors> themes =
        ParseThemeTable(ShippedFile(kThemeTableFile), kThemeTableFile);
    const BallTable balls =
        ParseBallTable(ShippedFile(kBallTableFile), kBallTableFile, BallModelNames());
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;

    EXPECT_EQ(360 % tower.anglePerUnit, 0);
    EXPECT_GE(themes.size(), 5u);
    EXPECT_LE(themes.size(), 8u);
    EXPECT_GE(balls.items.size(), 4u);
    EXPECT_EQ(balls.items.front().unlockLevel, 0) << "the first ball is always open";
}

TEST(HelixTables, BrokenTowerFieldsAreNamedAndReplaced) {
    const TowerTable shipped;
    const struct {
        const char* text;
        const char* logged;
    } table[] = {
        {R"({"anglePerUnit": 7, "kinds": [{}, {}, {}]})",
         "helix_tower.json: field \"anglePerUnit\" must divide 360; using 15"},
        {R"({"anglePerUnit": 0})",
         "helix_tower.json: field \"anglePerUnit\" is out of range; using 15"},
        {R"({"kinds": [{"minAngleUnit": 0}, {}, {}]})",
         "helix_tower.json: field \"kinds[0].minAngleUnit\" is out of range; using 3"},
        {R"({"kinds": [{}, {"minAngleUnit": 4, "maxAngleUnit": 2}, {}]})",
         "helix_tower.json: field \"kinds[1].maxAngleUnit\" is below minAngleUnit; using the "
         "built-in widths"},
        {R"({"kinds": [{}, {"maxAngleUnit": "wide"}, {}]})",
         "helix_tower.json: field \"kinds[1].maxAngleUnit\" is not a whole number; using 5"},
        {R"({"kinds": [{}, {}]})",
         "helix_tower.json: field \"kinds\" must list the three kinds Empty, Basic, Death; using "
         "the built-in ones"},
        {R"({"kinds": )", "helix_tower.json: not a JSON object; using the built-in table"},
    };
    for (const auto& row : table) {
        engine::LogCapture log;
        const TowerTable t = ParseTowerTable(row.text, kTowerTableFile);
        EXPECT_TRUE(log.Contains(row.logged)) << row.text;
        EXPECT_EQ(t.anglePerUnit, shipped.anglePerUnit) << row.text;
        for (size_t k = 0; k < kKindCount; ++k) {
            EXPECT_GE(t.widths[k].minAngleUnit, 1);
            EXPECT_GE(t.widths[k].maxAngleUnit, t.widths[k].minAngleUnit);
        }
    }
}

TEST(HelixTables, ThemesAndBallsKeepWhatIsGood) {
    engine::LogCapture log;
    const std::vector<ThemeColors> themes = ParseThemeTable(
        R"({"themes": [{"name": "Sea", "ball": "#ff0000", "tower": "blue"}, 3, {"basic": "#00ff0080"}]})",
        kThemeTableFile);
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_EQ(themes[0].ball, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(themes[0].tower, ThemeColors{}.tower);
    EXPECT_NEAR(themes[1].basic.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(
        log.Contains("helix_themes.json: field \"themes[0].tower\" is not a colour \"#RRGGBB\" or "
                     "\"#RRGGBBAA\"; using the default"));
    EXPECT_TRUE(log.Contains("helix_themes.json: field \"themes[1]\" is not an object; left out"));

    EXPECT_EQ(ParseThemeTable(R"({"themes": []})", kThemeTableFile).size(), 1u)
        << "an empty list keeps the built-in theme";

    log.Clear();
    const BallTable balls = ParseBallTable(
        R"({"items": [{"name": "A", "model": "Cube", "unlockLevel": 5},
            {"name": "B", "model": "Teapot"}, {"model": "Sphere"}, {"name": "C", "model": "Gem"}]})",
        kBallTableFile, BallModelNames());
    ASSERT_EQ(balls.items.size(), 2u);
    EXPECT_EQ(balls.items[0].model, "Cube");
    EXPECT_EQ(balls.items[0].unlockLevel, 0) << "the first ball is always open";
    EXPECT_EQ(balls.items[1].name, "C");
    EXPECT_TRUE(
        log.Contains("helix_balls.json: field \"items[1].model\" names no ball model; left out"));
    EXPECT_TRUE(log.Contains("helix_balls.json: field \"items[2].name\" must be a name"));
    EXPECT_TRUE(
        log.Contains("helix_balls.json: field \"items[0].unlockLevel\" must be 0: the first ball "
                     "is always open; using 0"));
}

TEST(HelixTables, Colors) {
    glm::vec4 c;
    EXPECT_TRUE(ParseColor("#ff8000", c));
    EXPECT_EQ(c, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    for (const char* bad : {"ff8000", "#ff80", "#gg8000", "#ff8000f", ""}) {
        EXPECT_FALSE(ParseColor(bad, c)) << bad;
    }
}

}  // namespace
}  // namespace helix
