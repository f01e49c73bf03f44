#include "games/maze/maze_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "games/maze/maze_rules.h"

namespace maze {
namespace {

using glm::vec2;
using glm::vec4;

constexpr int kBallPixels = 128;

// ---- shapes by signed distance (negative inside), across the picture from -1 to 1 -----------

using Distance = std::function<float(vec2)>;
using Paint = std::function<vec4(vec2)>;

struct Layer {
    Distance shape;
    Paint paint;
};

Distance Circle(vec2 centre, float radius) {
    return [=](vec2 p) { return glm::length(p - centre) - radius; };
}

Distance Ellipse(vec2 centre, vec2 radii) {
    // Close enough to the true distance for the small, round shapes drawn here.
    return [=](vec2 p) {
        const vec2 q = (p - centre) / radii;
        return (glm::length(q) - 1.0f) * std::min(radii.x, radii.y);
    };
}

Distance Box(vec2 centre, vec2 half, float radius) {
    return [=](vec2 p) {
        const vec2 q = glm::abs(p - centre) - half + vec2(radius);
        return glm::length(glm::max(q, vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

// Two shapes melted together over `blend`.
Distance Melt(Distance a, Distance b, float blend) {
    return [=](vec2 p) {
        const float da = a(p), db = b(p);
        const float h = std::clamp(0.5f + 0.5f * (db - da) / blend, 0.0f, 1.0f);
        return db + (da - db) * h - blend * h * (1.0f - h);
    };
}

Paint Flat(vec4 color) {
    return [=](vec2) { return color; };
}

vec4 Mix(vec4 a, vec4 b, float t) {
    return a + (b - a) * t;
}

vec4 Lighter(vec4 c, float t) {
    return Mix(c, vec4(1.0f, 1.0f, 1.0f, c.a), t);
}

vec4 Darker(vec4 c, float t) {
    return Mix(c, vec4(0.0f, 0.0f, 0.0f, c.a), t);
}

// Lit from the top left: lighter toward the light, darker toward the far rim.
Paint Lit(vec4 color, vec2 centre, float radius) {
    return [=](vec2 p) {
        const vec2 q = (p - centre) / radius;
        const float toLight = glm::dot(q, glm::normalize(vec2(-0.6f, 0.8f)));
        const float rim = std::clamp(glm::length(q), 0.0f, 1.0f);
        vec4 c = toLight > 0 ? Lighter(color, 0.3f * toLight) : Darker(color, -0.25f * toLight);
        return Darker(c, 0.18f * rim * rim * rim);
    };
}

// Each pixel is the layers laid over each other, every edge anti-aliased over one pixel.
std::shared_ptr<engine::Texture2D> PaintLayers(int width, int height,
                                               const std::vector<Layer>& layers) {
    auto texture = engine::Texture2D::Create(width, height);
    const float pixel = 2.0f / static_cast<float>(std::min(width, height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const vec2 p(
                (static_cast<float>(x) + 0.5f) * pixel - static_cast<float>(width) * pixel * 0.5f,
                (static_cast<float>(y) + 0.5f) * pixel - static_cast<float>(height) * pixel * 0.5f);
            vec4 out(0.0f);
            for (const Layer& layer : layers) {
                const float cover = std::clamp(0.5f - layer.shape(p) / pixel, 0.0f, 1.0f);
                if (cover <= 0.0f) continue;
                vec4 src = layer.paint(p);
                src.a *= cover;
                // Straight alpha, source over what is there.
                const float a = src.a + out.a * (1.0f - src.a);
                if (a <= 0.0f) continue;
                const glm::vec3 rgb =
                    (glm::vec3(src) * src.a + glm::vec3(out) * out.a * (1.0f - src.a)) / a;
                out = vec4(rgb, a);
            }
            texture->SetPixel(x, y, out);
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Sprite> AsSprite(std::shared_ptr<engine::Texture2D> texture,
                                         const std::string& name) {
    texture->name = name;
    auto sprite = engine::Sprite::Create(texture);
    if (sprite) sprite->name = name;
    return sprite;
}

// ---- the ball skins, each drawn facing up ----------------------------------------------------

const vec4 kInk{0.13f, 0.12f, 0.18f, 1.0f};
const vec4 kWhite{1.0f};

Layer Highlight(vec2 centre, vec2 radii) {
    return {Ellipse(centre, radii), Flat(vec4(1.0f, 1.0f, 1.0f, 0.55f))};
}

std::vector<Layer> GlossyBall(vec4 color) {
    return {{Circle({0, 0}, 0.9f), Flat(Darker(color, 0.35f))},
            {Circle({0, 0}, 0.84f), Lit(color, {0, 0}, 0.84f)},
            Highlight({-0.3f, 0.38f}, {0.28f, 0.17f}),
            {Circle({0.36f, -0.42f}, 0.08f), Flat(vec4(1.0f, 1.0f, 1.0f, 0.35f))}};
}

std::vector<Layer> Slime(vec4 color) {
    const Distance body =
        Melt(Box({0, -0.1f}, {0.82f, 0.62f}, 0.55f), Circle({0, 0.3f}, 0.55f), 0.3f);
    const Distance drips =
        Melt(Circle({-0.45f, -0.72f}, 0.14f), Circle({0.38f, -0.74f}, 0.12f), 0.05f);
    const Distance blob = Melt(body, drips, 0.12f);
    std::vector<Layer> layers = {
        {[blob](vec2 p) { return blob(p) - 0.05f; }, Flat(Darker(color, 0.35f))},
        {blob, Lit(color, {0, 0}, 0.9f)},
        Highlight({-0.4f, 0.42f}, {0.22f, 0.13f})};
    for (float side : {-1.0f, 1.0f}) {
        layers.push_back({Circle({0.3f * side, 0.05f}, 0.2f), Flat(kWhite)});
        layers.push_back({Circle({0.3f * side + 0.05f, 0.02f}, 0.1f), Flat(kInk)});
        layers.push_back({Circle({0.3f * side + 0.09f, 0.07f}, 0.035f), Flat(kWhite)});
    }
    layers.push_back({Ellipse({0, -0.3f}, {0.16f, 0.07f}), Flat(Darker(color, 0.5f))});
    return layers;
}

std::vector<Layer> Comet(vec4 color) {
    const Distance head = Circle({0, -0.25f}, 0.6f);
    const Distance tip = [](vec2 p) {
        // A narrow wedge toward the top, rounded where it meets the head.
        const float widthAt = std::max(0.0f, 0.55f * (0.92f - p.y) / 1.1f);
        return std::max(std::abs(p.x) - widthAt, std::max(p.y - 0.92f, -p.y - 0.2f));
    };
    const Distance drop = Melt(head, tip, 0.2f);
    return {{[drop](vec2 p) { return drop(p) - 0.05f; }, Flat(Darker(color, 0.35f))},
            {drop, Lit(color, {0, -0.1f}, 0.85f)},
            {Circle({0, -0.25f}, 0.3f), Flat(Lighter(color, 0.55f))},
            {Circle({0, -0.25f}, 0.16f), Flat(kWhite)},
            Highlight({-0.28f, 0.2f}, {0.1f, 0.25f})};
}

std::vector<Layer> Ladybug(vec4 color) {
    std::vector<Layer> layers = {
        {Circle({0, 0.58f}, 0.34f), Flat(kInk)},
        {Circle({-0.13f, 0.7f}, 0.07f), Flat(kWhite)},
        {Circle({0.13f, 0.7f}, 0.07f), Flat(kWhite)},
        {Circle({0, -0.1f}, 0.8f), Flat(Darker(color, 0.4f))},
        {Circle({0, -0.1f}, 0.74f), Lit(color, {0, -0.1f}, 0.74f)},
        {Box({0, -0.1f}, {0.025f, 0.74f}, 0.0f), Flat(kInk)},
    };
    const vec2 spots[] = {{-0.38f, 0.15f}, {0.38f, 0.15f},   {-0.3f, -0.42f},
                          {0.3f, -0.42f},  {-0.52f, -0.12f}, {0.52f, -0.12f}};
    for (vec2 spot : spots) layers.push_back({Circle(spot, 0.12f), Flat(kInk)});
    layers.push_back(Highlight({-0.3f, 0.25f}, {0.18f, 0.1f}));
    return layers;
}

std::vector<Layer> BallLayers(const std::string& shape, vec4 color) {
    if (shape == "slime") return Slime(color);
    if (shape == "comet") return Comet(color);
    if (shape == "ladybug") return Ladybug(color);
    return GlossyBall(color);
}

// ---- the borders, as large as the mask ------------------------------------------------------

std::shared_ptr<engine::Texture2D> BorderTexture(const BorderLook& border) {
    auto texture = engine::Texture2D::Create(kMaskWidth, kMaskHeight);
    for (int y = 0; y < kMaskHeight; ++y) {
        for (int x = 0; x < kMaskWidth; ++x) {
            vec4 color = border.colors.front();
            switch (border.pattern) {
                case BorderPattern::Solid:
                    break;
                case BorderPattern::Stripes:
                    // Diagonal bands 10 pixels wide, so even a short bar shows both colours.
                    color = ((x + y) / 10) % 2 == 0 ? border.colors[0] : border.colors[1];
                    break;
                case BorderPattern::Gradient:
                    color = Mix(border.colors[1], border.colors[0],
                                static_cast<float>(y) / static_cast<float>(kMaskHeight - 1));
                    break;
            }
            texture->SetPixel(x, y, color);
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<MazeArt> MakeMazeArt(const std::vector<SkinLook>& skins, const BoardLook& board) {
    auto art = std::make_shared<MazeArt>();
    for (const SkinLook& skin : skins) {
        std::vector<std::shared_ptr<engine::Sprite>>& variants = art->balls.emplace_back();
        for (size_t v = 0; v < skin.colors.size(); ++v) {
            variants.push_back(AsSprite(
                PaintLayers(kBallPixels, kBallPixels, BallLayers(skin.shape, skin.colors[v])),
                "Amaze_Ball_" + skin.name + "_" + std::to_string(v)));
        }
    }
    for (const BorderLook& border : board.borders) {
        art->borders.push_back(AsSprite(BorderTexture(border), "Amaze_Border_" + border.name));
    }
    // A soft round dot: full in the middle, fading to nothing at the rim.
    art->dot = PaintLayers(32, 32, {{Circle({0, 0}, 0.95f), [](vec2 p) {
                                         const float r = std::min(glm::length(p), 1.0f);
                                         return vec4(1.0f, 1.0f, 1.0f, 1.0f - r * r);
                                     }}});
    art->dot->name = "Amaze_Dot";
    return art;
}

std::shared_ptr<engine::Sprite> MakeMazeIcon() {
    const vec4 path{0.97f, 0.95f, 0.9f, 1.0f};
    const vec4 paint{1.0f, 0.36f, 0.54f, 1.0f};
    // Round like the other games' buttons: a little maze, half painted, with its ball.
    return AsSprite(PaintLayers(128, 128,
                                {{Circle({0, 0}, 0.96f), Flat(vec4(0.33f, 0.28f, 0.62f, 1.0f))},
                                 {Box({0, 0.4f}, {0.46f, 0.09f}, 0.04f), Flat(paint)},
                                 {Box({0.46f, 0.04f}, {0.09f, 0.45f}, 0.04f), Flat(path)},
                                 {Box({0, -0.4f}, {0.46f, 0.09f}, 0.04f), Flat(path)},
                                 {Box({-0.46f, 0.04f}, {0.09f, 0.36f}, 0.04f), Flat(paint)},
                                 {Box({-0.08f, 0.0f}, {0.29f, 0.09f}, 0.04f), Flat(path)},
                                 {Circle({0.38f, 0.4f}, 0.16f), Lit(paint, {0.38f, 0.4f}, 0.16f)}}),
                    "Amaze_Icon");
}

}  // namespace maze
