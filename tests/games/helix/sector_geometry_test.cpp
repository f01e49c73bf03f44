// The wedge of a sector: counts, the order of its faces, flat faces facing out of the wedge.
#include "games/helix/sector_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

namespace helix {
namespace {

// Builds wedges of several widths with BuildSectorGeometry and checks the raw vertex and index
// arrays that come back. FaceNormal turns the winding of a triangle into a direction, and the last
// two tests use it to judge where faces point and which of them may share a vertex. The index
// order pinned for one unit and the block of 18 vertices per unit are the layout that the other
// tests count on.
glm::vec3 FaceNormal(const SectorGeometry& g, size_t t) {
    const glm::vec3 a = g.vertices[static_cast<size_t>(g.triangles[t * 3])];
    const glm::vec3 b = g.vertices[static_cast<size_t>(g.triangles[t * 3 + 1])];
    const glm::vec3 c = g.vertices[static_cast<size_t>(g.triangles[t * 3 + 2])];
    return glm::normalize(glm::cross(b - a, c - a));
}

TEST(SectorGeometry, OneUnitHas18VerticesAnd8Triangles) {
    const SectorGeometry g = BuildSectorGeometry(1, 15, 0.4f);
    EXPECT_EQ(g.vertices.size(), 18u);
    EXPECT_EQ(g.triangles.size(), 8u * 3u);
    // The order is bottom, top, two triangles of the outer wall, two of the side at the first
    // angle, two of the side at the last. Even indices are low vertices and odd ones high, so 0,
    // 6, 12 lies flat at the bottom, wound to face down.
    const std::vector<int> expected = {0, 6, 12, 13, 7, 1, 10, 11, 16, 11, 17, 16,
                                       2, 3, 8,  3,  9, 8, 14, 15, 4,  15, 5,  4};
    EXPECT_EQ(g.triangles, expected);
}

TEST(SectorGeometry, CountsGrowWithTheWidth) {
    for (int units : {1, 2, 5, 24}) {
        const SectorGeometry g = BuildSectorGeometry(units, 15, 0.4f);
        EXPECT_EQ(g.vertices.size(), static_cast<size_t>(18 * units));
        // A unit adds a bottom, a top and two wall triangles, while the two flat sides add four in
        // all however wide the wedge is. 24 units of 15 degrees close the circle: 432 vertices and
        // 100 triangles.
        EXPECT_EQ(g.triangles.size(), static_cast<size_t>(3 * (4 * units + 4)));
        for (int index : g.triangles) {
            EXPECT_GE(index, 0);
            EXPECT_LT(index, 18 * units);
        }
    }
    // A width of zero gives empty arrays, not a wedge with two sides and nothing between.
    EXPECT_TRUE(BuildSectorGeometry(0, 15, 0.4f).vertices.empty());
    EXPECT_TRUE(BuildSectorGeometry(0, 15, 0.4f).triangles.empty());
}

TEST(SectorGeometry, VerticesLieOnTheAxisAndTheUnitCircle) {
    const float h = 0.5f;
    const SectorGeometry g = BuildSectorGeometry(3, 10, h);
    for (size_t j = 0; j < g.vertices.size(); ++j) {
        const glm::vec3 v = g.vertices[j];
        EXPECT_FLOAT_EQ(v.y, j % 2 == 0 ? -h / 2 : h / 2) << j;
        // Slots 0 to 5 of a unit lie on the axis, 6 to 11 at its first angle and 12 to 17 at its
        // second. Vertex 31 is slot 13 of unit 1, so it is high and stands at (1 + 1) * 10 = 20
        // degrees.
        const size_t slot = j % 18, unit = j / 18;
        if (slot < 6) {
            EXPECT_EQ(glm::vec2(v.x, v.z), glm::vec2(0.0f)) << j;
        } else {
            const float degrees = static_cast<float>((slot < 12 ? unit : unit + 1) * 10);
            EXPECT_NEAR(v.x, std::cos(glm::radians(degrees)), 1e-6f) << j;
            EXPECT_NEAR(v.z, std::sin(glm::radians(degrees)), 1e-6f) << j;
        }
    }
}

TEST(SectorGeometry, EveryFaceLooksOutOfTheWedge) {
    // The widest case is 12 * 15 = 180 degrees. Up to a half circle the wedge is convex, so one
    // inner point lies behind all its faces; a wider wedge would break this check.
    for (int units : {1, 2, 4, 12}) {
        const int angle = 15;
        const SectorGeometry g = BuildSectorGeometry(units, angle, 0.4f);
        const float mid = glm::radians(static_cast<float>(units * angle) / 2.0f);
        // A point inside the wedge: half way out along its middle angle.
        const glm::vec3 inside(0.5f * std::cos(mid), 0.0f, 0.5f * std::sin(mid));
        for (size_t t = 0; t < g.triangles.size() / 3; ++t) {
            const glm::vec3 a = g.vertices[static_cast<size_t>(g.triangles[t * 3])];
            const glm::vec3 b = g.vertices[static_cast<size_t>(g.triangles[t * 3 + 1])];
            const glm::vec3 c = g.vertices[static_cast<size_t>(g.triangles[t * 3 + 2])];
            const glm::vec3 centre = (a + b + c) / 3.0f;
            EXPECT_GT(glm::dot(FaceNormal(g, t), centre - inside), 0.0f)
                << "units " << units << " triangle " << t;
        }
        // Bottom faces point down, top faces up.
        for (int u = 0; u < units; ++u) {
            EXPECT_NEAR(FaceNormal(g, static_cast<size_t>(u)).y, -1.0f, 1e-5f);
            EXPECT_NEAR(FaceNormal(g, static_cast<size_t>(units + u)).y, 1.0f, 1e-5f);
        }
    }
}

TEST(SectorGeometry, NoVertexIsSharedByTwoFaces) {
    const SectorGeometry g = BuildSectorGeometry(3, 15, 0.4f);
    std::vector<int> faceOf(g.vertices.size(), -1);
    for (size_t t = 0; t < g.triangles.size() / 3; ++t) {
        const glm::vec3 n = FaceNormal(g, t);
        for (int k = 0; k < 3; ++k) {
            const size_t v = static_cast<size_t>(g.triangles[t * 3 + static_cast<size_t>(k)]);
            // Sharing is allowed within one flat face: the two triangles of a wall have two
            // corners in common. The first triangle that uses a vertex is remembered, and later
            // ones must have the same normal.
            if (faceOf[v] >= 0) {
                EXPECT_NEAR(glm::dot(FaceNormal(g, static_cast<size_t>(faceOf[v])), n), 1.0f, 1e-5f)
                    << "vertex " << v << " is on two faces that do not face the same way";
            } else {
                faceOf[v] = static_cast<int>(t);
            }
        }
    }
}

}  // namespace
}  // namespace helix
