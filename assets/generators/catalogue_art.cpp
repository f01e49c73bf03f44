/*
 * Paints slime icons, slime materials and tab pictures in code and registers them as recipes under
 * resource paths. PatternAt gives a look's paint at a point: the icon samples it across its dome,
 * and a patterned material bakes it into a texture, so both show the same pattern. Shapes are
 * distance functions in pixels, negative inside, with y pointing up. Later Draw calls cover
 * earlier ones, so their order is the order of the layers.
 */
#include "assets/generators/catalogue_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "assets/generators/pictures_canvas.h"
#include "assets/generators/pictures_shapes.h"
#include "engine/render/material.h"
#include "engine/render/shader_names.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/resources.h"

namespace assets {
namespace {

using glm::vec2;
using glm::vec4;
namespace s = shapes;

constexpr float kTau = 2 * std::numbers::pi_v<float>;
constexpr int kPatternSize = 128;
// The slime stays see-through, as the play screen's own slime.
constexpr float kSlimeAlpha = 0.92f;

// A smooth value noise that repeats every `period` units, so a pattern texture tiles.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps on overflow by definition, so a cell gives the same value on every
    // run. Sixteen bits are kept and divided by 65535, which includes both 0 and 1.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Blends the hashes of the cell's four corners. The weights have zero slope at the corners, so no
// crease shows between cells.
float Noise(vec2 p, int period) {
    const vec2 cell = glm::floor(p);
    const vec2 f = p - cell;
    const vec2 w = f * f * (3.0f - 2.0f * f);
    const int x0 = static_cast<int>(cell.x), y0 = static_cast<int>(cell.y);
    auto at = [period](int x, int y) {
        // In C++ the remainder of a negative number is not positive, hence the second step: with
        // period 4, x = -1 gives -1, then 3. x = 4 gives 0, which joins the far edge to the near
        // one.
        return Hash(((x % period) + period) % period, ((y % period) + period) % period);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return glm::mix(glm::mix(a, b, w.x), glm::mix(c, d, w.x), w.y);
}

// Two octaves, in 0 … 1.
float Clouds(vec2 uv, int period) {
    // The finer octave has half the weight, hence the division by 3. Its period doubles with its
    // scale, so both octaves repeat when uv grows by 1.
    return (Noise(uv * float(period), period) * 2 + Noise(uv * float(2 * period), 2 * period)) / 3;
}

// The edges must differ, or this divides by zero. The clamp keeps the cubic in 0 … 1: Smooth(22,
// 96, 59) has t = 0.5 and gives 0.5.
float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The look's paint at uv (both in 0 … 1, repeating): colour blended toward colour2 by the
// pattern, with white stars for a galaxy.
vec4 PatternAt(const SlimeLookArt& look, vec2 uv) {
    float t = 0;
    float star = 0;
    switch (look.pattern) {
        case SlimePattern::Plain:
            // This gradient does not repeat. It shows only on the icon, since MakeSlimeMaterial
            // paints no texture for a plain look.
            t = 0.35f * uv.y;
            break;
        case SlimePattern::Stripes:
            // Four whole waves along each axis let the stripes meet at the tile's edges. A factor
            // that is not whole would leave a seam.
            t = Smooth(-0.25f, 0.25f, std::sin(kTau * 4 * (uv.x + uv.y)));
            break;
        case SlimePattern::Dots: {
            const vec2 cell = glm::fract(uv * 6.0f) - 0.5f;
            t = 1 - Smooth(0.18f, 0.24f, glm::length(cell));
            break;
        }
        case SlimePattern::Swirl: {
            const vec2 d = glm::fract(uv) - 0.5f;
            const float angle = std::atan2(d.y, d.x);
            // The factor of angle must be whole, or the arms would break where atan2 jumps from pi
            // to -pi. The distance term bends the three arms into a spiral.
            t = 0.5f + 0.5f * std::sin(3 * angle + 18 * glm::length(d));
            break;
        }
        case SlimePattern::Marble:
            // The noise shifts the phase of two whole waves by up to 1.6 turns, which bends
            // straight bands into veins.
            t = Smooth(0.2f, 0.8f,
                       0.5f + 0.5f * std::sin(kTau * (2 * uv.x + 1.6f * Clouds(uv, 4))));
            break;
        case SlimePattern::Galaxy: {
            t = Smooth(0.35f, 0.8f, Clouds(uv, 4));
            // One hash for each texel, so a star is a single dot. Only hashes above 0.985 shine,
            // with strength rising from 0 to 1: 0.9925 gives 0.5.
            const float sparkle = Hash(int(uv.x * kPatternSize), int(uv.y * kPatternSize));
            star = sparkle > 0.985f ? (sparkle - 0.985f) / 0.015f : 0;
            break;
        }
        case SlimePattern::Lava:
            // Paints the contour where the noise crosses 0.5: full colour2 on the line, fading to
            // colour at 0.09 to either side.
            t = 1 - Smooth(0.0f, 0.09f, std::abs(Clouds(uv, 3) - 0.5f));
            break;
    }
    vec4 colour = glm::mix(look.colour, look.colour2, t);
    colour = glm::mix(colour, vec4(1), star);
    colour.a = 1;
    return colour;
}

std::shared_ptr<engine::Texture2D> PaintPattern(const SlimeLookArt& look) {
    auto texture = engine::Texture2D::Create(kPatternSize, kPatternSize);
    for (int y = 0; y < kPatternSize; ++y) {
        for (int x = 0; x < kPatternSize; ++x) {
            // Samples texel centres, so uv runs from 0.5/128 to 127.5/128 and never reaches 0 or
            // 1.
            const vec2 uv = (vec2(x, y) + 0.5f) / float(kPatternSize);
            texture->SetPixel(x, y, PatternAt(look, uv));
        }
    }
    texture->Apply();
    return texture;
}

// The dome as seen from the front and a little above: an ellipse flattened at its foot.
float Dome(vec2 p) {
    const vec2 centre(64, 54);
    const vec2 radius(54, 42);
    const vec2 q = (p - centre) / radius;
    // Scaling by the smaller radius gives rough pixels, exact only straight up or down from the
    // centre: 4 pixels above the top reads 4, but 4 pixels beyond the side reads about 3.1.
    const float ellipse = (glm::length(q) - 1) * std::min(radius.x, radius.y);
    // The ellipse alone would reach down to y = 12; the cut at 22 makes the flat foot.
    return s::Intersect(ellipse, s::HalfPlane(p, {0, 22}, {0, -1}));
}

void PaintSprinkles(Canvas& canvas, const SlimeLookArt& look) {
    const vec4 colours[] = {{1, 0.95f, 0.5f, 1}, {1, 1, 1, 1}, look.colour2, {1, 0.5f, 0.7f, 1}};
    const vec2 places[] = {{40, 70}, {62, 84}, {84, 66}, {52, 52}, {76, 48}, {94, 78}, {34, 54}};
    for (size_t i = 0; i < std::size(places); ++i) {
        const vec2 at = places[i];
        const vec4 colour = colours[i % std::size(colours)];
        // Places 1 and 4 become stars, the rest dots. The four colours go round, so place 4 starts
        // again with the first.
        if (i % 3 == 1) {
            const auto star = s::StarCorners(at, 7, 3);
            canvas.Draw([&](vec2 p) { return s::Polygon(p, star); }, colour);
        } else {
            canvas.Draw([&](vec2 p) { return s::Circle(p, at, 3.5f); }, colour);
        }
    }
}

}  // namespace

std::shared_ptr<engine::Sprite> PaintSlimeIcon(const SlimeLookArt& look) {
    Canvas canvas(kSlimeIconSize, kSlimeIconSize);
    // The shadow on the shelf, then the dome lit from the upper left.
    canvas.Draw([](vec2 p) { return (glm::length((p - vec2(64, 24)) / vec2(50, 9)) - 1) * 9; },
                vec4(0.1f, 0.06f, 0.2f, 0.28f));
    canvas.Draw(Dome, [&look](vec2 p) {
        vec4 paint = PatternAt(look, p / float(kSlimeIconSize));
        // Runs from 0.78 at the foot, y = 22, to full brightness at the dome's top, y = 96.
        const float shade = 0.78f + 0.22f * Smooth(22, 96, p.y);
        paint = vec4(glm::vec3(paint) * shade, 1);
        return paint;
    });
    // A darker rim at the foot and a soft highlight.
    canvas.Draw([](vec2 p) { return s::Subtract(Dome(p), Dome(p + vec2(0, -6)) - 1); },
                vec4(0.1f, 0.05f, 0.2f, 0.18f));
    canvas.Draw([](vec2 p) { return (glm::length((p - vec2(44, 74)) / vec2(17, 9)) - 1) * 9; },
                vec4(1), 0.55f);
    canvas.Draw([](vec2 p) { return s::Circle(p, {70, 82}, 4); }, vec4(1), 0.6f);
    if (look.sprinkles) PaintSprinkles(canvas, look);
    auto texture = canvas.ToTexture();
    const engine::Rect whole{0, 0, float(kSlimeIconSize), float(kSlimeIconSize)};
    return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f, vec4(0));
}

std::shared_ptr<engine::Material> MakeSlimeMaterial(const SlimeLookArt& look) {
    auto material = std::make_shared<engine::Material>(std::string(engine::shaders::kSlimeGlossy));
    if (look.pattern == SlimePattern::Plain) {
        material->SetColor(engine::Material::kColor, {glm::vec3(look.colour), kSlimeAlpha});
    } else {
        // The pattern carries the colours; the tint stays white so a picked colour still shows.
        material->SetColor(engine::Material::kColor, {1, 1, 1, kSlimeAlpha});
        material->SetTexture(engine::Material::kMainTex, PaintPattern(look));
    }
    material->SetFloat("_Glossiness", 0.85f);
    material->SetColor("_SpecColor", {0.6f, 0.6f, 0.6f, 1.0f});
    material->SetColor("_RimColor", glm::mix(vec4(1), look.colour2, 0.4f));
    material->SetFloat("_RimPower", 2.5f);
    material->SetColor("_EnvColor", {1.0f, 0.95f, 1.0f, 0.5f});
    material->SetColor("_EmissionColor", {0, 0, 0, 1});
    // The tint's alpha is below 1, so the blend mode and the queue must stay a matching pair.
    material->SetBlendMode(engine::BlendMode::Fade);
    material->SetRenderQueue(engine::render_queue::kTransparent);
    return material;
}

void RegisterSlimeIcon(engine::Resources& resources, const std::string& path,
                       const SlimeLookArt& look) {
    // look and path are copied into the recipe, because the caller's references may be gone when
    // it runs.
    resources.AddRecipe<engine::Sprite>(path, [look, path] {
        auto sprite = PaintSlimeIcon(look);
        sprite->name = path;
        return sprite;
    });
}

void RegisterSlimeMaterial(engine::Resources& resources, const std::string& path,
                           const SlimeLookArt& look) {
    resources.AddRecipe<engine::Material>(path, [look, path] {
        auto material = MakeSlimeMaterial(look);
        material->name = path;
        return material;
    });
}

namespace {

constexpr vec2 kTabSize(176, 96);

std::shared_ptr<engine::Sprite> PaintTab(vec4 colour, bool on, bool isNew) {
    Canvas canvas(int(kTabSize.x), int(kTabSize.y));
    const vec2 centre = kTabSize * 0.5f;
    // Half sizes of 82 and 38 leave 6 pixels free at the sides and 10 above and below, room for
    // the shadow.
    auto pill = [centre](vec2 p) { return s::RoundedBox(p, centre, {82, 38}, 30); };
    canvas.Shadow(pill, {0, -3}, 4, on ? 0.35f : 0.18f);
    const vec4 edge = on ? vec4(glm::vec3(colour) * 0.72f, 1) : vec4(0.78f, 0.74f, 0.84f, 1);
    const vec4 top = on ? glm::mix(colour, vec4(1), 0.25f) : vec4(0.99f, 0.98f, 1, 1);
    const vec4 bottom = on ? colour : vec4(0.92f, 0.9f, 0.95f, 1);
    canvas.Draw(pill, edge);
    // Adding 4 to the distance shrinks the pill by 4 pixels, which leaves the edge colour as a
    // ring. The gradient's ±34 is the half height 38 less the same 4.
    canvas.Draw([&](vec2 p) { return pill(p) + 4; },
                VerticalGradient{bottom, top, centre.y - 34, centre.y + 34});
    if (on) {
        // Takes away a copy moved 8 pixels down, which leaves a thin gloss along the upper edge.
        canvas.Draw([&](vec2 p) { return s::Subtract(pill(p) + 8, pill(p + vec2(0, 8)) + 8); },
                    vec4(1), 0.3f);
    }
    if (isNew) {
        // The dot covers x 141 to 167 and y 65 to 91, inside the 44-pixel corner of the slicing,
        // so it keeps its shape when a tab is widened.
        const vec2 dot(kTabSize.x - 22, kTabSize.y - 18);
        canvas.Draw([&](vec2 p) { return s::Circle(p, dot, 13); }, vec4(1, 1, 1, 1));
        canvas.Draw([&](vec2 p) { return s::Circle(p, dot, 10); }, vec4(0.93f, 0.22f, 0.3f, 1));
    }
    auto texture = canvas.ToTexture();
    const engine::Rect whole{0, 0, kTabSize.x, kTabSize.y};
    // Sliced, so one picture serves tabs of any width.
    return engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, 100.0f, vec4(44, 44, 44, 44));
}

}  // namespace

void RegisterTabPictures(engine::Resources& resources, const std::string& folder,
                         const std::string& name, vec4 colour) {
    struct Variant {
        const char* suffix;
        bool on, isNew;
    };
    constexpr Variant kVariants[] = {{"_on", true, false},
                                     {"_off", false, false},
                                     {"_new_on", true, true},
                                     {"_new_off", false, true}};
    for (const Variant& v : kVariants) {
        // Nothing is put between the parts, so folder must bring its own slash: "Tabs/" and "a"
        // give "Tabs/a_on".
        const std::string path = folder + name + v.suffix;
        resources.AddRecipe<engine::Sprite>(path, [colour, v, path] {
            auto sprite = PaintTab(colour, v.on, v.isNew);
            sprite->name = path;
            return sprite;
        });
    }
}

}  // namespace assets
