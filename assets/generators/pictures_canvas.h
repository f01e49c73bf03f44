#pragma once
// Where an interface picture is painted: shapes given by signed distance are laid over each
// other with one pixel of anti-aliased edge, or as soft shadows. Painting happens in
// premultiplied floats; the finished texture holds straight (not premultiplied) RGBA8, rows from
// the bottom up like every engine texture. Transparent pixels keep a colour: next to a shape
// that shape's paint, elsewhere the mean of the picture, so bilinear filtering pulls no dark
// fringe in at the edges and a picker reading the rim of a shape still finds its colour.
#include <algorithm>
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
        ForEachPixel([&](glm::vec2 p, glm::vec4& out, glm::vec4& under) {
            const float d = shape(p);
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
        ForEachPixel([&](glm::vec2 p, glm::vec4& out, glm::vec4&) {
            const float d = shape(p - offset);
            const float t = std::clamp((d + blur) / (2 * blur), 0.0f, 1.0f);
            const float coverage = (1 - t * t * (3 - 2 * t)) * opacity;
            if (coverage > 0) Over(out, glm::vec4(0.05f, 0.04f, 0.12f, 1), coverage);
        });
    }

    std::shared_ptr<engine::Texture2D> ToTexture() const;

private:
    // How far outside a shape its paint is kept under transparent pixels.
    static constexpr float kUnderReach = 2;

    template <class Fn>
    void ForEachPixel(Fn&& fn) {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const size_t i = size_t(y) * width_ + x;
                fn(glm::vec2(x + 0.5f, y + 0.5f), pixels_[i], under_[i]);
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
