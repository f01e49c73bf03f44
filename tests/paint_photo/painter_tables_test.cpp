// The painter's colour table: the shipped one, and a broken one whose bad rows are named with
// file and field and left out, down to a row with no colour at all, which the mixing game
// skips.
#include <gtest/gtest.h>

#include "catalogue/optim_mode3.h"
#include "engine/core/log.h"
#include "engine/scene/data_folder.h"
#include "engine/scene/table_reader.h"
#include "paint_photo/painter_colours.h"
#include "tests/paint_photo/painter_fixture.h"

namespace {

// The parser leaves out rows it cannot read, so a mistake in the shipped file shows up here as a
// count that is too low.
TEST(PainterTablesTest, TheShippedColoursFillEveryRow) {
    const paint_photo::PainterColours c =
        paint_photo::LoadPainterColours(engine::DataFile("painter_colours.json"));
    EXPECT_EQ(c.plain.size(), 10u);
    EXPECT_EQ(c.up.size(), 8u);
    EXPECT_EQ(c.down.size(), 8u);
    EXPECT_EQ(c.additional.size(), 12u);
}

TEST(PainterTablesTest, BadRowsAreNamedAndLeftOut) {
    engine::LogCapture log;
    engine::TableErrors errors("painter_colours.json");
    // One case per entry: a good colour, one with too few digits, a misspelt key, an empty list,
    // text where a list belongs, and a colour with an alpha part.
    const auto document = engine::ParseTable(
        R"({"plain": [{"color": "#FF0000"}, {"color": "#12"}, {"colour": "#00FF00"}],
            "up": [], "down": "none", "additional": [{"color": "#0000FF80"}]})",
        errors);
    const paint_photo::PainterColours c =
        paint_photo::ParsePainterColours(document, "painter_colours.json");
    // Six digits carry no alpha, so the colour comes out opaque.
    EXPECT_EQ(c.plain, std::vector<glm::vec4>{glm::vec4(1, 0, 0, 1)});
    EXPECT_TRUE(c.up.empty());
    EXPECT_TRUE(c.down.empty());
    ASSERT_EQ(c.additional.size(), 1u);
    // The last two digits are the alpha: hex 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(c.additional[0].a, 128 / 255.0f, 1e-6f);
    EXPECT_TRUE(log.ContainsPart("painter_colours.json: plain[1].color"));
    // The index counts rows as they stand in the file, not the colours kept: this is plain[2]
    // although only one colour was accepted.
    EXPECT_TRUE(log.ContainsPart("painter_colours.json: plain[2]"));
    EXPECT_TRUE(log.ContainsPart("down"));
}

class EmptyRows : public painter_test::PainterFixture {};

TEST_F(EmptyRows, AMixingGameWithAnEmptyRowSkipsItsFirstButtonAndSaysSo) {
    Open(game::kMixingGameScene);
    // The rows are emptied after the scene has loaded, so only OpenMixingGame meets them. The cast
    // is to a reference, so a loader of another type throws and fails the test.
    for (auto& loader : game->selectColors) {
        dynamic_cast<catalogue::Optim_Mode3&>(*loader).info.clear();
    }
    game->colorsUP.clear();
    game->colorsDown.clear();
    // With no first button to press, the upper colour must keep this value.
    const glm::vec4 before = game->colorUp;
    engine::LogCapture log;
    game->OpenMixingGame();
    EXPECT_TRUE(log.ContainsPart("upper colour row is empty"));
    EXPECT_TRUE(log.ContainsPart("lower colour row is empty"));
    EXPECT_EQ(game->colorUp, before);
    EXPECT_TRUE(manager->mobilePaint->isGradientGame) << "the game still starts";
}

}  // namespace
