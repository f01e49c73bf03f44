#pragma once
// A TrueType font read through stb_truetype. Labels measure and wrap with it, so layout is the
// same headless and on screen; the renderer builds its glyph atlas from the same bytes and glyph
// numbers. A font file that cannot be read gives one clear log line and a font that measures
// every character with a fixed-width estimate.
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sizes in font units; multiply by scale(fontSize) for UI units.
struct GlyphMetrics {
    int advance = 0;
    int leftBearing = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // bounding box, y up from the baseline
};

class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Never null; a font that failed to load reports loaded() false.
    static std::shared_ptr<const Font> Load(const std::string& path);
    // DejaVu Sans, read once per run.
    static std::shared_ptr<const Font> Default();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool loaded() const { return info_ != nullptr; }
    const std::string& path() const { return path_; }
    const std::vector<unsigned char>& bytes() const { return bytes_; }

    // UI units per font unit at a font size (the em height in UI units).
    float scale(float fontSize) const;
    // Vertical metrics in font units: ascent above the baseline, descent below it (negative).
    int ascent() const { return ascent_; }
    int descent() const { return descent_; }
    int lineGap() const { return lineGap_; }
    float lineHeight(float fontSize) const;

    // 0 (the missing glyph) when the font has no glyph for the code point.
    int GlyphIndex(char32_t codePoint) const;
    GlyphMetrics Metrics(int glyphIndex) const;
    // Extra advance between two glyphs, font units.
    int Kerning(int leftGlyph, int rightGlyph) const;

private:
    struct Info;
    explicit Font(std::string path);

    std::string path_;
    std::vector<unsigned char> bytes_;
    std::unique_ptr<Info> info_;
    int ascent_ = 0, descent_ = 0, lineGap_ = 0, unitsPerEm_ = 1;
};

}  // namespace engine
