// Segments built one after another onto a wandering, banked path meet without gaps: each back
// edge lies on the front edge of the segment before it.
#include "games/road_core/road_segment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "games/road_core/road_path.h"

namespace road_core {
namespace {

constexpr const char* kTemplate = "Test/Segment";
// A cross-section of five corners (an arch, not symmetric), extruded along z: the back edge at
// z = 0 first, the same section at z = 0.2 after it, then two vertices off the edges.
const std::vector<glm::vec2> kSection{
    {-1.0f, -0.2f}, {-1.0f, 0.0f}, {0.1f, 0.15f}, {1.0f, 0.0f}, {1.0f, -0.3f}};

std::shared_ptr<engine::Mesh> SectionMesh() {
    std::vector<glm::vec3> vertices;
    for (const glm::vec2& p : kSection) vertices.emplace_back(p, 0.0f);
    for (const glm::vec2& p : kSection) vertices.emplace_back(p, kStepLength);
    vertices.emplace_back(0.0f, 0.4f, 0.1f);
    vertices.emplace_back(0.0f, -0.4f, 0.1f);
    std::vector<uint32_t> triangles;
    const uint32_t n = static_cast<uint32_t>(kSection.size());
    for (uint32_t i = 0; i + 1 < n; ++i) {
        triangles.insert(triangles.end(), {i, i + 1, n + i + 1, i, n + i + 1, n + i});
    }
    triangles.insert(triangles.end(), {0, 2 * n, 2 * n + 1});
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

class SegmentChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        mesh = SectionMesh();
        world.resources().RegisterTemplate(kTemplate, [m = mesh](engine::Object& root) {
            root.AddComponent<engine::MeshFilter>()->SetSharedMesh(m);
            root.AddComponent<engine::MeshCollider>()->SetMesh(*m);
        });
        parent = world.CreateObject("Parts");
        // The parent stands away from the origin, as the game's does; it has no turn or scale.
        parent->transform().SetLocalPosition(glm::vec3(-400.0f, 3.0f, 0.0f));
    }

    // The corner `i` of a segment's mesh, in the parent's frame.
    glm::vec3 Corner(const engine::Object& segment, size_t i) const {
        const engine::Mesh& m = *segment.GetComponent<engine::MeshFilter>()->sharedMesh();
        const engine::Transform& t = segment.transform();
        return t.localPosition() + t.localRotation() * m.vertices()[i];
    }

    engine::World world;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Object* parent = nullptr;
};

TEST_F(SegmentChainTest, TheBackEdgeIsFoundByItsZeroDepth) {
    const std::vector<VertexInfo> info = CalculateVertexInfo(mesh->vertices());
    ASSERT_EQ(info.size(), kSection.size());
    for (size_t i = 0; i < info.size(); ++i) {
        EXPECT_EQ(info[i].vertexIndex, static_cast<int>(i));
        EXPECT_EQ(info[i].delta, glm::vec3(kSection[i], 0.0f));
    }
}

TEST_F(SegmentChainTest, ABankedWanderingRoadHasNoGapsBetweenSegments) {
    const std::vector<VertexInfo> info = CalculateVertexInfo(mesh->vertices());
    engine::RandomStream random(11);
    const std::vector<glm::vec3> path =
        RoadPath(50, {0.08f, 0.077f, glm::vec3(0, 0.5f, 2.5f)}, [&](int) {
            return glm::vec3(random.Range(-0.02f, 0.02f), random.Range(-0.02f, 0.02f), 0.0f);
        });
    glm::vec3 end(0.0f, 0.0f, 0.0f);
    float roll = 0.0f;
    engine::Object* previous = nullptr;
    float largestRoll = 0.0f;
    for (int k = 0; k < 50; ++k) {
        const glm::vec3 step = path[static_cast<size_t>(k)];
        engine::Object* segment = BuildSegment(world, kTemplate, *parent, {end, step, roll},
                                               previous, info, ColliderMesh::Stitched);
        ASSERT_NE(segment, nullptr);
        if (previous) {
            for (size_t i = 0; i < kSection.size(); ++i) {
                const glm::vec3 back = Corner(*segment, i);
                const glm::vec3 front = Corner(*previous, kSection.size() + i);
                EXPECT_NEAR(glm::length(back - front), 0.0f, 1e-5f)
                    << "segment " << k << ", corner " << i;
            }
            // The vertices off the edges keep the template's shape.
            EXPECT_EQ(segment->GetComponent<engine::MeshFilter>()->sharedMesh()->vertices()[10],
                      mesh->vertices()[10]);
        }
        roll = NextRoll(roll, k, 50, random);
        largestRoll = std::max(largestRoll, std::abs(roll));
        end = NextEndPosition(EndPositionRule::AddStep, end, step,
                              segment->transform().localPosition());
        previous = segment;
    }
    EXPECT_GT(largestRoll, 3.0f) << "the fixture must bank the road to show anything";
    // Every segment has its own stitched mesh; the template's is untouched.
    EXPECT_EQ(mesh->vertices()[0], glm::vec3(kSection[0], 0.0f));
}

TEST_F(SegmentChainTest, TheColliderTakesTheStitchedMeshOnlyWhenAsked) {
    const std::vector<VertexInfo> info = CalculateVertexInfo(mesh->vertices());
    // Banked 15 degrees, the previous section's lowest corner (-1, -0.2) sinks to
    // -sin 15 - 0.2 cos 15 = -0.452, below the template's lowest point (-0.4).
    engine::Object* banked =
        BuildSegment(world, kTemplate, *parent, {glm::vec3(0.0f), glm::vec3(0, 0, 0.2f), 15.0f},
                     nullptr, info, ColliderMesh::Stitched);
    ASSERT_NE(banked, nullptr);
    const float lowest = -std::sin(glm::radians(15.0f)) - 0.2f * std::cos(glm::radians(15.0f));
    for (ColliderMesh choice : {ColliderMesh::Stitched, ColliderMesh::Template}) {
        engine::Object* next = BuildSegment(
            world, kTemplate, *parent,
            {glm::vec3(0.0f, 0.0f, 0.2f), glm::vec3(0.0f, 0.0f, 0.2f), 0.0f}, banked, info, choice);
        ASSERT_NE(next, nullptr);
        const float bottom = next->GetComponent<engine::MeshCollider>()->bounds().min().y -
                             parent->transform().position().y;
        EXPECT_NEAR(bottom, choice == ColliderMesh::Stitched ? lowest : -0.4f, 1e-4f);
        // The render mesh is stitched either way.
        EXPECT_NEAR(next->GetComponent<engine::MeshFilter>()->sharedMesh()->bounds().min().y,
                    lowest, 1e-4f);
    }
}

TEST(EndPosition, AddsTheStepOrTakesWhereTheSegmentEndedUp) {
    const glm::vec3 end(1, 2, 3), step(0, 0, 0.2f), placed(1.01f, 2, 3.2f);
    EXPECT_EQ(NextEndPosition(EndPositionRule::AddStep, end, step, placed), end + step);
    EXPECT_EQ(NextEndPosition(EndPositionRule::SegmentPosition, end, step, placed), placed);
}

}  // namespace
}  // namespace road_core
