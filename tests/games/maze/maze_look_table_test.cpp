// The look tables: the shipped skins and board read cleanly and hold what the game promises;
// broken rows are named with the file, the row and the field and left out.
#include "games/maze/maze_look_table.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/files.h"

namespace maze {
namespace {

// Sets bounds instead of exact contents, so colours can be changed and skins added without
// touching the test, as long as the limits hold.
TEST(MazeLookTables, TheShippedSkinsAndBoardReadCleanly) {
    // Covers both reads, so an error in either file fails the check below.
    engine::LogCapture log;
    const std::vector<SkinLook> skins =
        ReadSkinTable(test_support::SourcePath(std::string("assets/data/") + kSkinTableFile));
    const BoardLook board =
        ReadBoardTable(test_support::SourcePath(std::string("assets/data/") + kBoardTableFile));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u)
        << (log.entries().empty() ? "" : log.entries().front().text);
    ASSERT_GE(skins.size(), 4u);
    int rotating = 0;
    for (const SkinLook& skin : skins) {
        EXPECT_GE(skin.colors.size(), 2u) << skin.name;
        EXPECT_LE(skin.colors.size(), 4u) << skin.name;
        // Each variant needs a colour and a bright colour, so the two lists must be equally long.
        EXPECT_EQ(skin.brightColors.size(), skin.colors.size()) << skin.name;
        // Counted so that both kinds are known to be present: more than none turn, and fewer than
        // all.
        rotating += skin.isRotate ? 1 : 0;
    }
    EXPECT_GT(rotating, 0) << "some skins turn to face the roll";
    EXPECT_LT(rotating, static_cast<int>(skins.size())) << "and some stretch along it";
    EXPECT_GE(board.backgroundColors.size(), 8u);
    EXPECT_EQ(board.borders.size(), 3u);
    EXPECT_GT(board.maxBackGoundSimilarity, 0.0f);
}

// Each text breaks one table; `file` sets both the name it is written under and the reader that
// gets it. The row with two empty colour lists has equal lengths, so it tests the count of colours
// and not the pairing.
TEST(MazeLookTables, BrokenRowsAreNamedAndLeftOut) {
    const struct {
        const char* file;
        const char* text;
        const char* logged;
    } table[] = {
        {kSkinTableFile,
         R"({"skins": [{"name": "A", "shape": "cube", "colors": ["#FF0000"], "brightColors": ["#FFFFFF"]}]})",
         "maze_skins.json: skins[0].shape: \"cube\" is not one of ball, slime, comet, ladybug"},
        {kSkinTableFile,
         R"({"skins": [{"name": "A", "shape": "ball", "colors": ["#FF0000", "#00FF00"], "brightColors": ["#FFFFFF"]}]})",
         "maze_skins.json: skins[0].brightColors: expected as many colours as \"colors\""},
        {kSkinTableFile,
         R"({"skins": [{"name": "A", "shape": "ball", "colors": [], "brightColors": []}]})",
         "maze_skins.json: skins[0].colors: expected one to four colours, one a variant"},
        {kBoardTableFile,
         R"({"borders": [{"name": "B", "pattern": "zigzag", "colors": ["#FFFFFF"]}]})",
         "maze_board.json: borders[0].pattern: \"zigzag\" is not one of solid, stripes, gradient"},
        {kBoardTableFile,
         R"({"borders": [{"name": "B", "pattern": "stripes", "colors": ["#FFFFFF"]}]})",
         "maze_board.json: borders[0].colors: expected 2 colours for the pattern"},
        {kBoardTableFile, R"({"backgroundColors": [], "borders": []})",
         "maze_board.json: backgroundColors: expected at least one colour; the built-in ones are "
         "used"},
    };
    for (const auto& row : table) {
        // A new folder for each row, so no table from an earlier row lies beside this one.
        test_support::TempFolder folder;
        ASSERT_TRUE(test_support::WriteFile(folder / row.file, row.text));
        engine::LogCapture log;
        // Made a std::string so that == compares the characters; two plain pointers would compare
        // addresses.
        if (std::string(row.file) == kSkinTableFile) {
            const std::vector<SkinLook> skins = ReadSkinTable(folder / row.file);
            // The only skin in the text is left out, which would leave nothing to wear, so the
            // built-in list takes over. Only its length is compared.
            EXPECT_EQ(skins.size(), DefaultSkins().size()) << "the built-in skin is worn";
        } else {
            const BoardLook board = ReadBoardTable(folder / row.file);
            // Both lists must be filled whichever one was broken: the border rows give no
            // background colours at all, and the last row gives two empty lists.
            EXPECT_FALSE(board.backgroundColors.empty());
            EXPECT_FALSE(board.borders.empty());
        }
        EXPECT_TRUE(log.Contains(row.logged)) << row.logged;
    }
}

}  // namespace
}  // namespace maze
