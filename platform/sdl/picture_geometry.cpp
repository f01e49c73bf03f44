/*
 * Appends the vertices and indices of a picture on the unit square to whatever the mesh already
 * holds, so a caller wanting only the new picture clears it first. Simple, sliced and straight
 * fills all end in AddQuad, while a radial fill is a triangle fan round the centre.
 */
#include "platform/sdl/picture_geometry.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float kPi = 3.14159265358979f;

void Add(PictureMesh& out, glm::vec2 st, const engine::Rect& uv) {
    out.vertices.push_back({st, uv.min() + st * uv.size()});
}

// A quad over [s0, s1] x [t0, t1] with its own texture coordinates.
void AddQuad(PictureMesh& out, glm::vec2 st0, glm::vec2 st1, glm::vec2 uv0, glm::vec2 uv1) {
    const auto base = static_cast<uint32_t>(out.vertices.size());
    out.vertices.push_back({st0, uv0});
    out.vertices.push_back({{st0.x, st1.y}, {uv0.x, uv1.y}});
    out.vertices.push_back({st1, uv1});
    out.vertices.push_back({{st1.x, st0.y}, {uv1.x, uv0.y}});
    // Both triangles share the diagonal from st0 to st1 and wind clockwise with t pointing up.
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
}

// The point of the unit square's outline seen from its centre at `turn` (0 to 1) clockwise
// from straight up.
glm::vec2 OutlineAt(float turn) {
    const float angle = turn * 2.0f * kPi;
    const glm::vec2 d(std::sin(angle), std::cos(angle));
    // Dividing by the larger component pushes the point out to the square: a turn of 0.125 lands
    // on the corner (1, 1), 0.25 on (1, 0.5). That component is at least about 0.707, so it is
    // never zero.
    return glm::vec2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

void RadialFill(const engine::Rect& uv, bool counterClockwise, float amount, PictureMesh& out) {
    const auto centre = static_cast<uint32_t>(out.vertices.size());
    Add(out, glm::vec2(0.5f), uv);
    // The outline's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn; the fan needs each corner it
    // passes and the two ends.
    std::vector<float> turns{0.0f};
    for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // The strict test keeps a corner that equals the amount from being added twice. An amount
        // of 0.3 gives turns 0, 0.125 and 0.3, hence two triangles.
        if (corner < amount) turns.push_back(corner);
    }
    turns.push_back(amount);
    for (float turn : turns) {
        glm::vec2 p = OutlineAt(turn);
        // Mirroring also reverses the winding of the triangles, which matters to a caller that
        // culls back faces.
        if (counterClockwise) p.x = 1.0f - p.x;
        Add(out, p, uv);
    }
    const auto points = static_cast<uint32_t>(turns.size());
    for (uint32_t i = 1; i < points; ++i) {
        for (uint32_t corner : {0u, i, i + 1}) out.indices.push_back(centre + corner);
    }
}

}  // namespace

void SimplePicture(const engine::Rect& uv, PictureMesh& out) {
    AddQuad(out, glm::vec2(0.0f), glm::vec2(1.0f), uv.min(), uv.max());
}

void SlicedPicture(const engine::Rect& uv, glm::vec4 borders, glm::vec4 uvBorders,
                   PictureMesh& out) {
    borders = glm::max(borders, glm::vec4(0.0f));
    // Borders wider than the rectangle shrink together, as a small button still shows its ends.
    const float across = borders.x + borders.z;
    const float up = borders.y + borders.w;
    if (across > 1.0f) {
        // Left 0.8 and right 0.4 add up to 1.2 and become 0.667 and 0.333. The texture borders
        // stay as they are, so the ends are squeezed and not cropped.
        borders.x /= across;
        borders.z /= across;
    }
    if (up > 1.0f) {
        borders.y /= up;
        borders.w /= up;
    }
    const float s[4] = {0.0f, borders.x, 1.0f - borders.z, 1.0f};
    const float t[4] = {0.0f, borders.y, 1.0f - borders.w, 1.0f};
    const float u[4] = {uv.x, uv.x + uvBorders.x, uv.x + uv.width - uvBorders.z, uv.x + uv.width};
    const float v[4] = {uv.y, uv.y + uvBorders.y, uv.y + uv.height - uvBorders.w, uv.y + uv.height};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Zero borders, or borders that meet in the middle, leave cells without area; these
            // get no quad.
            if (s[column + 1] <= s[column] || t[row + 1] <= t[row]) continue;
            AddQuad(out, {s[column], t[row]}, {s[column + 1], t[row + 1]}, {u[column], v[row]},
                    {u[column + 1], v[row + 1]});
        }
    }
}

void FilledPicture(const engine::Rect& uv, engine::FillDirection direction, bool invert,
                   float amount, PictureMesh& out) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (direction == engine::FillDirection::Radial360) {
        RadialFill(uv, invert, amount, out);
        return;
    }
    glm::vec2 st0(0.0f);
    glm::vec2 st1(1.0f);
    // Every direction other than Horizontal and Radial360 fills along t.
    const int axis = direction == engine::FillDirection::Horizontal ? 0 : 1;
    if (invert) {
        st0[axis] = 1.0f - amount;
    } else {
        st1[axis] = amount;
    }
    // Texture coordinates are cut with the shape, so the picture is cropped and not squashed: an
    // inverted horizontal 0.3 covers s from 0.7 to 1 and shows the right 30% of the texture.
    AddQuad(out, st0, st1, uv.min() + st0 * uv.size(), uv.min() + st1 * uv.size());
}

}  // namespace platform
