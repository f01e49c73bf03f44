/*
 * Paints small pictures in code and hands them to Resources as recipes, one per path. Each recipe
 * is a lambda that calls a Paint function to fill a texture, then Named to wrap that texture in a
 * sprite carrying its path as the name. The lambdas hold copies of their arguments, so nothing the
 * caller passes in has to outlive the registration.
 */
#include "assets/generators/maker_art.h"

#include <algorithm>

#include "assets/generators/pictures_canvas.h"
#include "assets/generators/pictures_shapes.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/resources.h"

namespace assets {
namespace {

using glm::vec2;
using glm::vec4;
namespace s = shapes;

std::shared_ptr<engine::Sprite> Named(std::shared_ptr<engine::Texture2D> texture,
                                      const std::string& name) {
    auto sprite = engine::Sprite::Create(std::move(texture));
    // A null sprite skips the naming and goes back to the caller as null.
    if (sprite) sprite->name = name;
    return sprite;
}

// Blends between the two stops around t. With three colours, t 0.75 gives at 1.5, so i is 1 and
// the result lies halfway between the second and third. No colours at all give white.
vec4 AlongStops(const std::vector<vec4>& colours, float t) {
    if (colours.empty()) return vec4(1);
    if (colours.size() == 1) return colours.front();
    const float at = std::clamp(t, 0.0f, 1.0f) * float(colours.size() - 1);
    // At t 1 the index would be the last stop, which has no successor; capping it at size - 2
    // makes the blend run fully to the last colour instead of reading past the end.
    const size_t i = std::min(size_t(at), colours.size() - 2);
    return glm::mix(colours[i], colours[i + 1], at - float(i));
}

std::shared_ptr<engine::Texture2D> PaintGradient(const std::vector<vec4>& colours) {
    auto texture = engine::Texture2D::Create(kGradientSize, kGradientSize);
    for (int y = 0; y < kGradientSize; ++y) {
        for (int x = 0; x < kGradientSize; ++x) {
            // Top left (x 0, y high) to bottom right.
            const float t =
                (float(x) + float(kGradientSize - 1 - y)) / float(2 * kGradientSize - 2);
            vec4 colour = AlongStops(colours, t);
            // The picture stays opaque even when the stops are translucent.
            colour.a = 1;
            texture->SetPixel(x, y, colour);
        }
    }
    texture->Apply();
    return texture;
}

std::shared_ptr<engine::Texture2D> PaintSwatch(vec4 colour) {
    Canvas canvas(96, 96);
    const vec2 c = canvas.centre();
    auto disc = [c](vec2 p) { return s::Circle(p, c, 38); };
    canvas.Shadow(disc, {0, -3}, 4, 0.3f);
    canvas.Draw(disc, vec4(glm::vec3(colour) * 0.8f, 1));
    // The inner disc has radius 38 - 4 = 34 around y 48, so the gradient's 14 to 82 spans exactly
    // its height.
    canvas.Draw([&](vec2 p) { return disc(p) + 4; },
                VerticalGradient{vec4(glm::vec3(colour) * 0.92f, 1),
                                 glm::mix(vec4(glm::vec3(colour), 1), vec4(1), 0.2f), 14, 82});
    // An ellipse's scaled length times its shorter half-axis changes by at most one per pixel, as
    // Canvas needs for skipping tiles; scaling by the longer one would break that.
    canvas.Draw(
        [c](vec2 p) { return (glm::length((p - c - vec2(-11, 14)) / vec2(14, 8)) - 1) * 8; },
        vec4(1), 0.5f);
    return canvas.ToTexture();
}

// A pale dome drawn by its outline, with a plus in it.
std::shared_ptr<engine::Texture2D> PaintNewCup() {
    Canvas canvas(128, 128);
    auto dome = [](vec2 p) {
        const vec2 q = (p - vec2(64, 54)) / vec2(54, 42);
        return s::Intersect((glm::length(q) - 1) * 42, s::HalfPlane(p, {0, 22}, {0, -1}));
    };
    canvas.Draw([](vec2 p) { return (glm::length((p - vec2(64, 24)) / vec2(50, 9)) - 1) * 9; },
                vec4(0.1f, 0.06f, 0.2f, 0.2f));
    canvas.Draw(dome, vec4(1, 1, 1, 0.55f));
    // The dome minus itself shrunk by 5 leaves just a rim along the outline.
    canvas.Draw([&](vec2 p) { return s::Subtract(dome(p), dome(p) + 5); },
                vec4(0.62f, 0.5f, 0.86f, 1));
    const vec4 plus(0.62f, 0.5f, 0.86f, 1);
    canvas.Draw([](vec2 p) { return s::RoundedBox(p, {64, 56}, {22, 6}, 5); }, plus);
    canvas.Draw([](vec2 p) { return s::RoundedBox(p, {64, 56}, {6, 22}, 5); }, plus);
    return canvas.ToTexture();
}

std::shared_ptr<engine::Texture2D> PaintShadow() {
    Canvas canvas(128, 32);
    canvas.Draw([](vec2 p) { return (glm::length((p - vec2(64, 16)) / vec2(56, 10)) - 1) * 10; },
                vec4(0.15f, 0.08f, 0.25f, 1), 0.5f);
    return canvas.ToTexture();
}

// A fingertip pressing, ringed by its press.
std::shared_ptr<engine::Texture2D> PaintFinger() {
    Canvas canvas(128, 128);
    canvas.Draw([](vec2 p) { return s::Ring(p, {56, 72}, 30, 4); }, vec4(1), 0.8f);
    canvas.Draw([](vec2 p) { return s::Ring(p, {56, 72}, 44, 3); }, vec4(1), 0.45f);
    // The box reaches down to 34 - 40 = -6, below the bottom row, so the finger runs off the
    // picture's edge. It is drawn after the rings and covers them.
    auto finger = [](vec2 p) {
        return s::Union(s::RoundedBox(p, {74, 34}, {17, 40}, 16), s::Circle(p, {66, 70}, 17));
    };
    canvas.Shadow(finger, {3, -3}, 5, 0.35f);
    canvas.Draw(finger, vec4(0.98f, 0.84f, 0.74f, 1));
    canvas.Draw(
        [](vec2 p) {
            return s::RoundedBox(p, {63, 76}, {8, 9}, 6);
        },
        vec4(1, 0.95f, 0.93f, 1));
    return canvas.ToTexture();
}

}  // namespace

void RegisterGradientPicture(engine::Resources& resources, const std::string& path,
                             const std::vector<vec4>& colours) {
    resources.AddRecipe<engine::Sprite>(
        path, [colours, path] { return Named(PaintGradient(colours), path); });
}

void RegisterColourSwatch(engine::Resources& resources, const std::string& path, vec4 colour) {
    resources.AddRecipe<engine::Sprite>(
        path, [colour, path] { return Named(PaintSwatch(colour), path); });
}

// The names are appended to folder as it stands, so it must bring its own trailing separator.
void RegisterShelfPictures(engine::Resources& resources, const std::string& folder) {
    resources.AddRecipe<engine::Sprite>(
        folder + "NewCup", [folder] { return Named(PaintNewCup(), folder + "NewCup"); });
    resources.AddRecipe<engine::Sprite>(
        folder + "Shadow", [folder] { return Named(PaintShadow(), folder + "Shadow"); });
    resources.AddRecipe<engine::Sprite>(
        folder + "Finger", [folder] { return Named(PaintFinger(), folder + "Finger"); });
}

}  // namespace assets
