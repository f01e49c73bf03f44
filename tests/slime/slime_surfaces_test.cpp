// The generated slime surfaces: sizes, pinned outlines, winding, and the piano's separate keys.
#include "slime/slime_surfaces.h"

#include <gtest/gtest.h>

#include <set>

#include "slime/vertex_rings.h"

namespace {

// Builds the slime surfaces and checks the flat arrays that describe them, in which one index
// names the same vertex throughout. ExpectWellFormed tests array lengths and winding for the
// round, piano and sheet surfaces, and Count adds up rim flags to compare with a number worked out
// from the shape. The triangle lists also feed BuildVertexRings, whose neighbour lists are checked
// on a regular lattice and on a list with broken indices.
size_t Count(const std::vector<bool>& flags) {
    size_t n = 0;
    for (bool f : flags) n += f;
    return n;
}

// A failed ASSERT in here leaves only this helper; the calling test goes on with its next line.
void ExpectWellFormed(const slime::SlimeSurface& s) {
    const size_t n = s.vertices.size();
    EXPECT_EQ(s.uv.size(), n);
    EXPECT_EQ(s.tangents.size(), n);
    EXPECT_EQ(s.rim.size(), n);
    ASSERT_EQ(s.triangles.size() % 3, 0u);
    for (size_t t = 0; t < s.triangles.size(); t += 3) {
        // Corners (0,0), (1,0), (0,1) give a cross product with z = 1, and swapping two of them
        // gives -1, so the sign tells the winding. Its size is twice the area seen from above.
        const glm::vec3 a = s.vertices[static_cast<size_t>(s.triangles[t])];
        const glm::vec3 b = s.vertices[static_cast<size_t>(s.triangles[t + 1])];
        const glm::vec3 c = s.vertices[static_cast<size_t>(s.triangles[t + 2])];
        // Facing +z, toward the camera above the slime, and never degenerate.
        ASSERT_GT(glm::cross(b - a, c - a).z, 1e-6f) << "triangle " << t / 3;
    }
}

TEST(SlimeSurfaces, RoundSlimesHaveTheirSizesAndARoundPinnedRim) {
    struct Row {
        int rings;
        // One centre plus 6k vertices on ring k makes 3n(n + 1) + 1: 3 * 72 * 73 + 1 = 15769 and 3
        // * 28 * 29 + 1 = 2437.
        size_t vertices;
    } rows[] = {{72, 15769}, {28, 2437}};
    for (const Row& row : rows) {
        for (const slime::SlimeSurface& s :
             {slime::MakeDome(row.rings, 5, 1.4f), slime::MakeDisc(row.rings, 5, 0.6f)}) {
            SCOPED_TRACE(row.rings);
            ASSERT_EQ(s.vertices.size(), row.vertices);
            EXPECT_EQ(Count(s.rim), static_cast<size_t>(6 * row.rings));
            ExpectWellFormed(s);
            for (size_t i = 0; i < s.vertices.size(); ++i) {
                const float r = glm::length(glm::vec2(s.vertices[i]));
                if (s.rim[i]) {
                    EXPECT_NEAR(r, 5, 1e-3f);
                    EXPECT_NEAR(s.vertices[i].z, 0, 1e-3f);
                } else {
                    EXPECT_LT(r, 5);
                    EXPECT_GT(s.vertices[i].z, 0);
                }
            }
        }
    }
}

TEST(SlimeSurfaces, InnerVerticesOfTheLatticeHaveFullRings) {
    const slime::SlimeSurface s = slime::MakeDome(10, 5, 1);
    const slime::VertexRings rings =
        slime::BuildVertexRings(s.triangles, static_cast<int>(s.vertices.size()));
    // The centre vertex is the middle one, row by row.
    const size_t centre = s.vertices.size() / 2;
    // Ten rings make 331 vertices, so the middle index is 165. The counts below need a vertex at
    // least three steps from the rim.
    ASSERT_NEAR(glm::length(glm::vec2(s.vertices[centre])), 0, 1e-6f);
    // Ring k of an unbroken lattice has 6k vertices, so each list leaves out the nearer rings.
    EXPECT_EQ(rings.first[centre].neighborsIndexes.size(), 6u);
    EXPECT_EQ(rings.second[centre].neighborsIndexes.size(), 12u);
    EXPECT_EQ(rings.third[centre].neighborsIndexes.size(), 18u);
}

TEST(SlimeSurfaces, PianoKeysShareNoEdgeSoOneKeyNeverDragsTheNext) {
    const slime::SlimeSurface s = slime::MakePiano(8, 6, 40, 9, 6, 0.8f);
    ExpectWellFormed(s);
    ASSERT_EQ(s.key.size(), s.vertices.size());
    std::set<int> keys;
    for (size_t i = 0; i < s.key.size(); ++i) {
        EXPECT_EQ(s.rim[i], s.key[i] < 0);
        if (s.key[i] >= 0) keys.insert(s.key[i]);
    }
    EXPECT_EQ(keys, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // A triangle may join one key to keyless vertices, but two keys in one triangle would share an
    // edge.
    for (size_t t = 0; t < s.triangles.size(); t += 3) {
        std::set<int> touched;
        for (size_t k = 0; k < 3; ++k) {
            const int key = s.key[static_cast<size_t>(s.triangles[t + k])];
            if (key >= 0) touched.insert(key);
        }
        EXPECT_LE(touched.size(), 1u) << "triangle " << t / 3;
    }
}

TEST(SlimeSurfaces, PaintingSheetHasTheScreensShape) {
    const slime::SlimeSurface s = slime::MakeScreenSheet(46, 80, 9, 16, 0.3f);
    ExpectWellFormed(s);
    EXPECT_EQ(s.vertices.size(), 46u * 80u);
    // Two full rows of 46 and two columns of 78, since the corners already count in the rows: 248.
    EXPECT_EQ(Count(s.rim), 2u * 46u + 2u * 78u);
    EXPECT_NEAR(s.vertices.back().x - s.vertices.front().x, 9, 1e-4f);
    EXPECT_NEAR(s.vertices.back().y - s.vertices.front().y, 16, 1e-4f);
}

TEST(VertexRings, BrokenIndicesAreSkippedAndNoVertexIsItsOwnNeighbour) {
    // Two triangles sharing the edge 1-2, one index past the vertices, one degenerate triangle.
    const std::vector<int> triangles = {0, 1, 2, 1, 3, 2, 0, 9, 1, 2, 2, 3};
    // With four vertices the valid indices are 0 to 3, so 9 is out of range.
    const slime::VertexRings rings = slime::BuildVertexRings(triangles, 4);
    EXPECT_EQ(rings.first[0].neighborsIndexes, (std::vector<int>{1, 2}));
    EXPECT_EQ(rings.first[1].neighborsIndexes, (std::vector<int>{0, 2, 3}));
    // Vertex 3 is reached through both 1 and 2 but is listed once.
    EXPECT_EQ(rings.second[0].neighborsIndexes, (std::vector<int>{3}));
    EXPECT_TRUE(rings.third[0].neighborsIndexes.empty());
}

}  // namespace
