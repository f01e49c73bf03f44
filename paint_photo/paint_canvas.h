#pragma once
// The painting's pixels and what a brush does to them: soft round stamps, hard circles, lines of
// stamps close enough to leave no gap, a flood fill and clearing. The canvas is opaque: a paint
// colour's alpha is how strongly it covers what lies under it. Every write grows two regions:
// what changed this frame (what the texture uploads) and what changed in this step (what undo
// keeps).
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>

#include "engine/render/texture2d.h"

namespace paint_photo {

struct Brush {
    glm::u8vec4 color{0, 0, 0, 255};
    // Multiplies the colour's alpha for soft stamps.
    float alphaStrength = 1;
    // The radius in canvas pixels.
    int size = 8;
    // On: a soft stamp blends the colour in by its alpha, strongest in the middle. Off: every
    // pixel of the circle takes the colour.
    bool additive = true;
};

class PaintCanvas {
public:
    // Two canvas pixels closer than this many radii apart along a line get stamps between them.
    static constexpr float kStampSpacing = 0.25f;
    // A fill spreads over pixels within this much of the first one's colour on every channel, so
    // it also takes the soft edge a stamp leaves.
    static constexpr int kFillTolerance = 24;

    explicit PaintCanvas(std::shared_ptr<engine::Texture2D> texture);

    engine::Texture2D& texture() const { return *texture_; }
    const std::shared_ptr<engine::Texture2D>& sharedTexture() const { return texture_; }
    int width() const { return texture_->width(); }
    int height() const { return texture_->height(); }
    glm::u8vec4 Pixel(int x, int y) const;

    void Clear(glm::u8vec4 color);
    // A round stamp at the pixel centre (x, y); parts outside the canvas are left out.
    void Stamp(glm::vec2 centre, const Brush& brush);
    // Stamps from `from` to `to`; `from` itself is left out, so a stroke stamps each point once.
    // Returns where the last stamp went, which the next segment of a stroke continues from.
    glm::vec2 Line(glm::vec2 from, glm::vec2 to, const Brush& brush);
    // The 4-connected patch of colours near the start pixel's takes the colour. Nothing for a
    // start outside the canvas.
    void Fill(glm::ivec2 start, glm::u8vec4 color);

    // The region's pixels, row by row from its bottom row; `pixels` holds width * height of them.
    void PutRegion(const engine::PixelRegion& region, std::span<const glm::u8vec4> pixels);

    // The part written since the last call of each.
    engine::PixelRegion TakeFrameChanged();
    const engine::PixelRegion& frameChanged() const { return frameChanged_; }
    engine::PixelRegion TakeStepChanged();

private:
    void Touch(const engine::PixelRegion& region);

    std::shared_ptr<engine::Texture2D> texture_;
    engine::PixelRegion frameChanged_;
    engine::PixelRegion stepChanged_;
};

}  // namespace paint_photo
