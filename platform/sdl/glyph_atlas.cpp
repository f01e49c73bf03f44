#include "platform/sdl/glyph_atlas.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Empty texels round each glyph, so filtering at its edge never reads a neighbour.
constexpr int kPadding = 1;

}  // namespace

int GlyphAtlas::PixelSizeFor(float pixels) {
    if (!(pixels > 0.0f)) return kSmallestPixels;
    return std::clamp(static_cast<int>(std::lround(pixels)), kSmallestPixels, kLargestPixels);
}

GlyphAtlas::FontEntry& GlyphAtlas::Entry(const std::shared_ptr<const engine::Font>& font) {
    FontEntry& entry = fonts_[font.get()];
    if (!entry.font) {
        entry.font = font;
        const auto& bytes = font->bytes();
        // A font that did not load has said so already, and its labels draw nothing.
        entry.ready = font->loaded() && !bytes.empty() &&
                      stbtt_InitFont(&entry.info, bytes.data(),
                                     stbtt_GetFontOffsetForIndex(bytes.data(), 0)) != 0;
    }
    return entry;
}

const AtlasGlyph& GlyphAtlas::Glyph(const std::shared_ptr<const engine::Font>& font, int glyphIndex,
                                    int pixelSize) {
    pixelSize = std::clamp(pixelSize, kSmallestPixels, kLargestPixels);
    const Key key{font.get(), glyphIndex, pixelSize};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    FontEntry& entry = Entry(font);
    AtlasGlyph glyph = entry.ready ? Rasterise(entry, glyphIndex, pixelSize) : AtlasGlyph{};
    return glyphs_.emplace(key, glyph).first->second;
}

AtlasGlyph GlyphAtlas::Rasterise(FontEntry& entry, int glyphIndex, int pixelSize) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&entry.info, static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&entry.info, glyphIndex, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return {};
    const int width = x1 - x0 + 2 * kPadding;
    const int height = y1 - y0 + 2 * kPadding;
    glm::ivec2 at;
    if (!Reserve(width, height, at)) {
        // Every place handed out so far goes with the old picture.
        StartOver();
        if (!Reserve(width, height, at)) return {};
    }
    // stb writes the glyph top row first, which is how the atlas keeps it.
    stbtt_MakeGlyphBitmap(&entry.info, &pixels_[(at.y + kPadding) * kSize + at.x + kPadding],
                          x1 - x0, y1 - y0, kSize, scale, scale, glyphIndex);
    dirtyFirst_ = std::min(dirtyFirst_, at.y);
    dirtyLast_ = std::max(dirtyLast_, at.y + height);

    AtlasGlyph glyph;
    glyph.visible = true;
    glyph.uvMin = glm::vec2(at) / float(kSize);
    glyph.uvMax = glm::vec2(at + glm::ivec2(width, height)) / float(kSize);
    // stb measures down from the baseline in pixels; the layout measures up in font units.
    glyph.boxMin = glm::vec2(x0 - kPadding, -(y1 + kPadding)) / scale;
    glyph.boxMax = glm::vec2(x1 + kPadding, -(y0 - kPadding)) / scale;
    return glyph;
}

bool GlyphAtlas::Reserve(int width, int height, glm::ivec2& at) {
    if (width > kSize || height > kSize) return false;
    if (shelf_.x + width > kSize) {
        shelf_ = {0, shelf_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (shelf_.y + height > kSize) return false;
    at = shelf_;
    shelf_.x += width;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

void GlyphAtlas::StartOver() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    glyphs_.clear();
    shelf_ = {0, 0};
    shelfHeight_ = 0;
    dirtyFirst_ = 0;
    dirtyLast_ = kSize;
    ++generation_;
}

std::pair<int, int> GlyphAtlas::TakeDirtyRows() {
    std::pair<int, int> rows{dirtyFirst_, std::max(dirtyFirst_, dirtyLast_)};
    dirtyFirst_ = kSize;
    dirtyLast_ = 0;
    return rows;
}

}  // namespace platform
