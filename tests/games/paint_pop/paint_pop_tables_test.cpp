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

std::string ShippedFile(const std::string& name) {
    std::ifstream file(engine::DataFile(name));
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(PaintPopTables, ShippedFilesReadWithoutAProblem) {
    engine::LogCapture log;
    const LevelTable level = ParseLevelTable(ShippedFile(kLevelTableFile), kLevelTableFile);
    const SkinTable skins = ParseSkinTable(ShippedFile(kSkinTableFile), kSkinTableFile);
    ASSERT_TRUE(log.entries().empty()) << log.entries().front().text;

    EXPECT_GE(level.presets.size(), 60u);
    EXPECT_LE(level.presets.size(), 150u);
    for (const RotationProgram& program : level.presets) {
        EXPECT_GE(program.size(), 2u);
        EXPECT_LE(program.size(), 5u);
    }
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
    struct Case {
        const char* text;
        const char* logged;
    };
    const LevelTable builtIn;
    const Case cases[] = {
        {R"({"presets": []})",
         "paint_pop.json: field \"presets\" must be a list that is not empty"},
        {R"({"presets": [[], [[1, 2]]]})", "paint_pop.json: field \"presets[0]\" must be a list"},
        {R"({"presets": [[[1, "fast"]]]})", "paint_pop.json: field \"presets[0][0]\" must hold"},
        {R"({"bands": {"easy": [-1, 5]}})", "field \"bands.easy\" must not be negative"},
        {R"({"bands": {"medium": [3.5, 4]}})", "field \"bands.medium\" must reach beyond"},
        {R"({"bands": {"hard": [3, 4]}})", "field \"bands.hard\" must reach beyond"},
        {R"({"rings": [{"positions": 13, "radius": 1}, {"positions": 30, "radius": 2}]})",
         "field \"rings[0].positions\" must be a whole number from 14 to 360"},
        {R"({"rings": [{"positions": 30, "radius": 1}]})",
         "field \"rings\" must list at least two"},
        {R"({"rings": [{"positions": 30, "radius": 2}, {"positions": 30, "radius": 1}]})",
         "field \"rings[1].radius\" must be larger"},
        {R"({"raycastVectorsLose": [[0, 0, 0]]})", "field \"raycastVectorsLose[0]\" has no"},
        {R"({"raycastVectorsLose": []})", "field \"raycastVectorsLose\" must be a list"},
        {R"({"maxNearValue": 0})", "field \"maxNearValue\" must be a whole number from 1"},
        {R"({"disk": {"segments": 2}})", "field \"disk.segments\" must be a whole number from 4"},
        {R"({"raycastDelay": -1})", "field \"raycastDelay\" must be a number from 0"},
        {R"([1, 2])", "paint_pop.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const LevelTable table = ParseLevelTable(c.text, kLevelTableFile);
        EXPECT_TRUE(log.ContainsPart(c.logged))
            << c.text << " logged: " << (log.entries().empty() ? "" : log.entries().front().text);
        // Whatever broke, the level can be played.
        EXPECT_FALSE(table.presets.empty());
        ASSERT_GE(table.rings.size(), 2u);
        for (const RingTable& ring : table.rings) EXPECT_GE(ring.positions, kMinRingPositions);
        EXPECT_FALSE(table.raycastVectorsLose.empty());
        EXPECT_GT(table.bands.easy.y, std::floor(table.bands.easy.x) + 1);
        EXPECT_GE(table.maxNearValue, 1);
    }
    // The usable programs of a list with a broken one stay.
    engine::LogCapture log;
    const LevelTable some = ParseLevelTable(R"({"presets": [[], [[1, 2], [0, -3]]]})", "p.json");
    ASSERT_EQ(some.presets.size(), 1u);
    EXPECT_FLOAT_EQ(some.presets[0][1].speed, -3.0f);
}

TEST(PaintPopTables, BrokenSkinsAreLeftOutAndAnEmptyListKeepsTheBuiltInSkin) {
    struct Case {
        const char* text;
        const char* logged;
        size_t skins;
    };
    const Case cases[] = {
        {R"({"skins": [], "environment": ["#FFFFFF"]})",
         "paint_pop_skins.json: field \"skins\" must be a list", 1},
        {R"({"skins": [{"slime": "#FF0000", "palette": ["#FF0000"]}, {"slime": "red",
             "palette": ["#00FF00"]}], "environment": ["#FFFFFF"]})",
         "field \"skins[1].slime\" is not a colour", 1},
        {R"({"skins": [{"slime": "#FF0000", "palette": []}], "environment": ["#FFFFFF"]})",
         "field \"skins[0].palette\" must be a list that is not empty", 1},
        {R"({"skins": [{"slime": "#FF0000", "palette": ["#1", "#00FF00"]}],
             "environment": ["#FFFFFF"]})",
         "field \"skins[0].palette[0]\" is not a colour", 1},
        {R"({"skins": [{"slime": "#FF0000", "palette": ["#FF0000"]}], "environment": []})",
         "field \"environment\" must be a list that is not empty", 1},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const SkinTable table = ParseSkinTable(c.text, kSkinTableFile);
        EXPECT_TRUE(log.ContainsPart(c.logged))
            << c.text << " logged: " << (log.entries().empty() ? "" : log.entries().front().text);
        EXPECT_EQ(table.skins.size(), c.skins);
        EXPECT_FALSE(table.skins.front().palette.empty());
        EXPECT_FALSE(table.environment.empty());
    }
}

}  // namespace
}  // namespace paint_pop
