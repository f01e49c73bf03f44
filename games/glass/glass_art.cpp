#include "games/glass/glass_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace glass {
namespace {

// Signed distance to the shape (negative inside), in the picture's units.
using Distance = std::function<float(glm::vec2)>;
using Shade = std::function<glm::vec4(glm::vec2)>;

// A picture of width x height units at `perUnit` pixels a unit, its pivot as given; the edge is
// smoothed over one pixel.
std::shared_ptr<engine::Sprite> Paint(glm::vec2 units, float perUnit, glm::vec2 pivot,
                                      const Distance& distance, const Shade& shade) {
    const int w = std::max(1, static_cast<int>(std::round(units.x * perUnit)));
    const int h = std::max(1, static_cast<int>(std::round(units.y * perUnit)));
    auto texture = engine::Texture2D::Create(w, h);
    const float pixel = 1.0f / perUnit;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel - pivot.x * units.x,
                              (static_cast<float>(y) + 0.5f) * pixel - pivot.y * units.y);
            const float coverage = std::clamp(0.5f - distance(p) / pixel, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            glm::vec4 color = shade(p);
            color.a *= coverage;
            texture->SetPixel(x, y, color);
        }
    }
    texture->Apply();
    return engine::Sprite::Create(
        texture, engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)}, pivot, perUnit);
}

float Box(glm::vec2 p, glm::vec2 half, float round = 0) {
    const glm::vec2 d = glm::abs(p) - half + glm::vec2(round);
    return glm::length(glm::max(d, glm::vec2(0))) + std::min(std::max(d.x, d.y), 0.0f) - round;
}

float Disc(glm::vec2 p, float radius) {
    return glm::length(p) - radius;
}

// An isosceles triangle on its base from (-0.5, -0.5) to (0.5, -0.5), apex at (0, 0.5).
float Triangle(glm::vec2 p) {
    const glm::vec2 a(-0.5f, -0.5f), b(0.5f, -0.5f), c(0.0f, 0.5f);
    auto edge = [&](glm::vec2 from, glm::vec2 to) {
        const glm::vec2 e = to - from;
        const glm::vec2 n = glm::normalize(glm::vec2(e.y, -e.x));
        return glm::dot(p - from, n);
    };
    return std::max({edge(a, c), edge(c, b), edge(b, a)});
}

Shade Solid(glm::vec4 color) {
    return [color](glm::vec2) { return color; };
}

// White with a light top, so a tint reads as a solid body lit from above.
Shade Lit() {
    return [](glm::vec2 p) {
        const float light = 0.86f + 0.14f * std::clamp(p.y + 0.5f, 0.0f, 1.0f);
        return glm::vec4(glm::vec3(light), 1.0f);
    };
}

std::shared_ptr<engine::Sprite> GlassSkin(glm::vec4 tint, float waist) {
    const glm::vec2 size(1.1f, 1.3f);
    const auto outline = [waist](glm::vec2 p) {
        // A tumbler, a little narrower at its foot by `waist`.
        const float widen = waist * (p.y / 1.3f);
        return Box(p - glm::vec2(0, 0.65f), glm::vec2(0.55f - waist + widen, 0.65f), 0.04f);
    };
    return Paint(size, 160.0f, {0.5f, 0.0f}, outline, [=](glm::vec2 p) {
        const float inner = Box(p - glm::vec2(0, 0.7f), glm::vec2(0.45f, 0.62f));
        const bool wall = inner > 0;
        glm::vec4 c = wall ? glm::vec4(glm::vec3(tint) * 0.85f, 0.95f)
                           : glm::vec4(glm::mix(glm::vec3(1), glm::vec3(tint), 0.35f), 0.28f);
        // A highlight down the left of the glass.
        if (!wall && p.x > -0.36f && p.x < -0.28f && p.y > 0.25f) c = glm::vec4(1, 1, 1, 0.45f);
        return c;
    });
}

GlassArt MakeArt() {
    GlassArt art;
    constexpr float kPerUnit = 64.0f;
    art.box = Paint(
        {1, 1}, kPerUnit, {0.5f, 0.5f},
        [](glm::vec2 p) {
            return Box(p, {0.5f, 0.5f});
        },
        Lit());
    art.disc = Paint(
        {1, 1}, kPerUnit, {0.5f, 0.5f}, [](glm::vec2 p) { return Disc(p, 0.5f); },
        [](glm::vec2 p) {
            // A soft highlight up and to the left.
            const float spot = glm::length(p - glm::vec2(-0.18f, 0.18f));
            return glm::vec4(glm::vec3(0.9f + 0.1f * (1 - std::min(1.0f, spot * 3))), 1.0f);
        });
    art.triangle = Paint({1, 1}, kPerUnit, {0.5f, 0.5f}, Triangle, Lit());
    const Shade dark = Solid(glm::vec4(1.0f));
    art.boxShadow = Paint(
        {1, 1}, 16, {0.5f, 0.5f},
        [](glm::vec2 p) {
            return Box(p, {0.5f, 0.5f});
        },
        dark);
    art.discShadow = Paint(
        {1, 1}, 32, {0.5f, 0.5f}, [](glm::vec2 p) { return Disc(p, 0.5f); }, dark);
    art.triangleShadow = Paint({1, 1}, 32, {0.5f, 0.5f}, Triangle, dark);
    art.hintDash = Paint(
        {1, 1}, 32, {0.5f, 0.5f},
        [](glm::vec2 p) {
            return Box(p, {0.3f, 0.5f});
        },
        Solid(glm::vec4(1.0f)));
    art.glassSkins = {GlassSkin({0.55f, 0.8f, 1.0f, 1}, 0.0f),
                      GlassSkin({1.0f, 0.62f, 0.75f, 1}, 0.08f),
                      GlassSkin({0.6f, 0.92f, 0.62f, 1}, 0.04f)};
    // The pipe: a rounded body behind a collar, its mouth at the origin; the water leaves along
    // +y, so the pipe lies along -y.
    art.spout = Paint(
        {0.7f, 0.6f}, 96, {0.5f, 1.0f},
        [](glm::vec2 p) {
            const float body = Box(p - glm::vec2(0, -0.36f), {0.22f, 0.22f}, 0.06f);
            const float collar = Box(p - glm::vec2(0, -0.12f), {0.33f, 0.12f}, 0.05f);
            return std::min(body, collar);
        },
        [](glm::vec2 p) {
            const float light = 0.55f + 0.25f * std::clamp(0.3f - p.x, 0.0f, 0.6f);
            return glm::vec4(glm::vec3(light) * glm::vec3(0.85f, 0.9f, 1.0f), 1.0f);
        });
    art.spoutBand = Paint(
        {0.7f, 0.3f}, 96, {0.5f, 1.0f},
        [](glm::vec2 p) {
            return Box(p - glm::vec2(0, -0.12f), {0.3f, 0.08f}, 0.04f);
        },
        Solid(glm::vec4(1.0f)));
    // The stream from the mouth to where the drops start, fading out along the way.
    art.stream = Paint(
        {0.2f, 0.8f}, 64, {0.5f, 0.0f},
        [](glm::vec2 p) {
            return Box(p - glm::vec2(0, 0.4f), {0.05f, 0.4f}, 0.05f);
        },
        [](glm::vec2 p) { return glm::vec4(1, 1, 1, std::clamp(1.1f - p.y, 0.0f, 1.0f)); });
    // A pencil leaning to the right, its tip at the origin.
    art.pen = Paint(
        {0.45f, 1.6f}, 96, {0.1f, 0.0f},
        [](glm::vec2 p) {
            const glm::vec2 q = p - glm::vec2(0.18f, 0.8f);
            const float body = Box(q, {0.12f, 0.62f}, 0.03f);
            const float tip = std::max(Disc(p - glm::vec2(0.18f, 0.22f), 0.2f),
                                       std::abs(p.x - 0.18f) - p.y * 0.6f);
            return std::min(body, tip);
        },
        [](glm::vec2 p) {
            if (p.y < 0.08f) return glm::vec4(0.2f, 0.2f, 0.25f, 1);
            if (p.y < 0.2f) return glm::vec4(0.96f, 0.85f, 0.65f, 1);
            if (p.y > 1.3f) return glm::vec4(1.0f, 0.55f, 0.65f, 1);
            return glm::vec4(1.0f, 0.8f, 0.25f, 1);
        });
    art.background = Paint(
        {1, 2}, 16, {0.5f, 0.5f},
        [](glm::vec2 p) {
            return Box(p, {0.5f, 1.0f});
        },
        [](glm::vec2 p) {
            const float t = std::clamp(p.y * 0.5f + 0.5f, 0.0f, 1.0f);
            return glm::vec4(
                glm::mix(glm::vec3(0.98f, 0.93f, 0.86f), glm::vec3(0.8f, 0.9f, 0.98f), t), 1.0f);
        });
    return art;
}

}  // namespace

const GlassArt& Art() {
    static const GlassArt art = MakeArt();
    return art;
}

}  // namespace glass
