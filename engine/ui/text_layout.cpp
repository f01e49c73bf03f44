/*
 * Turns UTF-8 text into positioned glyphs. Characters are shaped into paragraphs, WrapParagraph()
 * picks the breaks as index ranges, and LayoutText() gathers the resulting lines before placing
 * them, because alignment without a wrap width needs the widest line first. LineBuilder supplies
 * advances and kerning to both steps, so the measured widths match the placed glyphs. Coordinates
 * start at the top left of the text with y pointing up, which makes baselines negative.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

struct Shaped {
    char32_t codePoint;
    int glyph;
    float advance;  // UI units, kerning with the previous character of the line not included
};

class LineBuilder {
public:
    LineBuilder(const Font& font, float fontSize) : font_(font), scale_(font.scale(fontSize)) {}

    Shaped Shape(char32_t cp) const {
        const int glyph = font_.GlyphIndex(cp);
        return {cp, glyph, static_cast<float>(font_.Metrics(glyph).advance) * scale_};
    }
    float Kern(const Shaped& left, const Shaped& right) const {
        return static_cast<float>(font_.Kerning(left.glyph, right.glyph)) * scale_;
    }
    // Width of [first, last) with kerning, trailing spaces not counted.
    float Width(const std::vector<Shaped>& s, size_t first, size_t last) const {
        while (last > first && s[last - 1].codePoint == U' ') --last;
        float width = 0;
        for (size_t i = first; i < last; ++i) {
            // Kerning belongs to a pair, so the first character of a range has none.
            width += s[i].advance + (i > first ? Kern(s[i - 1], s[i]) : 0.0f);
        }
        return width;
    }

private:
    const Font& font_;
    float scale_;
};

// Splits one paragraph into lines [first, last) that fit the width; spaces at a break are dropped.
// A word wider than the whole width is split where it reaches the edge, and `splitWord` says so.
std::vector<std::pair<size_t, size_t>> WrapParagraph(const LineBuilder& b,
                                                     const std::vector<Shaped>& s, float wrap,
                                                     bool& splitWord) {
    std::vector<std::pair<size_t, size_t>> lines;
    size_t start = 0;
    while (start < s.size()) {
        size_t end = s.size();
        // Without a positive wrap width the paragraph stays one line.
        if (wrap > 0) {
            size_t lastSpace = start;  // start means "no space seen on this line"
            float width = 0;
            for (size_t i = start; i < s.size(); ++i) {
                width += s[i].advance + (i > start ? b.Kern(s[i - 1], s[i]) : 0.0f);
                if (s[i].codePoint == U' ') {
                    lastSpace = i;
                    continue;  // spaces may hang past the edge
                }
                // The test on i keeps at least one character on a line; a width narrower than a
                // glyph would otherwise never advance.
                if (width > wrap + 1e-3f && i > start) {
                    // Breaks at the last space, or inside the word if there was none. With
                    // characters 10 wide, no kerning and a wrap of 50, "abc defg" passes the edge
                    // at index 5, so the line is [0, 3) and the next starts at 4.
                    end = lastSpace > start ? lastSpace : i;
                    splitWord = splitWord || lastSpace == start;
                    break;
                }
            }
        }
        lines.emplace_back(start, end);
        // Spaces are skipped only after a wrap, so those that open a paragraph stay as
        // indentation.
        start = end;
        while (start < s.size() && s[start].codePoint == U' ' && end < s.size()) ++start;
    }
    if (lines.empty()) lines.emplace_back(0, 0);  // an empty paragraph is an empty line
    return lines;
}

}  // namespace

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextLayoutSettings& settings) {
    TextLayout layout;
    layout.fontSize = std::max(0.0f, settings.fontSize);
    // Zero for a font that is not loaded, while the line height and positions still use its
    // estimate.
    layout.scale = font.loaded() ? font.scale(layout.fontSize) : 0.0f;
    layout.lineHeight = font.lineHeight(layout.fontSize);
    // Empty text gets no lines, whereas a lone line break gets two empty ones.
    if (utf8.empty()) return layout;

    const LineBuilder builder(font, layout.fontSize);
    const float ascent = static_cast<float>(font.ascent()) * font.scale(layout.fontSize);
    struct Line {
        std::vector<Shaped> shaped;
        float width;
    };
    std::vector<Line> lines;
    std::vector<Shaped> paragraph;
    // Wraps the paragraph gathered so far, adds its lines and empties it for the next one.
    auto flush = [&] {
        for (auto [first, last] :
             WrapParagraph(builder, paragraph, settings.wrapWidth, layout.splitWord)) {
            std::vector<Shaped> part(paragraph.begin() + static_cast<ptrdiff_t>(first),
                                     paragraph.begin() + static_cast<ptrdiff_t>(last));
            while (!part.empty() && part.back().codePoint == U' ') part.pop_back();
            const float width = builder.Width(part, 0, part.size());
            lines.push_back({std::move(part), width});
        }
        paragraph.clear();
    };
    // A tab becomes one space and other control characters are dropped, so "\r\n" breaks once.
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\n') {
            flush();
        } else if (cp == U'\t') {
            paragraph.push_back(builder.Shape(U' '));
        } else if (cp >= 0x20) {
            paragraph.push_back(builder.Shape(cp));
        }
    }
    // The last paragraph has no line break after it to trigger this.
    flush();
    // Lines are cut before the widest is sought, so dropped ones do not affect size or alignment.
    if (settings.maxLines > 0 && lines.size() > static_cast<size_t>(settings.maxLines)) {
        lines.resize(static_cast<size_t>(settings.maxLines));
    }

    float widest = 0;
    for (const Line& l : lines) widest = std::max(widest, l.width);
    const float boxWidth = settings.wrapWidth > 0 ? settings.wrapWidth : widest;
    // The share of the free width that goes left of the line: centring a line of 60 in a box of
    // 100 starts it at 40 * 0.5 = 20.
    const float alignShare = settings.alignment == TextAlignment::Left     ? 0.0f
                             : settings.alignment == TextAlignment::Center ? 0.5f
                                                                           : 1.0f;
    for (size_t k = 0; k < lines.size(); ++k) {
        const Line& l = lines[k];
        TextLine placed;
        // Lines share one glyph array and refer to their part by start and count.
        placed.firstGlyph = layout.glyphs.size();
        placed.glyphCount = l.shaped.size();
        placed.width = l.width;
        // For an ascent of 16 and a line height of 24 the baselines are -16, -40 and -64.
        placed.baseline = -ascent - static_cast<float>(k) * layout.lineHeight;
        float x = (boxWidth - l.width) * alignShare;
        for (size_t i = 0; i < l.shaped.size(); ++i) {
            // Kerning shifts the pen before the glyph is placed and is not part of its stored
            // advance.
            if (i > 0) x += builder.Kern(l.shaped[i - 1], l.shaped[i]);
            const Shaped& g = l.shaped[i];
            layout.glyphs.push_back({g.codePoint, g.glyph, {x, placed.baseline}, g.advance});
            x += g.advance;
        }
        layout.lines.push_back(placed);
    }
    // Reports the widest line, even where alignment used the wrap width.
    layout.size = {widest, static_cast<float>(lines.size()) * layout.lineHeight};
    return layout;
}

float MeasureLine(const Font& font, std::string_view utf8, float fontSize) {
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    float widest = 0;
    // Binding to a member of the returned layout keeps that temporary alive for the loop.
    for (const TextLine& line : LayoutText(font, utf8, settings).lines) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

}  // namespace engine
