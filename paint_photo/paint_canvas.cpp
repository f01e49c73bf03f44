/*
 * Changes the 32-bit pixels of a shared texture: soft or hard circles, rows of them, a flood fill,
 * a clear and a block copy. A stroke enters through Line, which spaces out calls to Stamp. Clear,
 * Stamp, Fill and PutRegion write the pixels themselves, then report the rectangle they wrote to
 * Touch, which adds it to two separate records. TakeFrameChanged and TakeStepChanged each hand
 * over one record and empty it, so reading one never loses the other.
 */
#include "paint_photo/paint_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <glm/geometric.hpp>
#include <utility>
#include <vector>

namespace paint_photo {
namespace {

// Rounds to the nearest value and clamps before the cast, so the byte cannot wrap. With under 100,
// paint 200 and alpha 0.25 the result is 125.
uint8_t Blend(uint8_t under, uint8_t paint, float alpha) {
    const float mixed = static_cast<float>(under) + (static_cast<float>(paint) - under) * alpha;
    return static_cast<uint8_t>(std::lround(std::clamp(mixed, 0.0f, 255.0f)));
}

// Alpha plays no part, and each channel is judged by itself: a difference of 24 in all three still
// passes, 25 in a single one fails. The casts to int let the difference go below zero.
bool Near(glm::u8vec4 a, glm::u8vec4 b) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(static_cast<int>(a[c]) - static_cast<int>(b[c])) > PaintCanvas::kFillTolerance)
            return false;
    }
    return true;
}

}  // namespace

PaintCanvas::PaintCanvas(std::shared_ptr<engine::Texture2D> texture)
    : texture_(std::move(texture)) {}

glm::u8vec4 PaintCanvas::Pixel(int x, int y) const {
    return texture_->pixels32()[static_cast<size_t>(y) * width() + x];
}

// Clipping here keeps both records inside the canvas, which PaintUndo relies on when it copies a
// region's rows without checking bounds.
void PaintCanvas::Touch(const engine::PixelRegion& region) {
    const engine::PixelRegion clipped = region.ClippedTo(width(), height());
    frameChanged_ = frameChanged_.United(clipped);
    stepChanged_ = stepChanged_.United(clipped);
}

void PaintCanvas::Clear(glm::u8vec4 color) {
    // Forced to opaque whatever the caller passes, as in Fill.
    color.a = 255;
    std::span<glm::u8vec4> pixels = texture_->mutablePixels32();
    std::fill(pixels.begin(), pixels.end(), color);
    Touch({0, 0, width(), height()});
}

void PaintCanvas::Stamp(glm::vec2 centre, const Brush& brush) {
    // A size of zero or less counts as 1, so the division by radius below has a divisor.
    const float radius = static_cast<float>(std::max(brush.size, 1));
    // NaN and infinity have no int value, so they must be turned away before the casts below.
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) return;
    // A hard circle also blends a one-pixel rim outside its radius, so its edge is smooth.
    const float reach = brush.additive ? radius : radius + 1;
    // The pixels whose centres lie within reach.
    const float x0 = std::ceil(centre.x - reach), y0 = std::ceil(centre.y - reach);
    const float x1 = std::floor(centre.x + reach), y1 = std::floor(centre.y + reach);
    const float far = static_cast<float>(engine::Texture2D::kMaxSize) + radius;
    // Compared while still floats: a centre far off the canvas could exceed what an int holds.
    if (x1 < 0 || y1 < 0 || x0 > far || y0 > far) return;
    // A soft stamp of size 8 at x = 10 covers columns 2 to 18, a width of 17; a hard one reaches a
    // pixel further, 1 to 19.
    const engine::PixelRegion box =
        engine::PixelRegion{static_cast<int>(x0), static_cast<int>(y0),
                            static_cast<int>(x1 - x0) + 1, static_cast<int>(y1 - y0) + 1}
            .ClippedTo(width(), height());
    if (box.empty()) return;
    const float opacity = brush.color.a / 255.0f * std::clamp(brush.alphaStrength, 0.0f, 1.0f);
    std::span<glm::u8vec4> pixels = texture_->mutablePixels32();
    for (int y = box.y; y < box.y + box.height; ++y) {
        glm::u8vec4* row = pixels.data() + static_cast<size_t>(y) * width();
        for (int x = box.x; x < box.x + box.width; ++x) {
            const float d = glm::length(glm::vec2(x, y) - centre);
            const float t = d / radius;
            glm::u8vec4& p = row[x];
            if (!brush.additive) {
                // The hard circle ignores the colour's alpha and alphaStrength.
                if (d <= radius) {
                    p = glm::u8vec4(brush.color.r, brush.color.g, brush.color.b, 255);
                } else if (d < reach) {
                    // Coverage falls from 1 at the radius to 0 one pixel further out: 0.25 past
                    // the radius blends in 0.75 of the colour.
                    for (int c = 0; c < 3; ++c) p[c] = Blend(p[c], brush.color[c], reach - d);
                }
                continue;
            }
            // The box is square, so its corners lie outside the circle.
            if (t > 1) continue;
            // Strongest in the middle and nothing at the rim: overlapping stamps of a stroke
            // build a line with soft edges.
            const float alpha = opacity * (1 - t * t);
            // Halfway out t is 0.5, so 0.75 of the opacity is blended in. The alpha channel is
            // left alone.
            for (int c = 0; c < 3; ++c) p[c] = Blend(p[c], brush.color[c], alpha);
        }
    }
    Touch(box);
}

// Stamps sit a quarter radius apart, but at least one pixel. With size 8 the step is 2, so a
// segment of 7 pixels gets stamps at 2, 4 and 6 and returns the point at 6; continuing from there
// keeps the spacing even across segments.
glm::vec2 PaintCanvas::Line(glm::vec2 from, glm::vec2 to, const Brush& brush) {
    const float step = std::max(kStampSpacing * static_cast<float>(std::max(brush.size, 1)), 1.0f);
    const float length = glm::length(to - from);
    // A move shorter than one step returns its start, so a slow drag adds up until a stamp is due.
    // This also keeps a zero length out of the division.
    if (!std::isfinite(length) || length < step) return from;
    const glm::vec2 direction = (to - from) / length;
    const int stamps = static_cast<int>(length / step);
    glm::vec2 last = from;
    for (int k = 1; k <= stamps; ++k) {
        last = from + direction * (step * static_cast<float>(k));
        Stamp(last, brush);
    }
    return last;
}

void PaintCanvas::Fill(glm::ivec2 start, glm::u8vec4 color) {
    if (start.x < 0 || start.y < 0 || start.x >= width() || start.y >= height()) return;
    color.a = 255;
    const int w = width();
    std::span<glm::u8vec4> pixels = texture_->mutablePixels32();
    // Copied by value, because the start pixel is repainted in the first round of the loop.
    const glm::u8vec4 seed = pixels[static_cast<size_t>(start.y) * w + start.x];
    // The new colour may itself be near the seed's, so colour alone cannot tell which pixels are
    // done; without this the loop might not end.
    std::vector<uint8_t> seen(pixels.size(), 0);
    std::vector<glm::ivec2> pending{start};
    seen[static_cast<size_t>(start.y) * w + start.x] = 1;
    glm::ivec2 low = start, high = start;
    while (!pending.empty()) {
        const glm::ivec2 p = pending.back();
        pending.pop_back();
        pixels[static_cast<size_t>(p.y) * w + p.x] = color;
        low = glm::min(low, p);
        high = glm::max(high, p);
        const glm::ivec2 next[] = {{p.x + 1, p.y}, {p.x - 1, p.y}, {p.x, p.y + 1}, {p.x, p.y - 1}};
        for (const glm::ivec2 n : next) {
            if (n.x < 0 || n.y < 0 || n.x >= w || n.y >= height()) continue;
            const size_t i = static_cast<size_t>(n.y) * w + n.x;
            // Compared with the seed and not with the neighbour, so the fill cannot creep along a
            // slow gradient.
            if (seen[i] || !Near(pixels[i], seed)) continue;
            // Marked when queued, not when painted, so a pixel enters the list only once.
            seen[i] = 1;
            pending.push_back(n);
        }
    }
    Touch({low.x, low.y, high.x - low.x + 1, high.y - low.y + 1});
}

// All or nothing: an empty region, one that crosses the canvas edge or a wrong pixel count leaves
// the canvas untouched.
void PaintCanvas::PutRegion(const engine::PixelRegion& region,
                            std::span<const glm::u8vec4> pixels) {
    if (region.empty() || region.ClippedTo(width(), height()) != region ||
        pixels.size() != static_cast<size_t>(region.width) * region.height)
        return;
    std::span<glm::u8vec4> out = texture_->mutablePixels32();
    for (int row = 0; row < region.height; ++row) {
        std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(row) * region.width, region.width,
                    out.begin() + static_cast<ptrdiff_t>(region.y + row) * width() + region.x);
    }
    Touch(region);
}

engine::PixelRegion PaintCanvas::TakeFrameChanged() {
    return std::exchange(frameChanged_, {});
}

engine::PixelRegion PaintCanvas::TakeStepChanged() {
    return std::exchange(stepChanged_, {});
}

}  // namespace paint_photo
