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
    glm::ivec2 TexelSize(const platform::AtlasGlyph& g) {
        return glm::ivec2(glm::round((g.uvMax - g.uvMin) * float(GlyphAtlas::kSize)));
    }
    uint8_t Brightest(const platform::AtlasGlyph& g) {
        const glm::ivec2 lo(glm::round(g.uvMin * float(GlyphAtlas::kSize)));
        const glm::ivec2 hi = lo + TexelSize(g);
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
    constexpr int kPixels = 40;
    const float pixel = 1.0f / font->scale(kPixels);  // one pixel in font units
    for (char32_t c : {U'A', U'g', U'Ж', U'ё', U'Я'}) {
        SCOPED_TRACE(static_cast<uint32_t>(c));
        const int index = font->GlyphIndex(c);
        ASSERT_NE(index, 0) << "the font has no glyph";
        const platform::AtlasGlyph& g = atlas.Glyph(font, index, kPixels);
        ASSERT_TRUE(g.visible);
        const engine::GlyphMetrics m = font->Metrics(index);
        EXPECT_NEAR(g.boxMin.x, m.x0, 2 * pixel);
        EXPECT_NEAR(g.boxMax.x, m.x1, 2 * pixel);
        EXPECT_NEAR(g.boxMin.y, m.y0, 2 * pixel);
        EXPECT_NEAR(g.boxMax.y, m.y1, 2 * pixel);
        // Texel for pixel: the box drawn at its size covers as many pixels as it has texels.
        const glm::vec2 boxPixels = (g.boxMax - g.boxMin) / pixel;
        EXPECT_NEAR(boxPixels.x, TexelSize(g).x, 0.01f);
        EXPECT_NEAR(boxPixels.y, TexelSize(g).y, 0.01f);
        EXPECT_EQ(Brightest(g), 255);
    }
    // A space has an advance but nothing to draw.
    EXPECT_FALSE(atlas.Glyph(font, font->GlyphIndex(U' '), kPixels).visible);
}

TEST_F(GlyphAtlasTest, EachPixelSizeHasItsOwnPicture) {
    const int q = font->GlyphIndex(U'Q');
    const platform::AtlasGlyph small = atlas.Glyph(font, q, 12);
    const platform::AtlasGlyph large = atlas.Glyph(font, q, 48);
    EXPECT_NE(small.uvMin, large.uvMin);
    EXPECT_NEAR(float(TexelSize(large).y - 2) / float(TexelSize(small).y - 2), 4.0f, 0.5f);
    // Sizes past the ends are drawn from the ends.
    EXPECT_EQ(GlyphAtlas::PixelSizeFor(1000.0f), GlyphAtlas::kLargestPixels);
    EXPECT_EQ(GlyphAtlas::PixelSizeFor(0.0f), GlyphAtlas::kSmallestPixels);
    EXPECT_EQ(GlyphAtlas::PixelSizeFor(23.6f), 24);
}

TEST_F(GlyphAtlasTest, ReportsTheRowsItWroteOnce) {
    atlas.Glyph(font, font->GlyphIndex(U'Q'), 20);
    const auto [first, last] = atlas.TakeDirtyRows();
    EXPECT_EQ(first, 0);
    EXPECT_GT(last, 0);
    const auto again = atlas.TakeDirtyRows();
    EXPECT_GE(again.first, again.second);
    // A glyph already there writes nothing.
    atlas.Glyph(font, font->GlyphIndex(U'Q'), 20);
    const auto cached = atlas.TakeDirtyRows();
    EXPECT_GE(cached.first, cached.second);
}

TEST_F(GlyphAtlasTest, StartsOverWhenFull) {
    EXPECT_EQ(atlas.generation(), 0u);
    int index = 1;
    while (atlas.generation() == 0 && index < 6000) {
        atlas.Glyph(font, index++, GlyphAtlas::kLargestPixels);
    }
    ASSERT_EQ(atlas.generation(), 1u);
    // The glyph that did not fit is in the fresh atlas, at its start.
    const platform::AtlasGlyph& last = atlas.Glyph(font, index - 1, GlyphAtlas::kLargestPixels);
    EXPECT_EQ(last.uvMin, glm::vec2(0.0f));
}

}  // namespace
