#pragma once
// Signed distances to the shapes the interface pictures are drawn from, in pixels: negative
// inside, positive outside, about one unit per pixel near the edge so a pixel's coverage follows
// from its distance. Combining shapes with min and max keeps the edge exact and nearly so off
// it, which is all the soft shadows need.
#include <algorithm>
#include <array>
#include <glm/glm.hpp>
#include <span>

namespace assets::shapes {

using glm::vec2;

inline float Circle(vec2 p, vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

inline float RoundedBox(vec2 p, vec2 centre, vec2 halfSize, float radius) {
    const vec2 q = glm::abs(p - centre) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// A line from a to b with round ends, the given half-width.
float Segment(vec2 p, vec2 a, vec2 b, float halfWidth);
// A ring around the centre: radius to the middle of the band, and the band's half-width.
inline float Ring(vec2 p, vec2 centre, float radius, float halfWidth) {
    return std::abs(glm::length(p - centre) - radius) - halfWidth;
}
// Any simple polygon, corners in order.
float Polygon(vec2 p, std::span<const vec2> corners);
// The corners of a five-pointed star, one point straight up, for Polygon; inner is the radius
// of its notches.
std::array<vec2, 10> StarCorners(vec2 centre, float outer, float inner);
// The half plane on the side the normal points away from: below a line for an upward normal.
inline float HalfPlane(vec2 p, vec2 through, vec2 normal) {
    return glm::dot(p - through, glm::normalize(normal));
}

inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}

}  // namespace assets::shapes
