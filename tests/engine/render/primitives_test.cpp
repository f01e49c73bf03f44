// Every primitive is a valid mesh whose faces look the way its normals do, and whose collision
// shape is closed where the primitive is.
#include "engine/render/primitives.h"

#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <map>
#include <utility>

#include "engine/core/log.h"

namespace {

using engine::Mesh;

// Runs the same mesh checks over a table of primitive builders, then checks the disc grid's vertex
// counts and rim, and how bad parameters are refused. A case pairs a builder with whether its
// surface is closed. One parameterised test compares the winding of the faces with the stored
// normals; the other derives the collision shape and compares the pairing of its edges with that
// flag.
struct PrimitiveCase {
    const char* name;
    std::function<Mesh()> make;
    bool closed;
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, FacesAreWoundTheWayTheNormalsLook) {
    const Mesh mesh = GetParam().make();
    ASSERT_GT(mesh.vertexCount(), 0u);
    ASSERT_EQ(mesh.normals().size(), mesh.vertexCount());
    ASSERT_EQ(mesh.uv().size(), mesh.vertexCount());
    ASSERT_EQ(mesh.tangents().size(), mesh.vertexCount());
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& t = mesh.triangles();
    // Writing the bound as i + 2 < size avoids the unsigned wrap that size - 2 would have on an
    // empty list.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        // The cross product points to the side the winding faces, and its length is twice the
        // triangle's area, so zero means a collapsed triangle.
        const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << i / 3;
        // The sum of the corner normals stands for the whole face, since on a curved surface each
        // corner leans its own way.
        const glm::vec3 normals = n[t[i]] + n[t[i + 1]] + n[t[i + 2]];
        ASSERT_GT(glm::dot(face, normals), 0.0f) << "triangle " << i / 3 << " faces inward";
    }
    for (const glm::vec3& normal : n) ASSERT_NEAR(glm::length(normal), 1.0f, 1e-5f);
}

TEST_P(PrimitiveTest, CollisionShapeIsWeldedAndClosedWhereThePrimitiveIs) {
    const Mesh mesh = GetParam().make();
    const engine::CollisionShape shape = engine::CollisionShapeOf(mesh);
    ASSERT_FALSE(shape.indices.empty());
    for (uint32_t i : shape.indices) ASSERT_LT(i, shape.positions.size());
    // In a closed surface every edge is shared by exactly two triangles, once each way round.
    std::map<std::pair<uint32_t, uint32_t>, int> uses;
    for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
        for (int k = 0; k < 3; ++k) {
            // Edges are counted with their direction, and % 3 leads the last corner back to the
            // first: triangle 5, 6, 7 gives 5→6, 6→7 and 7→5.
            ++uses[{shape.indices[i + k], shape.indices[i + (k + 1) % 3]}];
        }
    }
    bool closed = true;
    for (const auto& [edge, count] : uses) {
        // Two triangles with matching winding cross a shared edge in opposite directions. A count
        // of 2 therefore means a flipped neighbour or a third triangle on that edge.
        ASSERT_EQ(count, 1) << "an edge used twice the same way round";
        // One edge without its reverse is a border and makes the surface open. Seam vertices left
        // unwelded would have the same effect, so closed primitives also prove the welding.
        closed = closed && uses.contains({edge.second, edge.first});
    }
    EXPECT_EQ(closed, GetParam().closed);
}

// The last argument turns each case's name into the test name, so names must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Builders, PrimitiveTest,
    ::testing::Values(
        PrimitiveCase{"Box",
                      [] {
                          return engine::MakeBox({1, 2, 3});
                      },
                      true},
        PrimitiveCase{"Sphere", [] { return engine::MakeSphere(); }, true},
        PrimitiveCase{"Octahedron", [] { return engine::MakeOctahedron(0.2f, 0.3f); }, true},
        PrimitiveCase{"Dome", [] { return engine::MakeDome(); }, false},
        PrimitiveCase{"Cylinder", [] { return engine::MakeCylinder(); }, true},
        PrimitiveCase{"Torus", [] { return engine::MakeTorus(); }, true},
        PrimitiveCase{"Annulus", [] { return engine::MakeAnnulus(); }, false},
        PrimitiveCase{"AnnulusArc", [] { return engine::MakeAnnulus(0.5f, 1, 8, 90); }, false},
        PrimitiveCase{"Grid",
                      [] {
                          return engine::MakeGrid({2, 1}, 4, 3);
                      },
                      false},
        PrimitiveCase{"DiscGrid", [] { return engine::MakeDiscGrid(1, 5); }, false}),
    [](const auto& info) { return info.param.name; });

TEST(DiscGridTest, DetailLevelsAndRimAreWhereTheyAreSaid) {
    // A disc with one centre and 6k vertices on ring k has 1 + 3r(r + 1) of them, which is 16207
    // for r = 73 and 2437 for r = 28.
    const std::pair<int, size_t> levels[] = {{engine::kDiscGridRingsHigh, 16207u},
                                             {engine::kDiscGridRingsLow, 2437u}};
    for (const auto& [rings, count] : levels) {
        const Mesh disc = engine::MakeDiscGrid(2.0f, rings);
        ASSERT_EQ(disc.vertexCount(), count);
        // The flags are made from the ring count alone, so they depend on MakeDiscGrid keeping the
        // same vertex order.
        const std::vector<bool> rim = engine::DiscGridRim(rings);
        ASSERT_EQ(rim.size(), count);
        size_t rimCount = 0;
        for (size_t i = 0; i < count; ++i) {
            const float r = glm::length(disc.vertices()[i]);
            // Checked both ways: a vertex is flagged exactly when it lies at the radius of 2, with
            // 1e-4 allowed for rounding.
            EXPECT_EQ(rim[i], r > 2.0f - 1e-4f) << "vertex " << i;
            rimCount += rim[i];
        }
        EXPECT_EQ(rimCount, 6u * rings);
        EXPECT_EQ(disc.normals()[0], glm::vec3(0, 0, -1));
    }
}

TEST(PrimitiveParametersTest, OutOfRangeParametersBuildNothingAndSaySo) {
    engine::LogCapture log;
    EXPECT_EQ(engine::MakeSphere(-1.0f).vertexCount(), 0u);
    EXPECT_EQ(engine::MakeGrid({1, 1}, 0, 4).vertexCount(), 0u);
    EXPECT_EQ(engine::MakeTorus(0.2f, 0.5f).vertexCount(), 0u);
    EXPECT_EQ(engine::MakeOctahedron(0.5f, 0.0f).vertexCount(), 0u);
    // One error for each of the four refused calls, which return an empty mesh rather than throw.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
}

}  // namespace
