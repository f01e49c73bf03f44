#include "games/helix/sector_geometry.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace helix {
namespace {

// A unit's 18 vertices are (bottom, top) pairs: slots 0-5 on the axis, 6-11 on its first edge,
// 12-17 on its second edge. Each of the three points gives one pair to each face that uses it:
// the bottom and top faces, and the end face or the outer wall.
constexpr int kFirstEdgeSlot = 6;
constexpr int kSecondEdgeSlot = 12;

glm::vec3 VertexOf(int j, int anglePerUnit, float partHeight) {
    const int unit = j / kVerticesPerUnit;
    const int slot = j % kVerticesPerUnit;
    const float y = (j % 2 == 0) ? -partHeight / 2 : partHeight / 2;
    if (slot < kFirstEdgeSlot) return {0.0f, y, 0.0f};
    const int edgeUnit = slot < kSecondEdgeSlot ? unit : unit + 1;
    const float theta = glm::radians(static_cast<float>(edgeUnit * anglePerUnit));
    return {std::cos(theta), y, std::sin(theta)};
}

}  // namespace

SectorGeometry BuildSectorGeometry(int angleUnit, int anglePerUnit, float partHeight) {
    SectorGeometry g;
    if (angleUnit < 1) return g;
    const int v = kVerticesPerUnit * angleUnit;
    g.vertices.reserve(static_cast<size_t>(v));
    for (int j = 0; j < v; ++j) g.vertices.push_back(VertexOf(j, anglePerUnit, partHeight));

    auto triangle = [&](int a, int b, int c) { g.triangles.insert(g.triangles.end(), {a, b, c}); };
    for (int u = 0; u < angleUnit; ++u) {
        const int b = kVerticesPerUnit * u;
        triangle(b, b + 6, b + 12);
    }
    for (int u = 0; u < angleUnit; ++u) {
        const int b = kVerticesPerUnit * u;
        triangle(b + 13, b + 7, b + 1);
    }
    for (int u = 0; u < angleUnit; ++u) {
        const int b = kVerticesPerUnit * u;
        triangle(b + 10, b + 11, b + 16);
        triangle(b + 11, b + 17, b + 16);
    }
    triangle(2, 3, 8);
    triangle(3, 9, 8);
    triangle(v - 4, v - 3, v - 14);
    triangle(v - 3, v - 13, v - 14);
    return g;
}

}  // namespace helix
