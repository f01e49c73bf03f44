/*
 * Lays out the label's text on demand and keeps the result until one of its inputs differs.
 * Setting a field costs nothing until layout() is next called. textOrigin() calls it before
 * reading the rectangle, because the resizing modes change the size during layout.
 */
#include "engine/ui/label.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kFitSlack = 1e-3f;
constexpr float kSmallestShrunkSize = 1.0f;

// Shrinking stops at a size where the text fits the box with every word whole: a caption
// broken inside a word reads as two words.
bool Fits(const TextLayout& layout, glm::vec2 box) {
    // The slack keeps float rounding from rejecting text that exactly fills the box.
    return !layout.splitWord && layout.size.x <= box.x + kFitSlack &&
           layout.size.y <= box.y + kFitSlack;
}

}  // namespace

Label::Inputs Label::CurrentInputs() const {
    return {text, fontSize, alignment, overflow, size, font.get()};
}

const TextLayout& Label::layout() {
    if (hasLayout_ && CurrentInputs() == laidOut_) return layout_;
    const std::shared_ptr<const Font> used = font ? font : Font::Default();
    TextLayoutSettings settings;
    settings.fontSize = std::max(0.0f, fontSize);
    settings.alignment = alignment;
    switch (overflow) {
        case LabelOverflow::ResizeFreely:
            layout_ = LayoutText(*used, text, settings);
            size = layout_.size;
            break;
        case LabelOverflow::ResizeHeight:
            // LayoutText() takes a wrap width of zero as no wrapping, so an empty box gets a tiny
            // positive width instead.
            settings.wrapWidth = std::max(size.x, kFitSlack);
            layout_ = LayoutText(*used, text, settings);
            size.y = layout_.size.y;
            break;
        case LabelOverflow::Clamp: {
            settings.wrapWidth = std::max(size.x, kFitSlack);
            const float lineHeight = used->lineHeight(settings.fontSize);
            // Counts whole lines: a height of 50 with lines of 24 gives 2. The slack keeps a
            // quotient just under 2 from becoming 1.
            const int fit = lineHeight > 0 ? static_cast<int>(size.y / lineHeight + kFitSlack) : 0;
            settings.maxLines = fit;
            // A maxLines of 0 means no limit, so when not even one line fits the text itself is
            // left out.
            layout_ = LayoutText(*used, fit > 0 ? std::string_view(text) : "", settings);
            break;
        }
        case LabelOverflow::Shrink: {
            settings.wrapWidth = std::max(size.x, kFitSlack);
            layout_ = LayoutText(*used, text, settings);
            if (Fits(layout_, size) || settings.fontSize <= kSmallestShrunkSize) break;
            // The largest size that fits, by halving the range between one that does not fit
            // and the smallest one.
            float low = kSmallestShrunkSize;
            float high = settings.fontSize;
            settings.fontSize = low;
            // Stays the result when no larger trial fits, even if this size does not fit either.
            TextLayout best = LayoutText(*used, text, settings);
            for (int step = 0; step < 12; ++step) {
                // Rounding down to quarter units can bring the trial back to low, which ends the
                // search. From 1 and 20 the first trial is 10.5; if it fits, the next is 15.25.
                settings.fontSize = std::floor((low + high) * 0.5f * 4.0f) / 4.0f;
                if (settings.fontSize <= low) break;
                TextLayout trial = LayoutText(*used, text, settings);
                if (Fits(trial, size)) {
                    low = settings.fontSize;
                    best = std::move(trial);
                } else {
                    high = settings.fontSize;
                }
            }
            layout_ = std::move(best);
            break;
        }
    }
    // Taken after the layout because the resizing modes have just changed size; the earlier inputs
    // would force a new layout on the next call.
    laidOut_ = CurrentInputs();
    hasLayout_ = true;
    return layout_;
}

glm::vec2 Label::textOrigin() {
    const TextLayout& l = layout();
    const UIRect r = localRect();
    switch (verticalAlignment) {
        case VerticalAlignment::Top:
            return {r.min.x, r.max.y};
        case VerticalAlignment::Middle:
            return {r.min.x, r.center().y + l.size.y * 0.5f};
        case VerticalAlignment::Bottom:
            return {r.min.x, r.min.y + l.size.y};
    }
    return {r.min.x, r.max.y};
}

}  // namespace engine
