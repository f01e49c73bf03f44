// Text layout with the real DejaVu Sans metrics, and the label's overflow rules.
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"
#include "ui_fixture.h"

namespace {

using engine::Font;
using engine::LayoutText;
using engine::MeasureLine;
using engine::TextLayoutSettings;

const Font& Dejavu() {
    const Font& font = *Font::Default();
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(font.loaded()) << "install fonts-dejavu-core";
    return font;
}

// Rebuilds a line from its slice of the glyph list that all lines share, so tests compare what was
// laid out and not the input text.
std::string LineText(const engine::TextLayout& layout, size_t line) {
    std::u32string text;
    const engine::TextLine& l = layout.lines[line];
    for (size_t i = l.firstGlyph; i < l.firstGlyph + l.glyphCount; ++i) {
        text.push_back(layout.glyphs[i].codePoint);
    }
    return engine::EncodeUtf8(text);
}

TEST(TextLayout, RealMetricsGiveProportionalWidthsAndKerning) {
    const Font& font = Dejavu();
    EXPECT_GT(MeasureLine(font, "W", 20), MeasureLine(font, "i", 20) * 2);
    // Widths must scale exactly with the font size, so advances may not be rounded to whole
    // pixels.
    EXPECT_FLOAT_EQ(MeasureLine(font, "Hello", 40), 2 * MeasureLine(font, "Hello", 20));
    // "AV" is kerned tighter than its letters apart.
    EXPECT_LT(MeasureLine(font, "AV", 20), MeasureLine(font, "A", 20) + MeasureLine(font, "V", 20));
}

TEST(TextLayout, CyrillicHasRealGlyphsAndMeasuresNonZero) {
    const Font& font = Dejavu();
    // Index 0 is the font's missing-glyph box, which has a width too; measuring alone would not
    // reveal an absent letter.
    for (char32_t c : engine::DecodeUtf8("ПриветЁж")) EXPECT_NE(font.GlyphIndex(c), 0);
    EXPECT_GT(MeasureLine(font, "Привет", 20), 40.0f);
}

TEST(TextLayout, ALongLineWrapsAtTheWidthBetweenWords) {
    const Font& font = Dejavu();
    TextLayoutSettings settings;
    settings.fontSize = 20;
    // The extra unit keeps rounding from breaking the very line the width was measured from.
    settings.wrapWidth = MeasureLine(font, "rewarded video", 20) + 1;
    const auto layout = LayoutText(font, "coins for one rewarded video", settings);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(LineText(layout, 0), "coins for one");
    EXPECT_EQ(LineText(layout, 1), "rewarded video");
    for (const auto& line : layout.lines) EXPECT_LE(line.width, settings.wrapWidth);
    // Y grows upwards, so the next line's baseline is lower by one line height.
    EXPECT_FLOAT_EQ(layout.lines[1].baseline - layout.lines[0].baseline, -layout.lineHeight);
    EXPECT_FLOAT_EQ(layout.size.y, 2 * layout.lineHeight);
}

TEST(TextLayout, AWordLongerThanTheWidthBreaksBetweenLettersAndBreaksAreKept) {
    const Font& font = Dejavu();
    TextLayoutSettings settings;
    // Half a unit absorbs rounding but leaves no room for a fifth letter. The width is measured at
    // size 20 while fontSize keeps its default, so the expected breaks depend on that default.
    settings.wrapWidth = MeasureLine(font, "Прив", 20) + 0.5f;
    const auto layout = LayoutText(font, "Привет\n\nда", settings);
    ASSERT_EQ(layout.lines.size(), 4u);
    EXPECT_EQ(LineText(layout, 0), "Прив");
    EXPECT_EQ(LineText(layout, 1), "ет");
    EXPECT_EQ(LineText(layout, 2), "");
    EXPECT_EQ(LineText(layout, 3), "да");
}

TEST(TextLayout, AlignmentShiftsEachLineWithinTheWidth) {
    const Font& font = Dejavu();
    TextLayoutSettings settings;
    settings.wrapWidth = 300;
    settings.alignment = engine::TextAlignment::Right;
    const auto right = LayoutText(font, "+ 25", settings);
    EXPECT_NEAR(right.glyphs.front().position.x + right.lines[0].width, 300.0f, 1e-3f);
    settings.alignment = engine::TextAlignment::Center;
    const auto center = LayoutText(font, "+ 25", settings);
    // Centred text starts at (300 - width) / 2, so twice the start plus the width is 300: a width
    // of 50 would start at 125.
    EXPECT_NEAR(center.glyphs.front().position.x * 2 + center.lines[0].width, 300.0f, 1e-3f);
}

TEST(TextLayout, AMissingFontLogsHowToGetItAndFallsBackToAnEstimate) {
    engine::LogCapture log;
    const auto missing = Font::Load("/nonexistent/NoSuchFont.ttf");
    EXPECT_FALSE(missing->loaded());
    EXPECT_TRUE(log.ContainsPart("install the package fonts-dejavu-core"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    // The estimate is 0.6 of the font size per character, 6 units at size 10. Below, "ab cd" would
    // take 5 * 6 = 30 units against a width of 20, hence two lines.
    EXPECT_FLOAT_EQ(MeasureLine(*missing, "abcd", 10), 4 * 6.0f);
    TextLayoutSettings settings;
    settings.fontSize = 10;
    settings.wrapWidth = 20;
    EXPECT_EQ(LayoutText(*missing, "ab cd", settings).lines.size(), 2u);
}

class LabelTest : public ui_test::UIFixture {};

TEST_F(LabelTest, OverflowRulesSizeOrFitTheText) {
    auto* label = Make<engine::Label>("Caption", {0, 0}, {1000, 1000}, nullptr, false);
    label->text = "Level  12  Completed";
    label->fontSize = 30;

    label->overflow = engine::LabelOverflow::ResizeFreely;
    const glm::vec2 free = label->printedSize();
    // Under this rule measuring also writes the result back to the label's size.
    EXPECT_EQ(label->size, free);
    EXPECT_FLOAT_EQ(free.x, MeasureLine(*label->font, label->text, 30));

    label->overflow = engine::LabelOverflow::ResizeHeight;
    // At 0.6 of the full width the text needs two lines; the height of 5 is a wrong value that
    // measuring must replace.
    label->size = {free.x * 0.6f, 5};
    EXPECT_FLOAT_EQ(label->printedSize().y, 2 * label->layout().lineHeight);
    EXPECT_FLOAT_EQ(label->size.y, label->printedSize().y);

    label->overflow = engine::LabelOverflow::Clamp;
    // One and a half line heights hold one whole line, so the second is dropped.
    label->size = {free.x * 0.6f, label->layout().lineHeight * 1.5f};
    EXPECT_EQ(label->layout().lines.size(), 1u);

    label->overflow = engine::LabelOverflow::Shrink;
    // On a single line, half the width asks for a size of about 30 * 0.5 = 15, inside the bounds
    // checked below.
    label->size = {free.x * 0.5f, free.y};
    const auto& shrunk = label->layout();
    EXPECT_LT(shrunk.fontSize, 30.0f);
    EXPECT_GT(shrunk.fontSize, 10.0f);
    EXPECT_LE(shrunk.size.x, label->size.x);
    EXPECT_LE(shrunk.size.y, label->size.y);

    // One long word in a box tall enough for two lines: shrunk onto one line, never split.
    label->text = "Stretchability";
    const float word = MeasureLine(*label->font, label->text, 30);
    // The word split over two lines would fit here at full size, so only the rule against
    // splitting forces it to shrink. One line needs about 30 * 0.7 = 21, above the 18 checked at
    // the end.
    label->size = {word * 0.7f, label->font->lineHeight(30) * 2.5f};
    const auto& whole = label->layout();
    EXPECT_FALSE(whole.splitWord);
    EXPECT_EQ(whole.lines.size(), 1u);
    EXPECT_LE(whole.size.x, label->size.x);
    EXPECT_GT(whole.fontSize, 30.0f * 0.6f);
}

TEST_F(LabelTest, TheLayoutFollowsTextChanges) {
    auto* label = Make<engine::Label>("Coins", {0, 0}, {400, 100}, nullptr, false);
    label->text = "1";
    const float one = label->printedSize().x;
    label->text = "1000";
    // Text is assigned after a layout was already measured, so a stale one would give the old
    // width. Four digits against one leave a margin over the factor of 3.
    EXPECT_GT(label->printedSize().x, one * 3);
}

}  // namespace
