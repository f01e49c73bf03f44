#pragma once
// Glyphs as signed-distance fields in one single-channel picture, rasterised with stb_truetype on
// first use from the same font bytes and glyph numbers the labels were laid out with. A distance
// field stays sharp at every size the UI asks for, so one entry per glyph serves all of them.
#include <stb/stb_truetype.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <memory>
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
    static constexpr float kEmPixels = 48.0f;
    // Pixels of distance the field spans around each outline, also the margin of each glyph.
    static constexpr int kSpread = 6;

    // The glyph's place; a new glyph is rasterised now. When the atlas is full it starts over,
    // which changes generation(): places handed out before are stale.
    const AtlasGlyph& Glyph(const std::shared_ptr<const engine::Font>& font, int glyphIndex);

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
    using Key = std::pair<const engine::Font*, int>;

    FontEntry& Entry(const std::shared_ptr<const engine::Font>& font);
    AtlasGlyph Rasterise(FontEntry& entry, int glyphIndex);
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
