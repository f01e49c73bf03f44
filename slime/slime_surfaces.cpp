#include "slime/slime_surfaces.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace slime {
namespace {

// Height of a round surface at relative distance rho in [0, 1] from its centre.
using Profile = std::function<float(float rho)>;

// A tangent along +u, tilted with the surface's slope in x.
glm::vec4 TangentAlongX(float slopeX) {
    const glm::vec3 t = glm::normalize(glm::vec3(1.0f, 0.0f, slopeX));
    return {t, 1.0f};
}

SlimeSurface MakeRound(int rings, float radius, const Profile& profile) {
    SlimeSurface s;
    const int k = std::max(rings, 1);
    const float sqrt3 = std::sqrt(3.0f);
    // Vertex index of each lattice point (q, r), row by row, so that the first and last
    // vertices are the bottom and top of the slime rather than its centre and rim.
    const int side = 2 * k + 1;
    std::vector<int> indexOf(static_cast<size_t>(side * side), -1);
    auto slot = [&](int q, int r) { return static_cast<size_t>((r + k) * side + (q + k)); };

    for (int r = -k; r <= k; ++r) {
        for (int q = std::max(-k, -k - r); q <= std::min(k, k - r); ++q) {
            const int ring = std::max({std::abs(q), std::abs(r), std::abs(q + r)});
            glm::vec2 p(static_cast<float>(q) + 0.5f * static_cast<float>(r),
                        0.5f * sqrt3 * static_cast<float>(r));
            if (ring > 0) {
                // Round the hexagon off, fully at the rim and not at all at the centre.
                const float t = static_cast<float>(ring) / static_cast<float>(k);
                const float toCircle = static_cast<float>(ring) / glm::length(p);
                p *= 1.0f + (toCircle - 1.0f) * t;
            }
            p *= radius / static_cast<float>(k);
            // The rim exactly at 1: the profiles are steep there, and rounding would lift it.
            const float rho = ring == k ? 1.0f : std::min(glm::length(p) / radius, 1.0f);
            const float z = profile(rho);
            const float eps = 1e-3f;
            const float slope =
                (profile(std::min(rho + eps, 1.0f)) - profile(std::max(rho - eps, 0.0f))) /
                (2.0f * eps * radius);
            const float slopeX = rho > 0 ? slope * p.x / (rho * radius) : 0.0f;

            indexOf[slot(q, r)] = static_cast<int>(s.vertices.size());
            s.vertices.emplace_back(p.x, p.y, z);
            s.uv.emplace_back(0.5f + 0.5f * p.x / radius, 0.5f + 0.5f * p.y / radius);
            s.tangents.push_back(TangentAlongX(slopeX));
            s.rim.push_back(ring == k);
        }
    }
    auto at = [&](int q, int r) -> int {
        if (q < -k || q > k || r < -k || r > k) return -1;
        return indexOf[slot(q, r)];
    };
    for (int r = -k; r < k; ++r) {
        for (int q = -k; q <= k; ++q) {
            const int a = at(q, r), b = at(q + 1, r), c = at(q, r + 1), d = at(q + 1, r + 1);
            if (a >= 0 && b >= 0 && c >= 0) s.triangles.insert(s.triangles.end(), {a, b, c});
            if (b >= 0 && d >= 0 && c >= 0) s.triangles.insert(s.triangles.end(), {b, d, c});
        }
    }
    return s;
}

// A rectangular grid centred on the origin; cell (i, j) is split along the same diagonal
// everywhere, so every inner vertex has six neighbours like the round lattice.
SlimeSurface MakeSheet(int columns, int rows, float width, float depth,
                       const std::function<float(int column, int row)>& height) {
    SlimeSurface s;
    const int nx = std::max(columns, 2), ny = std::max(rows, 2);
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(nx - 1);
            const float v = static_cast<float>(j) / static_cast<float>(ny - 1);
            const float z = height(i, j);
            const float dx = width / static_cast<float>(nx - 1);
            const float zl = height(std::max(i - 1, 0), j), zr = height(std::min(i + 1, nx - 1), j);
            s.vertices.emplace_back((u - 0.5f) * width, (v - 0.5f) * depth, z);
            s.uv.emplace_back(u, v);
            s.tangents.push_back(TangentAlongX((zr - zl) / (2.0f * dx)));
            s.rim.push_back(i == 0 || j == 0 || i == nx - 1 || j == ny - 1);
        }
    }
    for (int j = 0; j + 1 < ny; ++j) {
        for (int i = 0; i + 1 < nx; ++i) {
            const int a = j * nx + i, b = a + 1, c = a + nx, d = c + 1;
            s.triangles.insert(s.triangles.end(), {a, b, c, b, d, c});
        }
    }
    return s;
}

// 0 at both ends and 1 in the middle; never below 0, so fractional powers of it stay real.
float Bump(float t) {
    return std::max(std::sin(3.14159265f * std::clamp(t, 0.0f, 1.0f)), 0.0f);
}

}  // namespace

SlimeSurface MakeDome(int rings, float radius, float height) {
    // A soft cap: high and round in the middle, settling into a thin lip at the rim.
    return MakeRound(rings, radius,
                     [height](float rho) { return height * std::pow(1.0f - rho * rho, 0.65f); });
}

SlimeSurface MakeDisc(int rings, float radius, float thickness) {
    return MakeRound(rings, radius, [thickness](float rho) {
        return thickness * std::pow(std::max(1.0f - std::pow(rho, 6.0f), 0.0f), 0.4f);
    });
}

SlimeSurface MakePiano(int keys, int columnsPerKey, int rows, float width, float depth,
                       float height) {
    const int perKey = std::max(columnsPerKey, 1) + 1;  // the key's columns and one gap
    const int columns = std::max(keys, 1) * perKey + 1;
    const int ny = std::max(rows, 3);
    auto keyOf = [&](int i, int j) {
        if (i % perKey == 0 || j == 0 || j == ny - 1) return -1;
        return i / perKey;
    };
    SlimeSurface s = MakeSheet(columns, ny, width, depth, [&](int i, int j) {
        if (keyOf(i, j) < 0) return 0.0f;
        const float across = static_cast<float>(i % perKey) / static_cast<float>(perKey);
        const float along = static_cast<float>(j) / static_cast<float>(ny - 1);
        return height * std::sqrt(Bump(across)) * std::sqrt(Bump(along));
    });
    s.key.resize(s.vertices.size());
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < columns; ++i) {
            const size_t v = static_cast<size_t>(j * columns + i);
            s.key[v] = keyOf(i, j);
            s.rim[v] = s.key[v] < 0;
        }
    }
    return s;
}

SlimeSurface MakeScreenSheet(int columns, int rows, float width, float depth, float thickness) {
    const int nx = std::max(columns, 2), ny = std::max(rows, 2);
    return MakeSheet(nx, ny, width, depth, [&](int i, int j) {
        const float u = static_cast<float>(i) / static_cast<float>(nx - 1);
        const float v = static_cast<float>(j) / static_cast<float>(ny - 1);
        return thickness * std::pow(Bump(u) * Bump(v), 0.25f);
    });
}

}  // namespace slime
