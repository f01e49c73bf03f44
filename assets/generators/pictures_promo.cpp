// The 24 frames of the own promotion's animated banner: a ball bouncing on a ring of a helix
// tower against an evening sky, one second of it at 24 frames a second.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "assets/generators/pictures_recipes.h"
#include "assets/generators/pictures_shapes.h"

namespace assets::pictures {
namespace {

using glm::vec2;
using glm::vec4;
namespace s = shapes;

constexpr int kWidth = 180;
constexpr int kHeight = 320;
constexpr int kFrames = 24;

Picture BannerFrame(int k) {
    Canvas c(kWidth, kHeight);
    const float t = static_cast<float>(k) / kFrames;
    // A card with round corners, as the other pictures have; its sides fall between pixels, so
    // they are soft as well.
    c.Draw(
        [](vec2 p) {
            return s::RoundedBox(p, {90, 160}, {85.5f, 155.5f}, 14);
        },
        VerticalGradient{{0.30f, 0.16f, 0.50f, 1}, {0.98f, 0.55f, 0.62f, 1}, 0, kHeight});
    // The tower's pole, inside the card, and three rings turning: their gaps move round with the
    // frames.
    c.Draw(
        [](vec2 p) {
            return s::RoundedBox(p, {90, 160}, {14, 148}, 6);
        },
        vec4(0.95f, 0.92f, 1.0f, 0.9f));
    for (int ring = 0; ring < 3; ++ring) {
        const float y = 70.0f + 80.0f * ring;
        const float gap = std::sin((t + ring * 0.3f) * 2 * std::numbers::pi_v<float>) * 40;
        c.Draw(
            [&](vec2 p) {
                const float slab = s::RoundedBox(p, {90, y}, {70, 9}, 8);
                return std::max(slab, -s::RoundedBox(p, {90 + gap, y}, {16, 12}, 4));
            },
            ring == 0 ? vec4(0.98f, 0.36f, 0.50f, 1) : vec4(0.40f, 0.78f, 0.98f, 1));
    }
    // The ball: up and down once a second, squashed as it lands.
    const float height = std::abs(std::sin(t * std::numbers::pi_v<float>));
    const float squash = 1 - 0.25f * (1 - height) * (1 - height) * (1 - height);
    // It bounces on the top ring, whose top is at 239.
    const vec2 centre(90, 239 + 18 * squash + 52 * height);
    c.Shadow(
        [&](vec2 p) {
            return s::Circle(p, {90, 241}, 14 * (1.2f - height * 0.5f));
        },
        {0, 0}, 6, 0.35f);
    c.Draw(
        [&](vec2 p) {
            const vec2 q((p.x - centre.x) / (2 - squash), (p.y - centre.y) / squash);
            return s::Circle(q, {0, 0}, 18);
        },
        vec4(1.0f, 0.86f, 0.30f, 1));
    char name[32];
    std::snprintf(name, sizeof name, "promo_banner_%02d", k);
    return {name, std::move(c)};
}

}  // namespace

std::vector<Recipe> PromotionBanner() {
    std::vector<Recipe> frames;
    for (int k = 0; k < kFrames; ++k) frames.push_back([k] { return BannerFrame(k); });
    return frames;
}

}  // namespace assets::pictures
