#pragma once
// A text label. Its text is laid out with the label's font (DejaVu Sans by default) at its font
// size; the layout is redone only when something it depends on changed.
//
// Overflow: Shrink lowers the font size until the wrapped text fits the widget with every word
// whole (a word split across lines only at the smallest size); Clamp wraps at the
// width and drops the lines that do not fit the height; ResizeFreely sizes the widget to the text
// on one line per explicit break; ResizeHeight wraps at the width and sizes the height.
#include <memory>
#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace engine {

enum class LabelOverflow { Shrink, Clamp, ResizeFreely, ResizeHeight };
enum class VerticalAlignment { Top, Middle, Bottom };

class Label : public Widget {
public:
    std::string text;
    float fontSize = 20.0f;
    TextAlignment alignment = TextAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    LabelOverflow overflow = LabelOverflow::Shrink;
    std::shared_ptr<const Font> font = Font::Default();

    // The layout of the current text; with a resizing overflow this also updates the size.
    const TextLayout& layout();
    // Where the text box's top left sits in the object's space (the layout's origin).
    glm::vec2 textOrigin();
    glm::vec2 printedSize() { return layout().size; }

private:
    struct Inputs {
        std::string text;
        float fontSize;
        TextAlignment alignment;
        LabelOverflow overflow;
        glm::vec2 size;
        const Font* font;
        bool operator==(const Inputs&) const = default;
    };
    Inputs CurrentInputs() const;

    TextLayout layout_;
    Inputs laidOut_{};
    bool hasLayout_ = false;
};

}  // namespace engine
