// Flat and boxy primitives, the collision shape of any mesh, and the builder helpers.
#include "engine/render/primitives.h"

#include <cmath>
#include <cstring>
#include <glm/geometric.hpp>
#include <numbers>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/primitive_builder.h"

namespace engine {

namespace primitive_detail {

// Copies the arrays rather than moving them, so the builder stays intact and could be built again.
// Tangents come last because they are worked out from the data set just before.
Mesh MeshBuilder::Build(std::string name) const {
    Mesh mesh;
    mesh.name = std::move(name);
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetUV(uv);
    mesh.SetTriangles(indices);
    mesh.RecalculateTangents();
    return mesh;
}

// Hands ok straight back, so a builder can test and log in one condition, then return an empty
// Mesh.
bool CheckParameter(bool ok, const char* builder, const char* what) {
    if (!ok) log::Error(std::string(builder) + ": " + what + "; no mesh built");
    return ok;
}

}  // namespace primitive_detail

using primitive_detail::CheckParameter;
using primitive_detail::MeshBuilder;

namespace {

// Compares positions bit for bit, with no tolerance: two vertices that differ in the last bit of
// one coordinate stay apart. Builders therefore have to repeat a shared position exactly for it to
// weld.
struct PositionKey {
    uint32_t bits[3];
    bool operator==(const PositionKey& other) const {
        return std::memcmp(bits, other.bits, sizeof bits) == 0;
    }
};

struct PositionKeyHash {
    // The multiply after each word makes the order of the coordinates count. A collision costs
    // only time, since operator== still decides.
    size_t operator()(const PositionKey& key) const {
        uint64_t h = 1469598103934665603ull;
        for (uint32_t b : key.bits) h = (h ^ b) * 1099511628211ull;
        return static_cast<size_t>(h);
    }
};

PositionKey KeyOf(const glm::vec3& p) {
    PositionKey key;
    for (int i = 0; i < 3; ++i) {
        // Without the addition, -0 (bits 0x80000000) and +0 (bits 0) would fail the bitwise
        // comparison.
        const float value = p[i] + 0.0f;  // -0 and +0 are one position
        std::memcpy(&key.bits[i], &value, sizeof value);
    }
    return key;
}

bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// Welds in two passes: the first gives each distinct position an index in order of first
// appearance, the second rewrites the triangles through welded, which maps mesh vertex to shape
// position. A MakeBox mesh goes from 24 vertices to 8 positions and keeps its 12 triangles.
CollisionShape CollisionShapeOf(const Mesh& mesh) {
    CollisionShape shape;
    std::unordered_map<PositionKey, uint32_t, PositionKeyHash> seen;
    std::vector<uint32_t> welded(mesh.vertexCount());
    for (size_t i = 0; i < mesh.vertexCount(); ++i) {
        const glm::vec3& p = mesh.vertices()[i];
        // The index offered is the slot the position will take if it is new; for a repeat,
        // try_emplace leaves the first index in place. The push_back must follow at once to keep
        // the two in step.
        auto [it, added] =
            seen.try_emplace(KeyOf(p), static_cast<uint32_t>(shape.positions.size()));
        if (added) shape.positions.push_back(p);
        welded[i] = it->second;
    }
    const auto& triangles = mesh.triangles();
    // Written as t + 2 < size so that an empty list is skipped without unsigned wraparound.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const uint32_t a = welded[triangles[t]];
        const uint32_t b = welded[triangles[t + 1]];
        const uint32_t c = welded[triangles[t + 2]];
        // Two corners on one position leave no area. MakeAnnulus with an inner radius of 0 makes
        // such triangles round its centre.
        if (a == b || b == c || a == c) continue;
        shape.indices.insert(shape.indices.end(), {a, b, c});
    }
    return shape;
}

Mesh MakeBox(glm::vec3 size) {
    if (!CheckParameter(Finite(size) && size.x > 0 && size.y > 0 && size.z > 0, "MakeBox",
                        "every side must be positive")) {
        return {};
    }
    const glm::vec3 half = size * 0.5f;
    // Each face's normal and its texture's u direction; v = cross(u, n) runs up the sides.
    const glm::vec3 faces[6][2] = {{{1, 0, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, -1}},
                                   {{0, 1, 0}, {1, 0, 0}},  {{0, -1, 0}, {1, 0, 0}},
                                   {{0, 0, 1}, {-1, 0, 0}}, {{0, 0, -1}, {1, 0, 0}}};
    MeshBuilder b;
    for (const auto& face : faces) {
        const glm::vec3 n = face[0];
        const glm::vec3 u = face[1];
        const glm::vec3 v = glm::cross(u, n);
        // Multiplying by half picks out the extent along each axis. For size (2, 4, 6) the +x face
        // has c = (1, 0, 0), du = (0, 0, 3) and dv = (0, 2, 0), so p00 is (1, -2, -3).
        const glm::vec3 c = n * half;
        const glm::vec3 du = u * half;
        const glm::vec3 dv = v * half;
        const uint32_t p00 = b.Add(c - du - dv, n, {0, 0});
        const uint32_t p10 = b.Add(c + du - dv, n, {1, 0});
        const uint32_t p11 = b.Add(c + du + dv, n, {1, 1});
        const uint32_t p01 = b.Add(c - du + dv, n, {0, 1});
        // Corners are ordered so that cross(second - first, third - first) points along n. The
        // other builders wind their triangles by the same rule.
        b.Triangle(p00, p01, p11);
        b.Triangle(p00, p11, p10);
    }
    return b.Build("Box");
}

Mesh MakeOctahedron(float halfWidth, float halfHeight) {
    if (!CheckParameter(std::isfinite(halfWidth) && std::isfinite(halfHeight) && halfWidth > 0 &&
                            halfHeight > 0,
                        "MakeOctahedron", "both half sizes must be positive")) {
        return {};
    }
    const glm::vec3 ring[4] = {
        {halfWidth, 0, 0}, {0, 0, halfWidth}, {-halfWidth, 0, 0}, {0, 0, -halfWidth}};
    MeshBuilder b;
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 a = ring[i], c = ring[(i + 1) % 4];
        for (const glm::vec3 tip : {glm::vec3(0, halfHeight, 0), glm::vec3(0, -halfHeight, 0)}) {
            // Each face on its own three vertices, so that its facets catch the light apiece.
            const bool up = tip.y > 0;
            // Going from a to c turns from +x toward +z, which winds outward for the lower tip
            // only when taken in that order; the upper tip needs the two swapped. The normal is
            // then taken from the same order, so it always agrees with the winding.
            const glm::vec3 second = up ? c : a, third = up ? a : c;
            const glm::vec3 n = glm::normalize(glm::cross(second - tip, third - tip));
            const uint32_t p = b.Add(tip, n, {0.5f, up ? 1.0f : 0.0f});
            const uint32_t q = b.Add(second, n, {0.0f, 0.5f});
            const uint32_t r = b.Add(third, n, {1.0f, 0.5f});
            b.Triangle(p, q, r);
        }
    }
    return b.Build("Octahedron");
}

// size.y is the extent along z. Neighbouring cells share vertices, hence the inclusive loops: 2
// cells across a width of 4 put columns at x = -2, 0 and 2, with u = 0, 0.5 and 1.
Mesh MakeGrid(glm::vec2 size, int cellsX, int cellsZ) {
    if (!CheckParameter(Finite(size) && size.x > 0 && size.y > 0 && cellsX >= 1 && cellsZ >= 1,
                        "MakeGrid", "the size must be positive and the cells at least 1 a side")) {
        return {};
    }
    MeshBuilder b;
    for (int row = 0; row <= cellsZ; ++row) {
        for (int col = 0; col <= cellsX; ++col) {
            const glm::vec2 t{static_cast<float>(col) / cellsX, static_cast<float>(row) / cellsZ};
            b.Add({(t.x - 0.5f) * size.x, 0.0f, (t.y - 0.5f) * size.y}, {0, 1, 0}, t);
        }
    }
    const auto at = [cellsX](int row, int col) {
        return static_cast<uint32_t>(row * (cellsX + 1) + col);
    };
    for (int row = 0; row < cellsZ; ++row) {
        for (int col = 0; col < cellsX; ++col) {
            b.Triangle(at(row, col), at(row + 1, col), at(row, col + 1));
            b.Triangle(at(row + 1, col), at(row + 1, col + 1), at(row, col + 1));
        }
    }
    return b.Build("Grid");
}

Mesh MakeDiscGrid(float radius, int rings) {
    if (!CheckParameter(std::isfinite(radius) && radius > 0 && rings >= 1 && rings <= 1000,
                        "MakeDiscGrid", "the radius must be positive and rings 1 to 1000")) {
        return {};
    }
    MeshBuilder b;
    const glm::vec3 normal{0, 0, -1};
    // Angles and radii stay in double until here. The UV is the position scaled by the diameter,
    // so the centre maps to (0.5, 0.5).
    const auto add = [&](double x, double y) {
        const glm::vec3 p{static_cast<float>(x), static_cast<float>(y), 0.0f};
        b.Add(p, normal, {p.x / (2 * radius) + 0.5f, p.y / (2 * radius) + 0.5f});
    };
    add(0, 0);
    for (int k = 1; k <= rings; ++k) {
        const double r = static_cast<double>(radius) * k / rings;
        for (int j = 0; j < 6 * k; ++j) {
            const double angle = 2.0 * std::numbers::pi * j / (6.0 * k);
            add(r * std::cos(angle), r * std::sin(angle));
        }
    }
    // Vertex j of ring k, j taken round the ring.
    const auto at = [](int k, int j) {
        // Ring 0 is the lone centre vertex, whatever j is.
        if (k == 0) return uint32_t{0};
        const int count = 6 * k;
        // The rings inside ring k hold 1 + 6 * (1 + ... + (k - 1)) = 1 + 3k(k - 1) vertices, so
        // ring 3 starts at 19. The modulo closes the ring: at(1, 6) is at(1, 0).
        return static_cast<uint32_t>(1 + 3 * k * (k - 1) + ((j % count) + count) % count);
    };
    // Each ring meets the one inside it in six sectors; sector corners line up at multiples of
    // 60 degrees. Wound clockwise seen from -z, so the faces look at -z.
    for (int k = 1; k <= rings; ++k) {
        // A sector has k edges on the outer ring and k - 1 on the inner. The first loop builds a
        // triangle on each outer edge, the second on each inner edge, giving 2k - 1 a sector and 6
        // * rings * rings for the disc. At k = 1 the second loop does nothing and the first makes
        // a fan round the centre.
        for (int s = 0; s < 6; ++s) {
            for (int t = 0; t < k; ++t) {
                b.Triangle(at(k, s * k + t), at(k - 1, s * (k - 1) + t), at(k, s * k + t + 1));
            }
            for (int t = 0; t + 1 < k; ++t) {
                b.Triangle(at(k - 1, s * (k - 1) + t), at(k - 1, s * (k - 1) + t + 1),
                           at(k, s * k + t + 1));
            }
        }
    }
    return b.Build("DiscGrid");
}

std::vector<bool> DiscGridRim(int rings) {
    if (rings < 1) return {};
    const size_t count = 1 + 3 * static_cast<size_t>(rings) * (rings + 1);
    std::vector<bool> rim(count, false);
    // Relies on MakeDiscGrid adding its rings from the centre outward. With 2 rings there are 19
    // vertices and the last 12 are the rim.
    std::fill(rim.end() - 6 * rings, rim.end(), true);
    return rim;
}

}  // namespace engine
