// The one place that compiles stb_truetype's implementation.
#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/ui/font.h"

#include <stb/stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace engine {
namespace {

// The fixed-width estimate: glyphs 0.6 em wide, lines 1.2 em high.
constexpr int kEstimateUnitsPerEm = 1000;
constexpr int kEstimateAdvance = 600;
// With the descent subtracted and the gap added, 800 + 200 + 200 = 1200 units make the 1.2 em
// line.
constexpr int kEstimateAscent = 800;
constexpr int kEstimateDescent = -200;
constexpr int kEstimateLineGap = 200;

}  // namespace

struct Font::Info {
    stbtt_fontinfo font;
};

Font::Font(std::string path) : path_(std::move(path)) {}
// Defined here because unique_ptr needs the complete Info to delete it.
Font::~Font() = default;

std::shared_ptr<const Font> Font::Load(const std::string& path) {
    // The constructor is private, which rules out make_shared.
    std::shared_ptr<Font> font(new Font(path));
    std::ifstream file(path, std::ios::binary);
    if (file) {
        font->bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    auto info = std::make_unique<Info>();
    const unsigned char* data = font->bytes_.data();
    // A missing file and an empty one both leave no bytes; -1 sends them to the fallback before
    // stb reads anything.
    const int offset = font->bytes_.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&info->font, data, offset)) {
        log::Error("Font \"" + path +
                   "\" could not be read; install the package fonts-dejavu-core. Labels fall "
                   "back to a fixed-width estimate");
        // info_ stays null on this path, and that is what loaded() and the measuring methods test.
        font->bytes_.clear();
        font->ascent_ = kEstimateAscent;
        font->descent_ = kEstimateDescent;
        font->lineGap_ = kEstimateLineGap;
        font->unitsPerEm_ = kEstimateUnitsPerEm;
        return font;
    }
    stbtt_GetFontVMetrics(&info->font, &font->ascent_, &font->descent_, &font->lineGap_);
    // The em square in font units: the scale that maps it to one unit is 1 / unitsPerEm.
    const float perUnit = stbtt_ScaleForMappingEmToPixels(&info->font, 1.0f);
    // The added half rounds to the nearest whole unit, so float error in 1 / perUnit cannot turn
    // 2048 into 2047.
    font->unitsPerEm_ = perUnit > 0 ? static_cast<int>(1.0f / perUnit + 0.5f) : 2048;
    // The stb font info points into bytes_, so the bytes must stay unchanged for as long as info_
    // is used.
    font->info_ = std::move(info);
    return font;
}

std::shared_ptr<const Font> Font::Default() {
    // The static also keeps a failed load, so the file is not tried again.
    static const std::shared_ptr<const Font> font = Load(kDefaultPath);
    return font;
}

float Font::scale(float fontSize) const {
    return fontSize / static_cast<float>(unitsPerEm_);
}

float Font::lineHeight(float fontSize) const {
    // The descent is negative, so subtracting it adds its depth. The estimate at size 20 gives
    // 1200 * 20 / 1000 = 24.
    return static_cast<float>(ascent_ - descent_ + lineGap_) * scale(fontSize);
}

int Font::GlyphIndex(char32_t codePoint) const {
    // Without font data, code points other than 0 share glyph 1; Metrics() ignores the index then.
    if (!info_) return codePoint == 0 ? 0 : 1;
    return stbtt_FindGlyphIndex(&info_->font, static_cast<int>(codePoint));
}

GlyphMetrics Font::Metrics(int glyphIndex) const {
    GlyphMetrics m;
    if (!info_) {
        m.advance = kEstimateAdvance;
        m.x1 = kEstimateAdvance;
        m.y1 = kEstimateAscent;
        return m;
    }
    stbtt_GetGlyphHMetrics(&info_->font, glyphIndex, &m.advance, &m.leftBearing);
    if (!stbtt_GetGlyphBox(&info_->font, glyphIndex, &m.x0, &m.y0, &m.x1, &m.y1)) {
        m.x0 = m.y0 = m.x1 = m.y1 = 0;  // an empty glyph, such as a space
    }
    return m;
}

int Font::Kerning(int leftGlyph, int rightGlyph) const {
    if (!info_) return 0;
    return stbtt_GetGlyphKernAdvance(&info_->font, leftGlyph, rightGlyph);
}

}  // namespace engine
