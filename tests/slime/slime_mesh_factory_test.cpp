// The slime meshes as the game uses them: pinned rims are the deformer's border, normals face the
// camera, and every vertex has its rings.
#include "slime/slime_mesh_factory.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"
#include "engine/scene/data_folder.h"

namespace {

TEST(SlimeMeshFactory, EveryShippedMeshIsReadyForTheDeformerAndTheCloth) {
    for (const slime::SlimeMeshRecipe& recipe :
         slime::LoadSlimeMeshRecipes(engine::DataFile("slime_meshes.json").string())) {
        SCOPED_TRACE(recipe.name);
        const slime::MeshSettings m = slime::MakeMeshSettings(recipe);
        const size_t n = m.mesh->vertexCount();
        ASSERT_GT(n, 1000u);
        EXPECT_EQ(m.cloth_maxDistance.size(), n);
        EXPECT_EQ(m.cloth_collisionSphereDistance.size(), n);
        ASSERT_EQ(m.isVertexBorder.size(), n);
        EXPECT_EQ(m.vertexNeighbors.size(), n);
        EXPECT_EQ(m.vertexNeighbors_2.size(), n);
        EXPECT_EQ(m.vertexNeighbors_3.size(), n);
        size_t pinned = 0;
        for (size_t i = 0; i < n; ++i) {
            EXPECT_EQ(m.isVertexBorder[i] != 0, m.cloth_maxDistance[i] == 0);
            pinned += m.isVertexBorder[i];
            // Lit from above: every free vertex faces up out of the slime.
            if (!m.isVertexBorder[i]) {
                ASSERT_GT(m.mesh->normals()[i].z, 0.1f) << "vertex " << i;
            }
        }
        EXPECT_GT(pinned, 0u);
        EXPECT_LT(pinned, n / 4);
    }
}

TEST(SlimeMeshFactory, PianoKeysCarryTheirNumberPlusOneAsClothDistance) {
    slime::SlimeMeshRecipe piano;
    piano.shape = slime::SlimeShape::Piano;
    piano.keys = 3;
    piano.columnsPerKey = 2;
    piano.rows = 4;
    const slime::MeshSettings m = slime::MakeMeshSettings(piano);
    // Columns: gap, key 0, key 0, gap, key 1, key 1, gap, key 2, key 2, gap; inner rows only.
    const std::vector<float> row = {0, 1, 1, 0, 2, 2, 0, 3, 3, 0};
    for (size_t i = 0; i < row.size(); ++i) {
        EXPECT_EQ(m.cloth_maxDistance[i], 0) << "bottom row";
        EXPECT_EQ(m.cloth_maxDistance[row.size() + i], row[i]);
    }
}

}  // namespace
