// Normals of a mesh that is written vertex by vertex (the slime) follow its shape.
#include "platform/sdl/fresh_normals.h"

#include <gtest/gtest.h>

#include "engine/render/primitives.h"

namespace {

TEST(FreshNormals, AnUntouchedMeshIsDrawnAsAuthored) {
    platform::FreshNormals normals;
    const engine::Mesh sphere = engine::MakeSphere(0.5f, 12, 8);
    EXPECT_EQ(&normals.For(sphere, 1), &sphere);
    EXPECT_EQ(&normals.For(sphere, 2), &sphere);
}

TEST(FreshNormals, FollowVerticesMovedAfterTheFirstFrame) {
    platform::FreshNormals normals;
    // A flat grid facing +y whose vertices are then tilted into the plane facing +x.
    engine::Mesh grid = engine::MakeGrid({1.0f, 1.0f}, 2, 2);
    const size_t authoredNormals = grid.normals().size();
    ASSERT_EQ(&normals.For(grid, 1), &grid);

    std::vector<glm::vec3> tilted;
    for (const glm::vec3& v : grid.vertices()) tilted.push_back({0.0f, -v.x, v.z});
    grid.SetVertices(tilted);
    const engine::Mesh& drawn = normals.For(grid, 2);
    ASSERT_NE(&drawn, &grid);
    ASSERT_EQ(drawn.vertexCount(), grid.vertexCount());
    ASSERT_EQ(drawn.triangles(), grid.triangles());
    for (const glm::vec3& n : drawn.normals()) {
        EXPECT_NEAR(std::abs(n.x), 1.0f, 1e-4f);
    }
    // The game's mesh itself keeps what it had.
    EXPECT_EQ(grid.normals().size(), authoredNormals);
    EXPECT_NEAR(grid.normals()[0].y, 1.0f, 1e-4f);

    // Once deformed, every later change is followed, also when the vertex count changes.
    engine::Mesh fewer = engine::MakeGrid({1.0f, 1.0f}, 1, 1);
    grid.SetTriangles({});
    grid.SetVertices(fewer.vertices());
    grid.SetTriangles(fewer.triangles());
    const engine::Mesh& redrawn = normals.For(grid, 3);
    EXPECT_EQ(redrawn.vertexCount(), 4u);
    EXPECT_EQ(redrawn.triangles(), fewer.triangles());
    for (const glm::vec3& n : redrawn.normals()) EXPECT_NEAR(n.y, 1.0f, 1e-4f);
}

}  // namespace
