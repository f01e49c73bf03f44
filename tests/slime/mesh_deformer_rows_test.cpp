// The deformer's whole-mesh loops on rows of vertices long enough to be taken four and sixteen
// at a time, and of lengths that leave some over: every vertex, wherever it falls in a group,
// is caught, freed and integrated as the rules say.
#include <gtest/gtest.h>

#include <vector>

#include "tests/slime/deformer_fixture.h"

namespace {

using slime_test::DeformerFixture;

constexpr float kSpacing = 0.25f;

struct RowCase {
    size_t vertices;
    // Where the second finger presses, along the row.
    float press;
};

// Lengths around the group sizes, and presses that start and end inside a group and at the row's
// last vertices.
const RowCase kCases[] = {{3, 0.5f},  {4, 0.5f},  {15, 2.0f},  {16, 3.6f},
                          {17, 4.0f}, {37, 5.5f}, {67, 12.0f}, {67, 16.5f}};

class DeformerRowsTest : public DeformerFixture, public ::testing::WithParamInterface<RowCase> {
protected:
    void SetUp() override {
        std::vector<glm::vec3> row;
        for (size_t k = 0; k < GetParam().vertices; ++k) {
            row.emplace_back(kSpacing * static_cast<float>(k), 0.0f, 0.0f);
        }
        MakeSlime(row);
    }

    static bool Within(size_t k, float x) {
        const float d = kSpacing * static_cast<float>(k) - x;
        return d * d < 2.0f;  // the deformer's default squared radius
    }
};

TEST_P(DeformerRowsTest, EachFingerCatchesTheFreeVerticesInReachAndLeavesTheOthersOnes) {
    const RowCase c = GetParam();
    Press(2, {0, 0, 0});
    Frame(2);
    Press(1, {c.press, 0, 0});
    Frame(2);
    for (size_t k = 0; k < c.vertices; ++k) {
        SCOPED_TRACE(k);
        const int owner = Within(k, 0.0f) ? 2 : Within(k, c.press) ? 1 : -1;
        EXPECT_EQ(deformer->fingerId[k], owner);
        EXPECT_EQ(deformer->isVertexUnderFinger[k] != 0, owner != -1);
    }

    // A lifted finger's vertices are freed one frame after the touch is gone (it is listed once
    // more as ended), the other finger's stay.
    Lift(1);
    Frame(3);
    for (size_t k = 0; k < c.vertices; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(deformer->fingerId[k], Within(k, 0.0f) ? 2 : -1);
    }
}

TEST_P(DeformerRowsTest, IntegrationSpringsEveryFreeVertexAlikeAndLeavesHeldAndPinnedOnesAlone) {
    const RowCase c = GetParam();
    deformer->springForce = 60;
    deformer->damping = 6;
    Frame();  // sets the frame time the step below integrates over
    const glm::vec3 offset(0.6f, -0.3f, 0.3f), velocity(1.0f, 2.0f, -1.0f);
    for (size_t k = 0; k < c.vertices; ++k) {
        deformer->displacedVertices[k] += offset;
        deformer->vertexVelocities[k] = velocity;
        // Every third vertex held, every fifth pinned, so that groups mix all three.
        deformer->isVertexUnderFinger[k] = k % 3 == 1;
        deformer->isVertexBorder[k] = k % 5 == 2;
    }
    const std::vector<glm::vec3> before = deformer->displacedVertices;

    deformer->LateUpdate();

    // Spring 60 and damping 6 at 1/60 s: the offset comes off the velocity, which keeps 0.9.
    const glm::vec3 wantVelocity = (velocity - offset) * 0.9f;
    for (size_t k = 0; k < c.vertices; ++k) {
        SCOPED_TRACE(k);
        if (k % 3 == 1 || k % 5 == 2) {
            EXPECT_EQ(deformer->displacedVertices[k], before[k]);
            EXPECT_EQ(deformer->vertexVelocities[k], velocity);
            continue;
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(deformer->vertexVelocities[k][axis], wantVelocity[axis], 1e-5f);
            EXPECT_NEAR(deformer->displacedVertices[k][axis],
                        before[k][axis] + wantVelocity[axis] / 60, 1e-5f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DeformerRowsTest, ::testing::ValuesIn(kCases));

}  // namespace
