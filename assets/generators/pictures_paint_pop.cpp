// The pictures of Zezev Ovo: a white card, the rainbow attack's arc, the slime of the skin shop,
// the hand that shows how to shoot, the shop's palette, a disc and a ring for badges and
// countdowns, and the floor patterns the levels take turns with (light, so the level's colour tints
// them).
#include <cmath>

#include "assets/generators/pictures_recipes.h"
#include "assets/generators/pictures_shapes.h"

namespace assets::pictures {
namespace {

using glm::vec2;
using glm::vec4;
namespace s = shapes;

constexpr int kSize = 128;
constexpr vec2 kCentre(64, 64);
const vec4 kWhite(1, 1, 1, 1);

Picture Disc() {
    Canvas c(kSize, kSize);
    c.Draw([](vec2 p) { return s::Circle(p, kCentre, 60); }, kWhite);
    return {"pp_disc", std::move(c)};
}

// A white card with round corners, drawn nine-sliced at any size and tinted by its users.
Picture PanelPicture() {
    Canvas c(96, 96);
    c.Draw([](vec2 p) { return s::RoundedBox(p, {48, 48}, {47, 47}, 40); }, kWhite);
    return {"pp_panel", std::move(c), glm::vec4(44)};
}

// Six bands of colour over a half circle, red outside.
Picture Rainbow() {
    Canvas c(kSize, kSize);
    const vec4 bands[] = {{0.96f, 0.26f, 0.33f, 1}, {1.0f, 0.6f, 0.2f, 1},
                          {1.0f, 0.88f, 0.25f, 1},  {0.36f, 0.85f, 0.4f, 1},
                          {0.26f, 0.6f, 1.0f, 1},   {0.62f, 0.38f, 0.95f, 1}};
    const vec2 foot(64, 34);
    auto arc = [&](vec2 p, float outer, float inner) {
        const float d = glm::length(p - foot);
        return s::Intersect(s::Intersect(d - outer, inner - d), foot.y - p.y);
    };
    c.Shadow([&](vec2 p) { return arc(p, 58, 16); }, {0, -3}, 4, 0.3f);
    for (int i = 0; i < 6; ++i) {
        const float outer = 58.0f - 7.0f * static_cast<float>(i);
        c.Draw([&](vec2 p) { return arc(p, outer, outer - 7.5f); }, bands[i]);
    }
    return {"pp_rainbow", std::move(c)};
}

// A drop of slime sitting on its flat bottom, with two eyes: tinted by each skin's colour.
Picture Slime() {
    Canvas c(kSize, kSize);
    auto body = [](vec2 p) {
        const vec2 q((p.x - 64) / 52, (p.y - 52) / 44);
        const float blob = (glm::length(q) - 1) * 44;
        return s::Intersect(blob, 18 - p.y);
    };
    c.Shadow(body, {0, -3}, 4, 0.3f);
    c.Draw(body, VerticalGradient{{0.8f, 0.8f, 0.8f, 1}, kWhite, 20, 96});
    c.Draw([&](vec2 p) { return s::Subtract(body(p) + 6, body(p + vec2(-6, 8)) + 6); }, kWhite,
           0.7f);
    for (float x : {48.0f, 80.0f}) {
        c.Draw([x](vec2 p) { return s::Circle(p, {x, 60}, 8); }, vec4(0.12f, 0.1f, 0.2f, 1));
        c.Draw([x](vec2 p) { return s::Circle(p, {x - 2.5f, 63}, 2.5f); }, kWhite);
    }
    return {"pp_slime", std::move(c)};
}

// A finger pointing down onto the screen, with a ring where it touches.
Picture Hand() {
    Canvas c(kSize, kSize);
    c.Draw([](vec2 p) { return s::Ring(p, {56, 24}, 18, 3); }, vec4(1, 1, 1, 0.8f));
    auto hand = [](vec2 p) {
        const float finger = s::Segment(p, {56, 28}, {56, 70}, 10);
        const float palm = s::RoundedBox(p, {70, 78}, {24, 22}, 12);
        const float thumb = s::Segment(p, {46, 78}, {38, 62}, 8);
        return s::Union(s::Union(finger, palm), thumb);
    };
    c.Shadow(hand, {0, -3}, 4, 0.35f);
    c.Draw(hand, vec4(0.16f, 0.14f, 0.28f, 0.6f));
    c.Draw([&](vec2 p) { return hand(p) + 3; }, kWhite);
    return {"pp_hand", std::move(c)};
}

// An artist's palette with its thumb hole and blobs of paint: the skin shop.
Picture Palette() {
    Canvas c(kSize, kSize);
    auto board = [](vec2 p) {
        const vec2 q((p.x - 64) / 56, (p.y - 62) / 46);
        const float oval = (glm::length(q) - 1) * 46;
        return s::Subtract(s::Subtract(oval, s::Circle(p, {88, 44}, 10)),
                           s::Circle(p, {116, 40}, 22));
    };
    c.Shadow(board, {0, -3}, 4, 0.35f);
    c.Draw(board, vec4(0.62f, 0.4f, 0.22f, 1));
    c.Draw([&](vec2 p) { return board(p) + 4; }, vec4(0.92f, 0.72f, 0.46f, 1));
    const vec4 paints[] = {{0.96f, 0.26f, 0.33f, 1},
                           {1.0f, 0.85f, 0.25f, 1},
                           {0.3f, 0.8f, 0.45f, 1},
                           {0.26f, 0.6f, 1.0f, 1}};
    const vec2 at[] = {{34, 70}, {54, 88}, {80, 88}, {98, 70}};
    for (int i = 0; i < 4; ++i) {
        c.Draw([&](vec2 p) { return s::Circle(p, at[i], 10); }, paints[i]);
    }
    return {"pp_palette", std::move(c)};
}

}  // namespace

std::vector<Recipe> PaintPop() {
    return {Disc, PanelPicture, Rainbow, Slime, Hand, Palette};
}

}  // namespace assets::pictures
