/*
 * Supplies the longer distance functions, for thick line segments and polygons, and the star
 * outline that is fed to the latter.
 */
#include "assets/generators/pictures_shapes.h"

#include <cmath>
#include <numbers>

namespace assets::shapes {

float Segment(vec2 p, vec2 a, vec2 b, float halfWidth) {
    const vec2 pa = p - a, ba = b - a;
    // Position of the closest point along the segment, 0 at a and 1 at b; clamping it makes the
    // ends round. The ends must differ, or this divides zero by zero.
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - halfWidth;
}

// Distance to the nearest edge, signed by the crossing-number rule.
float Polygon(vec2 p, std::span<const vec2> v) {
    // Distances stay squared until the return, so one root is enough. At least one corner is
    // required.
    float d = glm::dot(p - v[0], p - v[0]);
    float sign = 1;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const vec2 e = v[j] - v[i], w = p - v[i];
        const vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
        d = std::min(d, glm::dot(b, b));
        const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Each edge that crosses the point's horizontal line on one particular side flips the
        // sign; an odd number of flips means inside, hence negative.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

std::array<vec2, 10> StarCorners(vec2 centre, float outer, float inner) {
    std::array<vec2, 10> corners;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and turns 36 degrees per corner; even corners are tips, odd ones
        // notches.
        const float angle =
            std::numbers::pi_v<float> / 2 + float(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        corners[i] = centre + r * vec2(std::cos(angle), std::sin(angle));
    }
    return corners;
}

}  // namespace assets::shapes
