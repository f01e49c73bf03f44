#include "platform/sdl/glyph_atlas.h"

#include <algorithm>

#include "engine/core/log.h"

namespace platform {
namespace {

constexpr int kOnEdge = 128;
constexpr int kGap = 1;  // keeps bilinear sampling of one glyph off its neighbour

}  // namespace

GlyphAtlas::FontEntry& GlyphAtlas::Entry(const std::shared_ptr<const engine::Font>& font) {
    FontEntry& entry = fonts_[font.get()];
    if (!entry.font) {
        entry.font = font;
        const auto& bytes = font->bytes();
        entry.ready = font->loaded() && !bytes.empty() &&
                      stbtt_InitFont(&entry.info, bytes.data(),
                                     stbtt_GetFontOffsetForIndex(bytes.data(), 0)) != 0;
        if (!entry.ready) {
            engine::log::Error("Cannot draw text with the font \"" + font->path() +
                               "\": install fonts-dejavu-core");
        }
    }
    return entry;
}

const AtlasGlyph& GlyphAtlas::Glyph(const std::shared_ptr<const engine::Font>& font,
                                    int glyphIndex) {
    const Key key{font.get(), glyphIndex};
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    FontEntry& entry = Entry(font);
    AtlasGlyph glyph = entry.ready ? Rasterise(entry, glyphIndex) : AtlasGlyph{};
    return glyphs_.emplace(key, glyph).first->second;
}

AtlasGlyph GlyphAtlas::Rasterise(FontEntry& entry, int glyphIndex) {
    const float scale = stbtt_ScaleForMappingEmToPixels(&entry.info, kEmPixels);
    int width = 0;
    int height = 0;
    int xOffset = 0;
    int yOffset = 0;
    unsigned char* field = stbtt_GetGlyphSDF(&entry.info, scale, glyphIndex, kSpread, kOnEdge,
                                             static_cast<float>(kOnEdge) / kSpread, &width, &height,
                                             &xOffset, &yOffset);
    if (!field) return {};
    glm::ivec2 at;
    if (!Reserve(width, height, at)) {
        // Every place handed out so far goes with the old picture.
        StartOver();
        Reserve(width, height, at);
    }
    for (int row = 0; row < height; ++row) {
        std::copy_n(field + row * width, width, pixels_.begin() + (at.y + row) * kSize + at.x);
    }
    stbtt_FreeSDF(field, nullptr);
    dirtyFirst_ = std::min(dirtyFirst_, at.y);
    dirtyLast_ = std::max(dirtyLast_, at.y + height);

    AtlasGlyph glyph;
    glyph.visible = true;
    glyph.uvMin = glm::vec2(at) / float(kSize);
    glyph.uvMax = glm::vec2(at + glm::ivec2(width, height)) / float(kSize);
    // stb measures down from the baseline in pixels; the layout measures up in font units.
    glyph.boxMin = glm::vec2(xOffset, -(yOffset + height)) / scale;
    glyph.boxMax = glm::vec2(xOffset + width, -yOffset) / scale;
    return glyph;
}

bool GlyphAtlas::Reserve(int width, int height, glm::ivec2& at) {
    if (width + kGap > kSize || height + kGap > kSize) return false;
    if (shelf_.x + width + kGap > kSize) {
        shelf_ = {0, shelf_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    if (shelf_.y + height + kGap > kSize) return false;
    at = shelf_;
    shelf_.x += width + kGap;
    shelfHeight_ = std::max(shelfHeight_, height + kGap);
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
