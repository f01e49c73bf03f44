// Mesh validation, the derived normals and tangents, and the version counters renderers rely on.
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/primitives.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Mesh;

// Builds a small quad and tests what Mesh accepts, derives and counts. A refused edit returns
// false, logs an error and leaves the earlier data in place, so several tests start from the quad,
// try bad input and read the old state back. Normals, tangents and bounds are compared with values
// that can be worked out by hand. The version tests cover edits, assignment and copying.
Mesh Quad() {
    Mesh mesh;
    mesh.name = "Quad";
    const std::vector<glm::vec3> v = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}};
    mesh.SetVertices(v);
    // Both triangles wind so that they face +y: for the first, (0,0,1) × (1,0,1) = (0,1,0). Index
    // 3 is in use, so the quad cannot do with fewer than four vertices.
    mesh.SetTriangles(std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    return mesh;
}

struct BadIndices {
    const char* name;
    std::vector<uint32_t> indices;
};

class MeshBadIndicesTest : public ::testing::TestWithParam<BadIndices> {};

TEST_P(MeshBadIndicesTest, IsRefusedWithAnErrorAndKeepsTheOldTriangles) {
    Mesh mesh = Quad();
    const uint64_t version = mesh.version();
    LogCapture log;
    EXPECT_FALSE(mesh.SetTriangles(GetParam().indices));
    // The first submesh is valid and only the second is bad. The whole call must be refused, which
    // the unchanged triangles and the submesh count of 1 confirm below.
    EXPECT_FALSE(mesh.SetSubMeshes({{0, 1, 2}, GetParam().indices}));
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.ContainsPart("Mesh \"Quad\""));
    EXPECT_EQ(mesh.triangles(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(mesh.subMeshCount(), 1u);
    // A refused edit must not look like a change to whoever compares versions.
    EXPECT_EQ(mesh.version(), version);
}

// With four vertices the valid indices are 0 to 3, so 4 is the first one past the end. 0xFFFFFFFF
// is the largest uint32_t, where adding one in a range check would wrap to 0. In the last case
// each index is valid, but four of them do not divide into triangles.
INSTANTIATE_TEST_SUITE_P(Cases, MeshBadIndicesTest,
                         ::testing::Values(BadIndices{"PastTheVertices", {0, 1, 4}},
                                           BadIndices{"FarPastTheVertices", {0, 1, 0xFFFFFFFFu}},
                                           BadIndices{"NotWholeTriangles", {0, 1, 2, 3}}),
                         [](const auto& info) { return info.param.name; });

TEST(MeshTest, IndexErrorNamesTheIndexAndTheVertexCount) {
    Mesh mesh = Quad();
    LogCapture log;
    mesh.SetTriangles(std::vector<uint32_t>{0, 1, 7});
    EXPECT_TRUE(log.Contains("Mesh \"Quad\": triangle index 7 is past the 4 vertices; refused"));
}

TEST(MeshTest, FewerVerticesThanTheTrianglesUseAreRefused) {
    Mesh mesh = Quad();
    LogCapture log;
    const std::vector<glm::vec3> three = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    // The second triangle uses index 3, which three vertices would leave dangling, so the vertices
    // are refused rather than the triangles dropped.
    EXPECT_FALSE(mesh.SetVertices(three));
    EXPECT_EQ(mesh.vertexCount(), 4u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(MeshTest, NonFiniteValuesAndWrongLengthsAreRefused) {
    Mesh mesh = Quad();
    LogCapture log;
    const float nan = std::nanf("");
    const std::vector<glm::vec3> withNan = {{0, 0, 0}, {0, nan, 1}, {1, 0, 1}, {1, 0, 0}};
    EXPECT_FALSE(mesh.SetVertices(withNan));
    EXPECT_FALSE(mesh.SetNormals(withNan));
    // Three texture coordinates cannot be matched to four vertices.
    EXPECT_FALSE(mesh.SetUV(std::vector<glm::vec2>(3)));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_EQ(mesh.vertices()[1], glm::vec3(0, 0, 1));
    EXPECT_TRUE(mesh.normals().empty());
    // Infinities of either sign anywhere, the bounds kept as they were.
    const float inf = std::numeric_limits<float>::infinity();
    // Each pass starts from the mesh's accepted vertices and spoils just the last one, on a
    // different axis each time, so a check that stops early or skips an axis would be caught.
    for (const glm::vec3 bad :
         {glm::vec3(inf, 0, 0), glm::vec3(0, -inf, 0), glm::vec3(0, 0, inf)}) {
        std::vector<glm::vec3> vertices = mesh.vertices();
        vertices.back() = bad;
        EXPECT_FALSE(mesh.SetVertices(vertices));
    }
    // Three errors from the calls above plus one for each of the three infinities.
    EXPECT_EQ(log.Count(LogLevel::Error), 6u);
    EXPECT_EQ(mesh.bounds().max(), glm::vec3(1, 0, 1));
}

TEST(MeshTest, ANewVertexCountDropsTheOtherArrays) {
    Mesh mesh;
    mesh.SetVertices(std::vector<glm::vec3>(3));
    mesh.SetUV(std::vector<glm::vec2>(3));
    // Going from 3 to 5 vertices drops the coordinates, since they no longer pair up. The later
    // call keeps the count at 5, so there they survive. No triangles are set, so no index check
    // gets in the way.
    mesh.SetVertices(std::vector<glm::vec3>(5));
    EXPECT_TRUE(mesh.uv().empty());
    mesh.SetUV(std::vector<glm::vec2>(5));
    mesh.SetVertices(std::vector<glm::vec3>(5, glm::vec3(1)));
    EXPECT_EQ(mesh.uv().size(), 5u);
}

TEST(MeshTest, NormalsOfAFlatGridPointUp) {
    Mesh grid = engine::MakeGrid({4.0f, 3.0f}, 8, 6);
    // The builder supplies normals of its own; handing over an empty array first keeps them from
    // passing for recalculated ones.
    grid.SetNormals({});
    grid.RecalculateNormals();
    ASSERT_EQ(grid.normals().size(), grid.vertexCount());
    for (const glm::vec3& n : grid.normals()) {
        EXPECT_NEAR(n.x, 0.0f, 1e-6f);
        EXPECT_NEAR(n.y, 1.0f, 1e-6f);
        EXPECT_NEAR(n.z, 0.0f, 1e-6f);
    }
}

TEST(MeshTest, NormalsWeighFacesByTheirArea) {
    // Vertex 0 is shared by a big face looking up (+y) and a small one looking at -z.
    Mesh mesh;
    const std::vector<glm::vec3> v = {{0, 0, 0}, {0, 0, 10}, {10, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh.SetVertices(v);
    mesh.SetTriangles(std::vector<uint32_t>{0, 1, 2, 0, 4, 3});
    mesh.RecalculateNormals();
    // The unnormalised cross products are (0,0,10) × (10,0,0) = (0,100,0) and (0,1,0) × (1,0,0) =
    // (0,0,-1), each twice its face's area in length. The sum therefore leans almost wholly to +y,
    // where an unweighted average would point halfway between the two.
    const glm::vec3 expected = glm::normalize(glm::vec3(0, 100, 0) + glm::vec3(0, 0, -1));
    EXPECT_NEAR(glm::distance(mesh.normals()[0], expected), 0.0f, 1e-6f);
    // Vertex 4 belongs to the small face alone, so the big one must not affect it.
    EXPECT_NEAR(glm::distance(mesh.normals()[4], glm::vec3(0, 0, -1)), 0.0f, 1e-6f);
}

TEST(MeshTest, TangentsFollowTheTextureAxes) {
    Mesh grid = engine::MakeGrid({2.0f, 2.0f}, 2, 2);
    grid.RecalculateTangents();
    for (size_t i = 0; i < grid.vertexCount(); ++i) {
        const glm::vec4 t = grid.tangents()[i];
        // The w component holds the handedness. Here normal × tangent is (0,1,0) × (1,0,0) =
        // (0,0,-1), so w has to be -1 for the bitangent to come out at +z.
        const glm::vec3 bitangent = glm::cross(grid.normals()[i], glm::vec3(t)) * t.w;
        EXPECT_NEAR(glm::distance(glm::vec3(t), glm::vec3(1, 0, 0)), 0.0f, 1e-6f);
        EXPECT_NEAR(glm::distance(bitangent, glm::vec3(0, 0, 1)), 0.0f, 1e-6f);
    }
}

TEST(MeshTest, BoundsFollowTheVertices) {
    Mesh mesh = Quad();
    EXPECT_EQ(mesh.bounds().min(), glm::vec3(0, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), glm::vec3(1, 0, 1));
    // The new extremes come from different vertices: x = -2 from the first and y = 3 from the
    // second.
    const std::vector<glm::vec3> moved = {{-2, 0, 0}, {0, 3, 1}, {1, 0, 1}, {1, 0, 0}};
    mesh.SetVertices(moved);
    EXPECT_EQ(mesh.bounds().min(), glm::vec3(-2, 0, 0));
    EXPECT_EQ(mesh.bounds().max(), glm::vec3(1, 3, 1));
}

TEST(MeshTest, VersionsMoveOnWithEveryEditAndNeverBack) {
    Mesh mesh = Quad();
    const uint64_t v0 = mesh.version();
    const uint64_t t0 = mesh.topologyVersion();
    mesh.SetVertices(std::vector<glm::vec3>(4, glm::vec3(1)));
    EXPECT_GT(mesh.version(), v0);
    // Moving vertices without changing their number leaves the triangles as they were, so only the
    // general version rises.
    EXPECT_EQ(mesh.topologyVersion(), t0);
    mesh.SetTriangles(std::vector<uint32_t>{0, 1, 2});
    EXPECT_GT(mesh.topologyVersion(), t0);

    // Assigning an older mesh is still a change of this one, and a copy is never taken for
    // its original.
    const uint64_t before = mesh.version();
    mesh = Mesh();
    EXPECT_GT(mesh.version(), before);
    const Mesh copy(mesh);
    EXPECT_NE(copy.version(), mesh.version());
    EXPECT_NE(copy.topologyVersion(), mesh.topologyVersion());
}

TEST(MeshTest, BlendShapeFramesMustMatchTheVerticesAndRise) {
    Mesh mesh = Quad();
    LogCapture log;
    const std::vector<glm::vec3> deltas(4, glm::vec3(0, 1, 0));
    EXPECT_TRUE(mesh.AddBlendShapeFrame("Up", 50.0f, deltas));
    EXPECT_TRUE(mesh.AddBlendShapeFrame("Up", 100.0f, deltas));
    // Frame weights within a shape have to rise, and 80 comes after 100. The next two calls fail
    // on three deltas for four vertices and on a weight of zero.
    EXPECT_FALSE(mesh.AddBlendShapeFrame("Up", 80.0f, deltas));
    EXPECT_FALSE(mesh.AddBlendShapeFrame("Short", 100.0f, std::vector<glm::vec3>(3)));
    EXPECT_FALSE(mesh.AddBlendShapeFrame("Zero", 0.0f, deltas));
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    // The refused "Short" and "Zero" frames must not leave empty shapes behind.
    ASSERT_EQ(mesh.blendShapeCount(), 1u);
    EXPECT_EQ(mesh.blendShapes()[0].frames.size(), 2u);
    EXPECT_EQ(mesh.GetBlendShapeIndex("Up"), 0);
    EXPECT_EQ(mesh.GetBlendShapeIndex("Down"), -1);
}

}  // namespace
