// The integration step on three vertices: which vertices spring, on which axes, and what the two
// liquid modes add.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/slime/deformer_fixture.h"

namespace {

using slime_test::DeformerFixture;

struct IntegrationRow {
    const char* what;
    bool isWater;
    bool isWater2;
    glm::vec3 displaced0;
    glm::vec3 velocities[3];
    bool held1;  // vertex 1 held by a finger this frame
    glm::vec3 wantVelocity0;
    glm::vec3 wantVelocity1;
};

// Spring 60, damping 6 at 1/60 s: the spring takes the whole offset off the velocity in one
// step and the damping keeps 0.9 of it. The water factors give 1 and 0.1 per step.
const IntegrationRow kRows[] = {
    {"spring on every axis", false, false, {0.6f, 0, 0.3f}, {}, false, {-0.54f, 0, -0.27f}, {}},
    {"first liquid mode: neighbours pull, only the height springs",
     true,
     false,
     {0.6f, 0, 0.3f},
     {},
     false,
     // pull (1 - 0.6, 0, -0.3) + (-0.6, 1, -0.3), height spring -0.3, then damping
     {-0.18f, 0.9f, -0.81f},
     {-1.26f, 0.9f, 0.27f}},
    {"second liquid mode: neighbours' velocities, in place and in index order",
     false,
     true,
     {0, 0, 0},
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
     false,
     // v1 already sees v0's new velocity (1, 0.1, 0.1)
     {0.9f, 0.09f, 0.09f},
     {0.09f, 0.909f, 0.099f}},
    {"a held vertex neither moves nor lends its velocity",
     false,
     true,
     {0, 0, 0},
     {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
     true,
     {0.9f, 0, 0.09f},
     {0, 1, 0}},
};

class DeformerIntegrationTest : public DeformerFixture {
protected:
    void SetUp() override {
        MakeSlime({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 2, 1});
        deformer->vertexNeighbors.resize(3);
        deformer->vertexNeighbors[0].neighborsIndexes = {1, 2};
        deformer->vertexNeighbors[1].neighborsIndexes = {0, 2};
        deformer->vertexNeighbors[2].neighborsIndexes = {0, 1};
        deformer->springForce = 60;
        deformer->damping = 6;
        deformer->waterFactor = 60;
        deformer->waterFactor2 = 6;
        Frame();  // sets the frame time the step below integrates over
    }
};

TEST_F(DeformerIntegrationTest, BranchesOnThreeVertices) {
    for (const IntegrationRow& row : kRows) {
        SCOPED_TRACE(row.what);
        // The deformer writes the mesh; put the rest shape back before taking it as rest again.
        mesh->SetVertices(std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        deformer->Init();
        deformer->isWater = row.isWater;
        deformer->isWater2 = row.isWater2;
        deformer->displacedVertices[0] = row.displaced0;
        for (size_t i = 0; i < 3; ++i) deformer->vertexVelocities[i] = row.velocities[i];
        deformer->isVertexUnderFinger[1] = row.held1;
        const glm::vec3 held1Position = deformer->displacedVertices[1];

        deformer->LateUpdate();

        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(deformer->vertexVelocities[0][axis], row.wantVelocity0[axis], 1e-5f);
            EXPECT_NEAR(deformer->vertexVelocities[1][axis], row.wantVelocity1[axis], 1e-5f);
            EXPECT_NEAR(deformer->displacedVertices[0][axis],
                        row.displaced0[axis] + row.wantVelocity0[axis] / 60, 1e-5f);
        }
        if (row.held1) {
            EXPECT_EQ(deformer->displacedVertices[1], held1Position);
        }
        // The mesh shows what was integrated.
        EXPECT_EQ(mesh->vertices()[0], deformer->displacedVertices[0]);
    }
}

TEST_F(DeformerIntegrationTest, PinnedVertexIsNeverIntegrated) {
    deformer->isVertexBorder = {0, 0, 1};
    deformer->displacedVertices[2] = {0, 1.5f, 0};
    deformer->vertexVelocities[2] = {3, 3, 3};
    deformer->LateUpdate();
    EXPECT_EQ(deformer->displacedVertices[2], glm::vec3(0, 1.5f, 0));
    EXPECT_EQ(deformer->vertexVelocities[2], glm::vec3(3, 3, 3));
}

TEST_F(DeformerFixture, SlowFramesNeverExplodeTheMesh) {
    MakeSlime({{0, 0, 0}, {1, 0, 0}});
    // The stiffest and most damped a kind may be, at the longest frame the engine allows
    // (1/3 s): one explicit step would multiply the velocity by 1 - 30/3 = -9 every frame.
    deformer->springForce = 1000;
    deformer->damping = 30;
    deformer->displacedVertices[0] = {0, 0, 1};
    platform::HeadlessRunner slow(world, 1.0 / 3.0);
    float largest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        slow.RunFrame();
        const float offset = glm::length(deformer->displacedVertices[0]);
        ASSERT_TRUE(std::isfinite(offset));
        largest = std::max(largest, offset);
    }
    EXPECT_LE(largest, 1.0f);
    EXPECT_LT(glm::length(deformer->displacedVertices[0]), 1e-3f);
}

TEST_F(DeformerFixture, ReleasedSlimeSpringsBackWithDampedWobble) {
    MakeSlime({{0, 0, 0}, {1, 0, 0}});
    deformer->displacedVertices[0] = {0, 0, 1};
    // Default stiffness: it overshoots rest at least once, then settles.
    bool overshot = false;
    for (int frame = 0; frame < 180; ++frame) {
        Frame();
        overshot = overshot || deformer->displacedVertices[0].z < -0.05f;
    }
    EXPECT_TRUE(overshot);
    EXPECT_LT(std::abs(deformer->displacedVertices[0].z), 0.01f);
}

}  // namespace
