#include "engine/physics2d/shape2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Box2D merges corners closer than half its linear slop, 0.0025 of its units: half a millimetre
// (box2d_units.h). Merging at 2.5 mm, coarser than that, keeps whatever we accept acceptable to
// Box2D.
constexpr float kWeld = 0.5f * 0.005f;
// Below this a shape has no area to speak of.
constexpr float kNoArea = 1e-7f;

float Cross(const glm::vec2& o, const glm::vec2& a, const glm::vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

Affine2 Affine2::FromMatrix(const glm::mat4& m) {
    return {glm::mat2(glm::vec2(m[0]), glm::vec2(m[1])), glm::vec2(m[3])};
}

bool Affine2::Same(const Affine2& other) const {
    const float mine[] = {linear[0][0], linear[0][1],  linear[1][0],
                          linear[1][1], translation.x, translation.y};
    const float theirs[] = {other.linear[0][0], other.linear[0][1],  other.linear[1][0],
                            other.linear[1][1], other.translation.x, other.translation.y};
    for (int i = 0; i < 6; ++i) {
        const float scale = std::max({1.0f, std::abs(mine[i]), std::abs(theirs[i])});
        // Written so that a value that is not a number is never the same as anything.
        if (!(std::abs(mine[i] - theirs[i]) <= 1e-5f * scale)) return false;
    }
    return true;
}

bool Affine2::IsFinite() const {
    return std::isfinite(linear[0][0]) && std::isfinite(linear[0][1]) &&
           std::isfinite(linear[1][0]) && std::isfinite(linear[1][1]) &&
           std::isfinite(translation.x) && std::isfinite(translation.y);
}

std::vector<glm::vec2> ConvexHull(std::vector<glm::vec2> points) {
    std::vector<glm::vec2> unique;
    for (const glm::vec2& p : points) {
        const bool near = std::any_of(unique.begin(), unique.end(), [&](const glm::vec2& u) {
            return glm::dot(p - u, p - u) < kWeld * kWeld;
        });
        if (!near) unique.push_back(p);
    }
    if (unique.size() < 3) return {};
    std::sort(unique.begin(), unique.end(), [](const glm::vec2& a, const glm::vec2& b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    });
    // Andrew's monotone chain: lower hull, then upper, dropping corners that do not turn left.
    std::vector<glm::vec2> hull(2 * unique.size());
    size_t k = 0;
    for (const glm::vec2& p : unique) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    for (size_t i = unique.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.0f) --k;
        hull[k++] = unique[i];
    }
    hull.resize(k - 1);
    if (hull.size() < 3 || SignedArea2(hull) < 2.0f * kNoArea) return {};
    return hull;
}

float SignedArea2(const std::vector<glm::vec2>& outline) {
    float area = 0.0f;
    for (size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2& a = outline[i];
        const glm::vec2& b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

bool IsConvex(const std::vector<glm::vec2>& outline) {
    const size_t n = outline.size();
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        const float turn = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
        if (std::abs(turn) < kNoArea) continue;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

std::vector<std::vector<glm::vec2>> Triangulate(std::vector<glm::vec2> outline) {
    std::vector<std::vector<glm::vec2>> triangles;
    if (SignedArea2(outline) < 0.0f) std::reverse(outline.begin(), outline.end());
    const auto inside = [](const glm::vec2& p, const glm::vec2& a, const glm::vec2& b,
                           const glm::vec2& c) {
        return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
    };
    while (outline.size() > 3) {
        const size_t n = outline.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const glm::vec2& a = outline[(i + n - 1) % n];
            const glm::vec2& b = outline[i];
            const glm::vec2& c = outline[(i + 1) % n];
            if (Cross(a, b, c) <= kNoArea) continue;  // a reflex or flat corner is no ear
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                empty = !inside(outline[j], a, b, c);
            }
            if (!empty) continue;
            triangles.push_back({a, b, c});
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // An outline that crosses itself has no ear left: keep what was cut.
        if (!clipped) return triangles;
    }
    triangles.push_back(outline);
    return triangles;
}

}  // namespace engine
