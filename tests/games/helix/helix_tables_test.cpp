// The data tables: the shipped files read cleanly, broken ones are named in the log and lose
// nothing.
#include "games/helix/helix_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "games/helix/helix_art.h"
#include "tests/support/files.h"

namespace helix {
namespace {

// The loaders are run on the shipped tables and on short broken texts written to temporary files,
// and both the returned table and the log are checked. A LogCapture has to exist before the load
// whose messages it should hold. The contrast helpers serve the last test, which measures the
// shipped theme colours.
std::filesystem::path Shipped(const char* name) {
    return test_support::SourcePath(std::string("assets/data/") + name);
}

// Relative luminance of an sRGB colour and the contrast ratio of two, as the web's accessibility
// guidelines define them.
double Luminance(glm::vec4 c) {
    // Undoes the sRGB curve, which is a straight line near black and a power above it: 118 / 255 =
    // 0.463 becomes about 0.181.
    auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0. Alpha plays no part.
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double ContrastRatio(glm::vec4 a, glm::vec4 b) {
    // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05
    // keeps black from dividing by zero: 1.05 / 0.05 = 21.
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text as a table file of the given name, in a folder of its own.
class TableFile {
public:
    TableFile(const char* name, std::string_view text) : file_(folder_ / name) {
        // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(test_support::WriteFile(file_, text));
    }
    const std::filesystem::path& path() const { return file_; }

private:
    // Must stay declared before file_, whose initialiser uses it.
    test_support::TempFolder folder_;
    std::filesystem::path file_;
};

TEST(HelixTables, ShippedFilesReadWithoutAProblem) {
    engine::LogCapture log;
    const TowerTable tower = LoadTowerTable(Shipped(kTowerTableFile));
    const std::vector<ThemeColors> themes = LoadThemeTable(Shipped(kThemeTableFile));
    const BallTable balls = LoadBallTable(Shipped(kBallTableFile), BallModelNames());
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(log.entries().empty()) << log.entries().front().text;

    // Whole units must close the circle exactly.
    EXPECT_EQ(360 % tower.anglePerUnit, 0);
    EXPECT_GE(themes.size(), 5u);
    EXPECT_LE(themes.size(), 8u);
    EXPECT_GE(balls.items.size(), 4u);
    EXPECT_EQ(balls.items.front().unlockLevel, 0) << "the first ball is always open";
}

TEST(HelixTables, BrokenTowerFieldsAreNamedAndReplaced) {
    // A default-constructed table is the built-in tower that the loader falls back on.
    const TowerTable shipped;
    // 7 fails because 360 = 51 * 7 + 3. The last two texts cannot be read at all, one for a number
    // beyond the range of a double and one for breaking off early, so the whole file is given up.
    const struct {
        const char* text;
        const char* logged;
    } table[] = {
        {R"({"anglePerUnit": 7, "kinds": [{}, {}, {}]})",
         "helix_tower.json: anglePerUnit: 7 does not divide 360"},
        {R"({"anglePerUnit": 0})", "helix_tower.json: anglePerUnit: 0 is outside 1 ... 360"},
        {R"({"kinds": [{"minAngleUnit": 0}, {}, {}]})",
         "helix_tower.json: kinds[0].minAngleUnit: 0 is outside 1 ... 360"},
        {R"({"kinds": [{}, {"minAngleUnit": 4, "maxAngleUnit": 2}, {}]})",
         "helix_tower.json: kinds[1].maxAngleUnit: is below minAngleUnit"},
        {R"({"kinds": [{}, {"maxAngleUnit": "wide"}, {}]})",
         "helix_tower.json: kinds[1].maxAngleUnit: expected a whole number"},
        {R"({"kinds": [{}, {}]})",
         "helix_tower.json: kinds: expected the three kinds Empty, Basic, Death"},
        {R"({"anglePerUnit": 1e999})", "helix_tower.json: using the built-in tower"},
        {R"({"kinds": )", "helix_tower.json: using the built-in tower"},
    };
    for (const auto& row : table) {
        // The file needs the real table name, since each logged message begins with it.
        const TableFile file(kTowerTableFile, row.text);
        engine::LogCapture log;
        const TowerTable t = LoadTowerTable(file.path());
        EXPECT_TRUE(log.Contains(row.logged)) << row.text;
        EXPECT_EQ(t.anglePerUnit, shipped.anglePerUnit) << row.text;
        for (size_t k = 0; k < kKindCount; ++k) {
            // For the pair 4 and 2 both ends must match the built-in ones, not only the maximum.
            EXPECT_EQ(t.widths[k].minAngleUnit, shipped.widths[k].minAngleUnit) << row.text;
            EXPECT_EQ(t.widths[k].maxAngleUnit, shipped.widths[k].maxAngleUnit) << row.text;
        }
    }
}

TEST(HelixTables, ABrokenThemeOrBallIsLeftOutAndTheRestKept) {
    engine::LogCapture log;
    const TableFile themeFile(kThemeTableFile, R"({"themes": [
        {"name": "Sea", "ball": "#ff0000"}, {"name": 7, "ball": "#00ff00"}, 3,
        {"tower": "blue"}, {"basic": "#00ff0080"}]})");
    const std::vector<ThemeColors> themes = LoadThemeTable(themeFile.path());
    // Of the five rows, 0 and 4 survive: a wrong name, a bare number and an unreadable colour each
    // cost the row.
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_EQ(themes[0].name, "Sea");
    EXPECT_EQ(themes[0].ball, glm::vec4(1, 0, 0, 1));
    // A missing name is filled in from the row's index in the file, 4, not from its place in the
    // result, 1.
    EXPECT_EQ(themes[1].name, "Theme 4");
    // The last two digits are alpha: hex 80 is 128, about 0.5.
    EXPECT_NEAR(themes[1].basic.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(log.Contains("helix_themes.json: themes[1].name: expected a text"));
    EXPECT_TRUE(log.Contains("helix_themes.json: themes[1]: the row is left out"));
    EXPECT_TRUE(log.Contains("helix_themes.json: themes[2]: expected an object"));
    EXPECT_TRUE(log.Contains(
        "helix_themes.json: themes[3].tower: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""));

    // Without this, messages of the earlier load could satisfy the next checks.
    log.Clear();
    const TableFile empty(kThemeTableFile, R"({"themes": []})");
    EXPECT_EQ(LoadThemeTable(empty.path()).size(), 1u) << "an empty list keeps the built-in theme";
    EXPECT_TRUE(log.Contains("helix_themes.json: no theme could be read; using the built-in one"));

    log.Clear();
    const TableFile ballFile(kBallTableFile, R"({"items": [
        {"name": "A", "model": "Cube", "unlockLevel": 5}, {"name": "B", "model": "Teapot"},
        {"model": "Sphere"}, {"name": "C", "model": "Gem"}]})");
    const BallTable balls = LoadBallTable(ballFile.path(), BallModelNames());
    // Unlike a theme, a ball without a name is dropped. The first ball's wrong unlockLevel is only
    // corrected from 5 to 0, and its row stays.
    ASSERT_EQ(balls.items.size(), 2u);
    EXPECT_EQ(balls.items[0].model, "Cube");
    EXPECT_EQ(balls.items[0].unlockLevel, 0) << "the first ball is always open";
    EXPECT_EQ(balls.items[1].name, "C");
    EXPECT_TRUE(log.Contains("helix_balls.json: items[1].model: \"Teapot\" names no ball model"));
    EXPECT_TRUE(log.Contains("helix_balls.json: items[2].name: missing"));
    EXPECT_TRUE(log.Contains(
        "helix_balls.json: items[0].unlockLevel: must be 0: the first ball is always open; "
        "using 0"));
}

TEST(HelixThemes, TheDeadlySectorsOfEveryThemeStandClearOfTheSafeOnes) {
    // The ratio helper against the guidelines' own figures: black on white is 21 : 1, and
    // #767676 is the lightest grey that keeps 4.5 : 1 on white (4.54).
    EXPECT_NEAR(ContrastRatio(glm::vec4(1), glm::vec4(0, 0, 0, 1)), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(glm::vec4(118 / 255.0f, 118 / 255.0f, 118 / 255.0f, 1), glm::vec4(1)),
                4.54, 0.01);

    // 4.5 : 1, what the guidelines ask of body text: a deadly sector reads as one at a glance.
    constexpr double kClearContrast = 4.5;
    const std::vector<ThemeColors> themes = LoadThemeTable(Shipped(kThemeTableFile));
    // The loader leaves out a row it cannot read, and the loop below would then pass over that
    // theme unnoticed. Adding a theme means raising this count.
    ASSERT_EQ(themes.size(), 7u) << "every shipped theme read";
    for (const ThemeColors& theme : themes) {
        SCOPED_TRACE(theme.name);
        EXPECT_GE(ContrastRatio(theme.basic, theme.death), kClearContrast);
    }
}

}  // namespace
}  // namespace helix
