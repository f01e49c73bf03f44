// The tables: the shipped files read cleanly and hold what the game needs; a broken field is
// named with its file in the log and its built-in value is kept.
#include "games/paint_pop/paint_pop_tables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/scene/data_folder.h"

namespace paint_pop {
namespace {

// A file that cannot be opened gives an empty text and no error here, which leaves it to the
// caller's checks to notice.
std::string ShippedFile(const std::string& name) {
    std::ifstream file(engine::DataFile(name));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PaintPopTables, ShippedFilesReadWithoutAProblem) {
    // Must exist before the parsing, as it is the log that shows whether a field was refused.
    engine::LogCapture log;
    const LevelTable level = ParseLevelTable(ShippedFile(kLevelTableFile), kLevelTableFile);
    const SkinTable skins = ParseSkinTable(ShippedFile(kSkinTableFile), kSkinTableFile);
    // The message is built only when the check fails, so front() is not reached on an empty log.
    ASSERT_TRUE(log.entries().empty()) << log.entries().front().text;

    // These bounds are about the shipped content and are tighter than what the parser takes: a
    // ring here has 24 to 36 positions, while the parser refuses only those outside 14 ... 360.
    EXPECT_GE(level.presets.size(), 60u);
    EXPECT_LE(level.presets.size(), 150u);
    for (const RotationProgram& program : level.presets) {
        EXPECT_GE(program.size(), 2u);
        EXPECT_LE(program.size(), 5u);
    }
    // The exact count matters, since the parser itself asks only for at least two rings.
    ASSERT_EQ(level.rings.size(), 2u);
    for (const RingTable& ring : level.rings) {
        EXPECT_GE(ring.positions, 24);
        EXPECT_LE(ring.positions, 36);
    }
    EXPECT_EQ(level.segments, 36);
    EXPECT_GE(level.raycastVectorsNear.size(), 3u) << "three near misses on one shot add 3";

    EXPECT_GE(skins.skins.size(), 6u);
    for (const Skin& skin : skins.skins) {
        EXPECT_GE(skin.palette.size(), 3u) << skin.name;
        EXPECT_LE(skin.palette.size(), 6u) << skin.name;
    }
    EXPECT_GE(skins.environment.size(), 5u);
}

TEST(PaintPopTables, BrokenFieldsAreNamedWithTheirFileAndKeepTheBuiltInValue) {
    // Pairs a broken text with a part of the message it must cause. The part may stop early, as
    // "-1 is outside 0" does, leaving the upper limit out of the test.
    struct Case {
        const char* text;
        const char* logged;
    };
    const LevelTable builtIn;
    // Most cases break a single field and leave the others out of the text, so the message can
    // only come from that field. The last two break the whole text: one has a list at the top, the
    // other a number too large for a double, after which the entire built-in table is used.
    const Case cases[] = {
        {R"({"presets": []})",
         "paint_pop.json: presets: holds no usable program; using the built-in ones"},
        {R"({"presets": [[], [[1, 2]]]})",
         "paint_pop.json: presets[0]: must be a list of steps [time, speed]; left out"},
        {R"({"presets": [[[1, "fast"]]]})", "paint_pop.json: presets[0][0][1]: expected a number"},
        {R"({"bands": {"easy": [-1, 5]}})", "paint_pop.json: bands.easy[0]: -1 is outside 0"},
        {R"({"bands": {"medium": [3.5, 4]}})", "paint_pop.json: bands.medium: must reach beyond"},
        {R"({"bands": {"hard": [3, 4]}})", "paint_pop.json: bands.hard: must reach beyond"},
        {R"({"rings": [{"positions": 13, "radius": 1}, {"positions": 30, "radius": 2}]})",
         "paint_pop.json: rings[0].positions: 13 is outside 14 ... 360"},
        {R"({"rings": [{"positions": 30, "radius": 1}]})",
         "paint_pop.json: rings: must list at least two"},
        {R"({"rings": [{"positions": 30, "radius": 2}, {"positions": 30, "radius": 1}]})",
         "paint_pop.json: rings[1].radius: must be larger than the ring before it"},
        {R"({"raycastVectorsLose": [[0, 0, 0]]})",
         "paint_pop.json: raycastVectorsLose[0]: has no direction"},
        {R"({"raycastVectorsLose": []})",
         "paint_pop.json: raycastVectorsLose: must be a list that is not empty"},
        {R"({"maxNearValue": 0})", "paint_pop.json: maxNearValue: 0 is outside 1 ... 1000"},
        {R"({"disk": {"segments": 2}})", "paint_pop.json: disk.segments: 2 is outside 4 ... 360"},
        {R"({"raycastDelay": -1})", "paint_pop.json: raycastDelay: -1 is outside 0 ... 5"},
        {R"([1, 2])", "paint_pop.json: expected an object at the top"},
        {R"({"timeMoveToDisk": 1e999})", "paint_pop.json: using the built-in level table"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier one cannot satisfy this check.
        engine::LogCapture log;
        const LevelTable table = ParseLevelTable(c.text, kLevelTableFile);
        EXPECT_TRUE(log.ContainsPart(c.logged))
            << c.text << " logged: " << (log.entries().empty() ? "" : log.entries().front().text);
        // Whatever broke, the level can be played.
        EXPECT_FALSE(table.presets.empty());
        // An assertion that stops the test, because a level with fewer than two rings makes the
        // checks after it pointless.
        ASSERT_GE(table.rings.size(), 2u);
        for (const RingTable& ring : table.rings) EXPECT_GE(ring.positions, kMinRingPositions);
        EXPECT_FALSE(table.raycastVectorsLose.empty());
        // A band must reach beyond the whole number after its start. For [3, 4] that is floor(3) +
        // 1 = 4, and 4 is not greater than 4, so such a band is refused; [3.5, 4] fails the same
        // way.
        EXPECT_GT(table.bands.easy.y, std::floor(table.bands.easy.x) + 1);
        EXPECT_GE(table.maxNearValue, 1);
    }
    // The usable programs of a list with a broken one stay.
    engine::LogCapture log;
    // The empty first program is dropped and the second moves up to index 0. Its step [0, -3] has
    // time 0 and speed -3, and both are accepted: a negative speed is a valid value.
    const LevelTable some = ParseLevelTable(R"({"presets": [[], [[1, 2], [0, -3]]]})", "p.json");
    ASSERT_EQ(some.presets.size(), 1u);
    EXPECT_FLOAT_EQ(some.presets[0][1].speed, -3.0f);
}

TEST(PaintPopTables, BrokenSkinsAreLeftOutAndAnEmptyListKeepsTheBuiltInSkin) {
    struct Case {
        const char* text;
        const char* logged;
        // How many skins the table must hold after parsing, whether they were read from the text
        // or are the built-in one.
        size_t skins;
    };
    // The expected count is 1 throughout but is reached in different ways. In the second case the
    // good first skin stays and the one with the colour "red" goes; in the third the only skin has
    // an empty palette, so the built-in one takes its place. In the fifth a name that is a number
    // costs the whole skin, and only the other is left.
    const Case cases[] = {
        {R"({"skins": [], "environment": ["#FFFFFF"]})",
         "paint_pop_skins.json: skins: holds no usable skin; using the built-in one", 1},
        {R"({"skins": [{"slime": "#FF0000", "palette": ["#FF0000"]}, {"slime": "red",
             "palette": ["#00FF00"]}], "environment": ["#FFFFFF"]})",
         "paint_pop_skins.json: skins[1].slime: expected a colour", 1},
        {R"({"skins": [{"slime": "#FF0000", "palette": []}], "environment": ["#FFFFFF"]})",
         "paint_pop_skins.json: skins[0].palette: must not be empty", 1},
        {R"({"skins": [{"slime": "#FF0000", "palette": ["#1", "#00FF00"]}],
             "environment": ["#FFFFFF"]})",
         "paint_pop_skins.json: skins[0].palette[0]: expected a colour", 1},
        {R"({"skins": [{"name": 3, "slime": "#FF0000", "palette": ["#FF0000"]},
             {"slime": "#00FF00", "palette": ["#FF0000"]}], "environment": ["#FFFFFF"]})",
         "paint_pop_skins.json: skins[0].name: expected a text", 1},
        {R"({"skins": [{"slime": "#FF0000", "palette": ["#FF0000"]}], "environment": []})",
         "paint_pop_skins.json: environment: holds no usable colour; using the built-in one", 1},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const SkinTable table = ParseSkinTable(c.text, kSkinTableFile);
        EXPECT_TRUE(log.ContainsPart(c.logged))
            << c.text << " logged: " << (log.entries().empty() ? "" : log.entries().front().text);
        // The count together with the message shows that a broken skin was left out and not kept
        // half read.
        EXPECT_EQ(table.skins.size(), c.skins);
        // Whatever was refused, there is still a first skin with a colour to paint and an
        // environment colour to choose.
        EXPECT_FALSE(table.skins.front().palette.empty());
        EXPECT_FALSE(table.environment.empty());
    }
}

}  // namespace
}  // namespace paint_pop
