#pragma once
// Glyphs rasterised with stb_truetype on first use, at the pixel size they are drawn at, into one
// single-channel coverage picture; the glyph numbers are those the labels were laid out with, so
// the text on screen is the text that was measured. Drawn at its own size a glyph maps texel to
// pixel and stays sharp; rasterising one costs about a hundredth of a millisecond.
#include <stb/stb_truetype.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/ui/font.h"

namespace platform {

struct AtlasGlyph {
    bool visible = false;   // false for blanks such as the space
    glm::vec2 uvMin{0.0f};  // top left of the picture in the atlas
    glm::vec2 uvMax{0.0f};
    glm::vec2 boxMin{0.0f};  // font units from the pen point, y up
    glm::vec2 boxMax{0.0f};
};

class GlyphAtlas {
public:
    static constexpr int kSize = 1024;
    // Sizes outside this range are drawn from its nearest end, scaled.
    static constexpr int kSmallestPixels = 4;
    static constexpr int kLargestPixels = 160;

    // The pixel size (the em height in pixels) a glyph is rasterised at to be drawn at `pixels`.
    static int PixelSizeFor(float pixels);

    // The glyph's place; a new glyph is rasterised now. When the atlas is full it starts over,
    // which changes generation(): places handed out before are stale.
    const AtlasGlyph& Glyph(const std::shared_ptr<const engine::Font>& font, int glyphIndex,
                            int pixelSize);

    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Rows written since the last TakeDirtyRows, as [first, last); empty when nothing changed.
    std::pair<int, int> TakeDirtyRows();
    uint64_t generation() const { return generation_; }

private:
    struct FontEntry {
        std::shared_ptr<const engine::Font> font;
        stbtt_fontinfo info{};
        bool ready = false;
    };
    using Key = std::tuple<const engine::Font*, int, int>;

    FontEntry& Entry(const std::shared_ptr<const engine::Font>& font);
    AtlasGlyph Rasterise(FontEntry& entry, int glyphIndex, int pixelSize);
    bool Reserve(int width, int height, glm::ivec2& at);
    void StartOver();

    std::vector<uint8_t> pixels_ = std::vector<uint8_t>(kSize * kSize, 0);
    std::map<const engine::Font*, FontEntry> fonts_;
    std::map<Key, AtlasGlyph> glyphs_;
    glm::ivec2 shelf_{0, 0};  // where the next glyph goes on the current shelf
    int shelfHeight_ = 0;
    int dirtyFirst_ = kSize;
    int dirtyLast_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace platform
