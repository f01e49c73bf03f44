// The glyph atlas against the font the labels are laid out with.
#include "platform/sdl/glyph_atlas.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::GlyphAtlas;

class GlyphAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        font = engine::Font::Default();
        ASSERT_TRUE(font->loaded()) << "install fonts-dejavu-core";
    }
    // The atlas's darkest-to-brightest spread inside a glyph's cell.
    uint8_t Brightest(const platform::AtlasGlyph& g) {
        const glm::ivec2 lo(g.uvMin * float(GlyphAtlas::kSize));
        const glm::ivec2 hi(g.uvMax * float(GlyphAtlas::kSize));
        uint8_t best = 0;
        for (int y = lo.y; y < hi.y; ++y) {
            for (int x = lo.x; x < hi.x; ++x) {
                best = std::max(best, atlas.pixels()[y * GlyphAtlas::kSize + x]);
            }
        }
        return best;
    }

    std::shared_ptr<const engine::Font> font;
    GlyphAtlas atlas;
};

TEST_F(GlyphAtlasTest, LatinAndCyrillicGlyphsSitWhereTheFontPutsThem) {
    for (char32_t c : {U'A', U'g', U'Ж', U'ё', U'Я'}) {
        SCOPED_TRACE(static_cast<uint32_t>(c));
        const int index = font->GlyphIndex(c);
        ASSERT_NE(index, 0) << "the font has no glyph";
        const platform::AtlasGlyph& g = atlas.Glyph(font, index);
        ASSERT_TRUE(g.visible);
        // The field reaches past the outline by its spread on every side.
        const engine::GlyphMetrics m = font->Metrics(index);
        const float spreadUnits = GlyphAtlas::kSpread / font->scale(GlyphAtlas::kEmPixels);
        const float pixel = 1.0f / font->scale(GlyphAtlas::kEmPixels);
        EXPECT_NEAR(g.boxMin.x, m.x0 - spreadUnits, 2 * pixel);
        EXPECT_NEAR(g.boxMax.x, m.x1 + spreadUnits, 2 * pixel);
        EXPECT_NEAR(g.boxMin.y, m.y0 - spreadUnits, 2 * pixel);
        EXPECT_NEAR(g.boxMax.y, m.y1 + spreadUnits, 2 * pixel);
        // Inside the outline the field is past its middle value.
        EXPECT_GT(Brightest(g), 160);
    }
    // A space has an advance but nothing to draw.
    EXPECT_FALSE(atlas.Glyph(font, font->GlyphIndex(U' ')).visible);
}

TEST_F(GlyphAtlasTest, ReportsTheRowsItWroteOnce) {
    atlas.Glyph(font, font->GlyphIndex(U'Q'));
    const auto [first, last] = atlas.TakeDirtyRows();
    EXPECT_EQ(first, 0);
    EXPECT_GT(last, 0);
    const auto again = atlas.TakeDirtyRows();
    EXPECT_GE(again.first, again.second);
    // A glyph already there writes nothing.
    atlas.Glyph(font, font->GlyphIndex(U'Q'));
    const auto cached = atlas.TakeDirtyRows();
    EXPECT_GE(cached.first, cached.second);
}

TEST_F(GlyphAtlasTest, StartsOverWhenFull) {
    EXPECT_EQ(atlas.generation(), 0u);
    // DejaVu Sans has several thousand glyphs; far fewer fill the atlas.
    int index = 1;
    while (atlas.generation() == 0 && index < 6000) atlas.Glyph(font, index++);
    ASSERT_EQ(atlas.generation(), 1u);
    // The glyph that did not fit is in the fresh atlas, at its start.
    const platform::AtlasGlyph& last = atlas.Glyph(font, index - 1);
    EXPECT_EQ(last.uvMin, glm::vec2(0.0f));
}

}  // namespace
