// Panels and buttons: rounded boxes with a soft shadow, laid out so nine-slice drawing stretches
// only their flat middles. A button stands on a darker lip; pressed, its face sinks onto it.
#include "assets/generators/pictures_recipes.h"
#include "assets/generators/pictures_shapes.h"

namespace assets::pictures {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

Picture Panel(const char* name, vec4 top, vec4 bottom, vec4 edge, float shadow) {
    Canvas canvas(128, 128);
    const vec2 centre(64, 67);
    const vec2 half(52, 52);
    const float radius = 26;
    auto face = [=](vec2 p) { return shapes::RoundedBox(p, centre, half, radius); };
    canvas.Shadow(face, {0, -4}, 8, shadow);
    canvas.Draw(face, edge);
    // The inside starts 2 pixels in from the outline, leaving a thin frame of the edge colour
    // around it.
    canvas.Draw([&](vec2 p) { return face(p) + 2; },
                VerticalGradient{bottom, top, centre.y - half.y, centre.y + half.y});
    // Across, the face begins at x 12 and its corner curve ends at 12 + 26 = 38, within the border
    // of 40. A larger radius or a shifted face needs the border changed with it.
    return {name, std::move(canvas), vec4(40)};
}

struct ButtonColors {
    const char* name;
    vec4 top, bottom, lip;
};

// The recipes made in Buttons keep references into this table, so it must have static storage.
constexpr ButtonColors kButtonColors[] = {
    {"green", {0.47f, 0.86f, 0.37f, 1}, {0.29f, 0.71f, 0.25f, 1}, {0.17f, 0.50f, 0.15f, 1}},
    {"blue", {0.38f, 0.72f, 1.0f, 1}, {0.20f, 0.52f, 0.93f, 1}, {0.12f, 0.33f, 0.70f, 1}},
    {"orange", {1.0f, 0.74f, 0.27f, 1}, {0.98f, 0.55f, 0.13f, 1}, {0.76f, 0.35f, 0.05f, 1}},
    {"pink", {1.0f, 0.57f, 0.79f, 1}, {0.93f, 0.38f, 0.65f, 1}, {0.69f, 0.21f, 0.45f, 1}},
    {"grey", {0.82f, 0.84f, 0.88f, 1}, {0.66f, 0.69f, 0.75f, 1}, {0.45f, 0.48f, 0.56f, 1}},
};

Picture Button(const ButtonColors& colors, bool pressed) {
    Canvas canvas(160, 96);
    const vec2 half(72, 32);
    const float radius = 24;
    const vec2 lipCentre(80, 46);
    // The face stands 8 pixels above its lip; pressed, 2.
    const vec2 faceCentre = lipCentre + vec2(0, pressed ? 2.0f : 8.0f);
    auto lip = [=](vec2 p) { return shapes::RoundedBox(p, lipCentre, half, radius); };
    auto face = [=](vec2 p) { return shapes::RoundedBox(p, faceCentre, half, radius); };
    canvas.Shadow(lip, {0, -3}, 5, pressed ? 0.25f : 0.35f);
    canvas.Draw(lip, colors.lip);
    const float shade = pressed ? 0.92f : 1.0f;
    // The shade darkens only the colour channels; alpha is set to 1 so a pressed face stays
    // opaque.
    const vec4 top(vec3(colors.top) * shade, 1), bottom(vec3(colors.bottom) * shade, 1);
    canvas.Draw(face, VerticalGradient{bottom, top, faceCentre.y - half.y, faceCentre.y + half.y});
    // A soft gloss over the upper half of the face.
    canvas.Draw(
        [&](vec2 p) {
            // The downward normal keeps what lies above faceCentre, and the 5 pixels of inset hold
            // the gloss off the rim. Both follow the face, so the gloss sinks with it.
            return shapes::Intersect(face(p) + 5, shapes::HalfPlane(p, faceCentre, {0, -1}));
        },
        vec4(1, 1, 1, 1), 0.2f);
    // Yields names such as "button_green" and "button_green_pressed", which become part of the
    // resource key.
    return {std::string("button_") + colors.name + (pressed ? "_pressed" : ""), std::move(canvas),
            vec4(36)};
}

}  // namespace

std::vector<Recipe> Panels() {
    return {
        [] {
            return Panel("panel", {1, 1, 1, 1}, {0.93f, 0.94f, 0.98f, 1}, {0.82f, 0.84f, 0.92f, 1},
                         0.3f);
        },
        [] {
            return Panel("panel_dark", {0.20f, 0.19f, 0.30f, 0.9f}, {0.14f, 0.13f, 0.22f, 0.9f},
                         {0.32f, 0.30f, 0.45f, 0.9f}, 0.2f);
        },
    };
}

std::vector<Recipe> Buttons() {
    std::vector<Recipe> recipes;
    for (const ButtonColors& colors : kButtonColors) {
        for (bool pressed : {false, true}) {
            // The loop's pressed is copied because it is gone when the recipe runs; colors refers
            // to a table entry, which outlives every recipe.
            recipes.push_back([&colors, pressed] { return Button(colors, pressed); });
        }
    }
    return recipes;
}

}  // namespace assets::pictures
