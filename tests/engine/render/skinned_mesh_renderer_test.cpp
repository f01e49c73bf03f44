// Blend-shape weights baked into the mesh the front end draws.
#include "engine/render/skinned_mesh_renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/cloth.h"
#include "engine/render/primitives.h"

namespace {

using engine::Mesh;

// The fixture gives a small shared mesh two blend shapes. Wobble adds 1 in y at weight 100; Squash
// works in x with two frames, adding 1 at weight 50 and 3 at weight 100. A shape moves all
// vertices by the same vector, so looking at one vertex is enough, and the separate axes let a
// test tell the two shapes' shares apart.
class SkinnedMeshRendererTest : public ::testing::Test {
protected:
    SkinnedMeshRendererTest() {
        const size_t n = mesh->vertexCount();
        mesh->AddBlendShapeFrame("Wobble", 100.0f, std::vector<glm::vec3>(n, {0, 1, 0}));
        mesh->AddBlendShapeFrame("Squash", 50.0f, std::vector<glm::vec3>(n, {1, 0, 0}));
        mesh->AddBlendShapeFrame("Squash", 100.0f, std::vector<glm::vec3>(n, {3, 0, 0}));
        renderer->SetSharedMesh(mesh);
    }

    // Subtracts the shared position from the baked one, which leaves what the weights added. It
    // asks for the baked mesh anew on each call, so it sees weights set just before.
    glm::vec3 Offset() {
        const Mesh* baked = renderer->bakedMesh();
        return baked->vertices()[0] - mesh->vertices()[0];
    }

    // Members are built in this order: the renderer's initialiser needs the world, and the
    // constructor body needs both mesh and renderer.
    engine::World world;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(engine::MakeGrid({1, 1}, 2, 2));
    engine::SkinnedMeshRenderer* renderer =
        world.CreateObject("Slime")->AddComponent<engine::SkinnedMeshRenderer>();
};

TEST_F(SkinnedMeshRendererTest, WithoutWeightsTheSharedMeshIsDrawn) {
    EXPECT_EQ(renderer->bakedMesh(), mesh.get());
}

TEST_F(SkinnedMeshRendererTest, WeightsBlendBetweenFrames) {
    // Below the first frame the blend starts from no offset: 25 of 50 gives 0.5. Between frames it
    // goes from one to the next: 75 is halfway from 50 to 100, so 1 + 0.5 * (3 - 1) = 2.
    const std::pair<float, float> squash[] = {{25.0f, 0.5f}, {50.0f, 1.0f}, {75.0f, 2.0f}};
    // Wobble stays at 40 of 100, so y must read 0.4 whatever Squash does: the shapes add up.
    renderer->SetBlendShapeWeight(0, 40.0f);
    for (const auto& [weight, x] : squash) {
        renderer->SetBlendShapeWeight(1, weight);
        const glm::vec3 offset = Offset();
        EXPECT_NEAR(offset.x, x, 1e-5f) << "weight " << weight;
        EXPECT_NEAR(offset.y, 0.4f, 1e-5f);
    }
}

TEST_F(SkinnedMeshRendererTest, TheBakedMeshFollowsWeightAndMeshChanges) {
    renderer->SetBlendShapeWeight(0, 100.0f);
    const uint64_t first = renderer->bakedMesh()->version();
    EXPECT_EQ(renderer->bakedMesh()->version(), first) << "nothing changed, nothing rebaked";
    renderer->SetBlendShapeWeight(0, 50.0f);
    const uint64_t second = renderer->bakedMesh()->version();
    EXPECT_GT(second, first);
    std::vector<glm::vec3> moved = mesh->vertices();
    moved[0].z += 1.0f;
    mesh->SetVertices(moved);
    EXPECT_GT(renderer->bakedMesh()->version(), second);
    // No shape moves z, so the baked z must equal the moved one.
    EXPECT_NEAR(renderer->bakedMesh()->vertices()[0].z, moved[0].z, 1e-6f);
}

// The baked copy keeps the shared mesh's other arrays from frame to frame and takes them again
// only when they change: new positions alone leave them, new UVs or colours come through.
TEST_F(SkinnedMeshRendererTest, TheBakedMeshTakesTheOtherArraysWhenTheyChange) {
    // Without a weight the renderer hands out the shared mesh itself, and the comparisons below
    // would prove nothing.
    renderer->SetBlendShapeWeight(0, 100.0f);
    ASSERT_EQ(renderer->bakedMesh()->uv(), mesh->uv());
    std::vector<glm::vec2> uv(mesh->vertexCount(), {0.25f, 0.75f});
    mesh->SetUV(uv);
    EXPECT_EQ(renderer->bakedMesh()->uv(), uv);
    std::vector<glm::vec3> moved = mesh->vertices();
    moved[4].y = 2.0f;
    mesh->SetVertices(moved);
    EXPECT_NEAR(renderer->bakedMesh()->vertices()[4].y, 3.0f, 1e-6f) << "moved, and shape added";
    EXPECT_EQ(renderer->bakedMesh()->uv(), uv);
    const std::vector<glm::vec4> colors(mesh->vertexCount(), {1, 0, 0, 1});
    mesh->SetColors(colors);
    EXPECT_EQ(renderer->bakedMesh()->colors(), colors);
    EXPECT_EQ(renderer->bakedMesh()->triangles(), mesh->triangles());
}

// Under a cloth the baked mesh brings normals made from its own positions, so the renderer needs
// no normal pass of its own; they are those a copy works out afresh.
TEST_F(SkinnedMeshRendererTest, UnderAClothTheBakedNormalsFollowTheBakedPositions) {
    // No weight is set here, so it is the cloth that makes the baked mesh a separate one.
    auto* cloth = renderer->gameObject().AddComponent<engine::Cloth>();
    ASSERT_TRUE(cloth->SetCoefficients(
        std::vector<engine::ClothSkinningCoefficient>(mesh->vertexCount(), {0.5f})));
    std::vector<glm::vec3> moved = mesh->vertices();
    moved[4].y = 0.3f;
    mesh->SetVertices(moved);
    cloth->Step(1.0f / 60.0f);
    const Mesh* baked = renderer->bakedMesh();
    ASSERT_NE(baked, mesh.get());
    EXPECT_TRUE(baked->normalsFollowVertices());
    Mesh fresh;
    fresh.SetVertices(baked->vertices());
    fresh.SetTriangles(baked->triangles());
    fresh.RecalculateNormals();
    EXPECT_EQ(baked->normals(), fresh.normals());
    EXPECT_FALSE(mesh->normalsFollowVertices()) << "the shared mesh's positions moved since";
}

TEST_F(SkinnedMeshRendererTest, ShapesPastTheMeshAndNanWeightsAreRefused) {
    engine::LogCapture log;
    // The mesh has shapes 0 and 1, so 2 is the first index past the end. The two refused writes
    // and the read of shape 7 log one warning each, three in all.
    renderer->SetBlendShapeWeight(2, 10.0f);
    renderer->SetBlendShapeWeight(0, std::nanf(""));
    EXPECT_EQ(renderer->GetBlendShapeWeight(7), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_EQ(renderer->GetBlendShapeWeight(0), 0.0f);
}

}  // namespace
