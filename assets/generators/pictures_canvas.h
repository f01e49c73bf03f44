#pragma once
// Where an interface picture is painted: shapes given by signed distance are laid over each
// other with one pixel of anti-aliased edge, or as soft shadows. Painting happens in
// premultiplied floats; the finished texture holds straight (not premultiplied) RGBA8, rows from
// the bottom up like every engine texture. Transparent pixels keep a colour: next to a shape
// that shape's paint, elsewhere the mean of the picture, so bilinear filtering pulls no dark
// fringe in at the edges and a picker reading the rim of a shape still finds its colour.
#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/texture2d.h"

namespace assets {

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    glm::vec2 centre() const { return {width_ * 0.5f, height_ * 0.5f}; }

    // Lays the shape over the picture; paint(p) gives the straight colour at pixel centre p.
    template <class Shape, class Paint>
    void Draw(Shape&& shape, Paint&& paint, float opacity = 1) {
        ForEachPixelNear(shape, kUnderReach, 0.5f,
                         [&](glm::vec2 p, float d, glm::vec4& out, glm::vec4& under) {
                             if (d > kUnderReach) return;
                             const glm::vec4 color = paint(p);
                             under = glm::vec4(glm::vec3(color), 1);
                             const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f) * opacity;
                             if (coverage > 0) Over(out, color, coverage);
                         });
    }
    template <class Shape>
    void Draw(Shape&& shape, glm::vec4 color, float opacity = 1) {
        Draw(
            shape, [color](glm::vec2) { return color; }, opacity);
    }
    // A soft shadow of the shape, shifted by offset, fading over blur pixels either side of
    // the shifted edge.
    template <class Shape>
    void Shadow(Shape&& shape, glm::vec2 offset, float blur, float opacity) {
        auto shifted = [&](glm::vec2 p) { return shape(p - offset); };
        ForEachPixelNear(shifted, blur, blur, [&](glm::vec2, float d, glm::vec4& out, glm::vec4&) {
            const float t = std::clamp((d + blur) / (2 * blur), 0.0f, 1.0f);
            const float coverage = (1 - t * t * (3 - 2 * t)) * opacity;
            if (coverage > 0) Over(out, glm::vec4(0.05f, 0.04f, 0.12f, 1), coverage);
        });
    }

    std::shared_ptr<engine::Texture2D> ToTexture() const;

private:
    // How far outside a shape its paint is kept under transparent pixels.
    static constexpr float kUnderReach = 2;

    static constexpr int kTile = 8;

    // Calls fn(p, distance, pixel, under) for the pixels within `outside` of the shape. Every
    // shape here changes its distance by at most one unit per pixel, so one look at a tile's
    // centre tells whether the whole tile is beyond that reach (skipped) or deeper inside than
    // `inside` (passed as -infinity, without asking the shape again).
    template <class Shape, class Fn>
    void ForEachPixelNear(Shape&& shape, float outside, float inside, Fn&& fn) {
        const float halfDiagonal = kTile * 0.7072f;
        for (int ty = 0; ty < height_; ty += kTile) {
            for (int tx = 0; tx < width_; tx += kTile) {
                const int endX = std::min(tx + kTile, width_), endY = std::min(ty + kTile, height_);
                const float d = shape(glm::vec2(tx + endX, ty + endY) * 0.5f);
                if (d > halfDiagonal + outside) continue;
                const bool deep = d < -(halfDiagonal + inside);
                for (int y = ty; y < endY; ++y) {
                    for (int x = tx; x < endX; ++x) {
                        const glm::vec2 p(x + 0.5f, y + 0.5f);
                        const size_t i = size_t(y) * width_ + x;
                        fn(p, deep ? -INFINITY : shape(p), pixels_[i], under_[i]);
                    }
                }
            }
        }
    }
    static void Over(glm::vec4& out, glm::vec4 color, float coverage) {
        const float a = color.a * coverage;
        out = glm::vec4(glm::vec3(color) * a, a) + out * (1 - a);
    }

    int width_;
    int height_;
    std::vector<glm::vec4> pixels_;  // premultiplied
    std::vector<glm::vec4> under_;   // straight paint near shapes; alpha 1 where set
};

// A vertical blend from bottom to top colour between two heights.
struct VerticalGradient {
    glm::vec4 bottom, top;
    float fromY, toY;
    glm::vec4 operator()(glm::vec2 p) const {
        return glm::mix(bottom, top, std::clamp((p.y - fromY) / (toY - fromY), 0.0f, 1.0f));
    }
};

}  // namespace assets
