#pragma once
// Lays out a text in lines with a font: word wrap at a width (a word longer than the width breaks
// between characters), explicit line breaks, kerning, and horizontal alignment. The result holds
// every glyph's pen position so the renderer can draw it as it is.
//
// Positions are UI units in a box whose top left is (0, 0), x right and y up, so every line sits
// below the top: a glyph's position is its pen point on the line's baseline.
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

struct PlacedGlyph {
    char32_t codePoint = 0;
    int glyphIndex = 0;
    glm::vec2 position{0.0f};  // pen point on the baseline
    float advance = 0.0f;
};

struct TextLine {
    size_t firstGlyph = 0;
    size_t glyphCount = 0;
    float width = 0.0f;
    float baseline = 0.0f;  // y of the baseline (negative)
};

struct TextLayout {
    float fontSize = 0.0f;
    float scale = 0.0f;  // UI units per font unit, 0 for the fixed-width estimate
    float lineHeight = 0.0f;
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};  // width of the widest line, height of all lines
    // Some word was wider than the wrap width and was split across lines.
    bool splitWord = false;
};

struct TextLayoutSettings {
    float fontSize = 20.0f;
    float wrapWidth = 0.0f;  // 0: no wrapping
    TextAlignment alignment = TextAlignment::Left;
    int maxLines = 0;  // 0: no limit; further lines are dropped
};

TextLayout LayoutText(const Font& font, std::string_view utf8, const TextLayoutSettings& settings);

// The width of one line of text, no wrapping.
float MeasureLine(const Font& font, std::string_view utf8, float fontSize);

}  // namespace engine
