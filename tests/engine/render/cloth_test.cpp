// The slime cloth against a mesh that another component reshapes every frame, as the deformer
// does: pinned vertices, the maximum distance, the back-stop, the rest shape the edges keep,
// sleeping and waking, moving the object and mesh swaps, and the smoothing of torn offsets.
#include "engine/render/cloth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/mesh.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Cloth;
using engine::ClothSkinningCoefficient;
using engine::Mesh;

constexpr int kRings = 6;
constexpr float kFreeDistance = 0.08f;

// Writes a travelling bump into the mesh every frame, before the cloth follows it.
class Wobbler : public engine::Component {
public:
    std::shared_ptr<Mesh> mesh;
    std::vector<glm::vec3> rest;
    void LateUpdate() override {
        const float t = static_cast<float>(world().time().time);
        std::vector<glm::vec3> moved = rest;
        for (glm::vec3& v : moved) v.z += 0.3f * std::sin(4.0f * t + 3.0f * v.x);
        mesh->SetVertices(moved);
    }
};

class ClothTest : public test_support::HeadlessTest {
protected:
    ClothTest() {
        object->transform().SetPosition({0.5f, 1.0f, 2.0f});
        object->transform().SetEulerAngles({-60.0f, 20.0f, 0.0f});
        object->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
        mesh->MarkDynamic();
        renderer->SetSharedMesh(mesh);
        wobbler->mesh = mesh;
        wobbler->rest = mesh->vertices();
        const std::vector<bool> rim = engine::DiscGridRim(kRings);
        for (bool pinned : rim) coefficients.push_back({pinned ? 0.0f : kFreeDistance, 0.0f});
        EXPECT_TRUE(cloth->SetCoefficients(coefficients));
    }

    // Distance in world units between the cloth's vertex and where the mesh puts it.
    float WorldDistance(size_t i) {
        const auto& t = object->transform();
        return glm::distance(t.TransformPoint(cloth->vertices()[i]),
                             t.TransformPoint(mesh->vertices()[i]));
    }

    engine::Object* object = world.CreateObject("Slime");
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(engine::MakeDiscGrid(1.0f, kRings));
    engine::SkinnedMeshRenderer* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    Wobbler* wobbler = object->AddComponent<Wobbler>();
    Cloth* cloth = object->AddComponent<Cloth>();
    std::vector<ClothSkinningCoefficient> coefficients;
};

TEST_F(ClothTest, PinnedVerticesStayOnTheMeshAndFreeOnesWithinTheirDistance) {
    float furthest = 0.0f;
    runner.SetAfterFrame([&](uint64_t) {
        for (size_t i = 0; i < coefficients.size(); ++i) {
            if (coefficients[i].maxDistance == 0.0f) {
                ASSERT_EQ(cloth->vertices()[i], mesh->vertices()[i]) << "vertex " << i;
            } else {
                const float d = WorldDistance(i);
                ASSERT_LE(d, kFreeDistance * 1.0001f) << "vertex " << i;
                furthest = std::max(furthest, d);
            }
        }
    });
    runner.RunFrames(90);
    // The free vertices really lag and sag, or the limits above would prove nothing.
    EXPECT_GT(furthest, kFreeDistance * 0.5f);
}

TEST_F(ClothTest, TheBackStopKeepsVerticesFromSinkingBehindTheSurface) {
    // Turned so the disc faces up: gravity pulls the free vertices behind the surface, where
    // only the back-stop holds them.
    object->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    wobbler->SetEnabled(false);
    cloth->stretchingStiffness = 0.0f;
    const auto behind = [&](size_t i) {
        const auto& t = object->transform();
        const glm::vec3 n = t.TransformDirection(mesh->normals()[i]);
        return -glm::dot(
            t.TransformPoint(cloth->vertices()[i]) - t.TransformPoint(mesh->vertices()[i]), n);
    };
    const size_t centre = 0;
    coefficients[centre].collisionSphereDistance = std::numeric_limits<float>::infinity();
    cloth->SetCoefficients(coefficients);
    runner.RunFrames(30);
    EXPECT_GT(behind(centre), kFreeDistance * 0.9f);

    coefficients[centre].collisionSphereDistance = 0.0f;
    cloth->SetCoefficients(coefficients);
    runner.RunFrames(30);
    EXPECT_LT(behind(centre), kFreeDistance * 0.05f);
}

TEST_F(ClothTest, TheBackStopHoldsEveryVertexOnTheSurfaceNotOnlyTheCentre) {
    // Facing up, gravity pulls every free vertex straight into its back-stop; none may roll off
    // it sideways and sink behind the surface at its side.
    object->transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    wobbler->SetEnabled(false);
    cloth->stretchingStiffness = 0.0f;
    runner.RunFrames(120);
    const auto& t = object->transform();
    float deepest = 0.0f;
    for (size_t i = 0; i < coefficients.size(); ++i) {
        if (coefficients[i].maxDistance == 0.0f) continue;
        const glm::vec3 n = t.TransformDirection(mesh->normals()[i]);
        deepest = std::max(deepest, -glm::dot(t.TransformPoint(cloth->vertices()[i]) -
                                                  t.TransformPoint(mesh->vertices()[i]),
                                              n));
    }
    EXPECT_LT(deepest, kFreeDistance * 0.05f);
}

// Where the mesh drags one vertex far from its neighbours, the cloth spreads the step.
class ClothEdgeTest : public ClothTest {
protected:
    ClothEdgeTest() {
        wobbler->SetEnabled(false);
        cloth->useGravity = false;
        cloth->meshSpring = 200.0f;
        cloth->damping = 0.99f;
        cloth->solverIterations = 4;
        for (ClothSkinningCoefficient& c : coefficients) {
            if (c.maxDistance > 0.0f) c = {1.0f, std::numeric_limits<float>::infinity()};
        }
        cloth->SetCoefficients(coefficients);
    }

    // The centre vertex of the disc and the ones sharing an edge with it.
    std::vector<uint32_t> CentreRing() const {
        std::vector<uint32_t> ring;
        const auto& t = mesh->triangles();
        for (size_t k = 0; k < t.size(); ++k) {
            if (t[k] != 0) continue;
            const size_t first = k - k % 3;
            for (size_t j = first; j < first + 3; ++j) {
                if (t[j] != 0) ring.push_back(t[j]);
            }
        }
        return ring;
    }
    // The largest difference between the moves of an edge's two ends, over its rest length.
    static float Steepest(const Mesh& rest, const std::vector<glm::vec3>& shape) {
        float steepest = 0.0f;
        const auto& t = rest.triangles();
        for (size_t k = 0; k < t.size(); ++k) {
            const uint32_t a = t[k], b = t[k - k % 3 + (k + 1) % 3];
            const glm::vec3 apart =
                (shape[b] - rest.vertices()[b]) - (shape[a] - rest.vertices()[a]);
            steepest = std::max(steepest, glm::length(apart) / glm::distance(rest.vertices()[a],
                                                                             rest.vertices()[b]));
        }
        return steepest;
    }
};

struct SlackCase {
    float slack;
    // Shares of the drag the dragged vertex and each vertex next to it follow, at least.
    float centre;
    float ring;
};

class ClothSlackTest : public ClothEdgeTest, public ::testing::WithParamInterface<SlackCase> {};

TEST_P(ClothSlackTest, ADraggedVertexPullsItsNeighboursAlongAndNoEdgeIsLeftSteeperThanItsSlack) {
    const SlackCase c = GetParam();
    cloth->edgeSlack = c.slack;
    const Mesh rest = *mesh;
    runner.RunFrames(5);
    std::vector<glm::vec3> dragged = rest.vertices();
    const glm::vec3 drag(0.0f, 0.0f, 0.4f);
    dragged[0] += drag;
    mesh->SetVertices(dragged);
    runner.RunFrames(60);

    const auto& v = cloth->vertices();
    const auto followed = [&](uint32_t i) {
        return glm::dot(v[i] - rest.vertices()[i], drag) / glm::dot(drag, drag);
    };
    EXPECT_GT(followed(0), c.centre);
    for (const uint32_t n : CentreRing()) {
        SCOPED_TRACE(n);
        EXPECT_GT(followed(n), c.ring);
    }
    // The mesh's step is six times the widest slack; the cloth's edges keep within theirs.
    EXPECT_GT(Steepest(rest, dragged), 2.0f);
    EXPECT_LT(Steepest(rest, v), c.slack + 0.01f);
}

// The looser the edges, the further the dragged vertex goes and the less it takes along.
INSTANTIATE_TEST_SUITE_P(Slack, ClothSlackTest,
                         ::testing::Values(SlackCase{0.1f, 0.08f, 0.05f},
                                           SlackCase{0.3f, 0.2f, 0.1f},
                                           SlackCase{1.0f, 0.4f, 0.05f}));

TEST_F(ClothEdgeTest, EdgesWithinTheirSlackLeaveTheMeshAsItIs) {
    // A smooth bump well within the slack of every edge: the cloth comes to rest on the mesh.
    cloth->edgeSlack = 0.5f;
    std::vector<glm::vec3> bumped = mesh->vertices();
    for (glm::vec3& p : bumped) p.z += 0.02f * (1.0f - glm::dot(p, p));
    mesh->SetVertices(bumped);
    runner.RunFrames(120);
    EXPECT_EQ(cloth->vertices(), mesh->vertices());
}

TEST_F(ClothEdgeTest, ASettledClothIsTheMeshAndFollowsItAgainOnceItMoves) {
    runner.RunFrames(10);
    EXPECT_EQ(cloth->vertices(), mesh->vertices());
    // The mesh moves again: the cloth lags behind it, within its distance.
    wobbler->SetEnabled(true);
    float furthest = 0.0f;
    runner.SetAfterFrame([&](uint64_t) {
        for (size_t i = 0; i < coefficients.size(); ++i)
            furthest = std::max(furthest, WorldDistance(i));
    });
    runner.RunFrames(30);
    EXPECT_GT(furthest, 0.01f);
    EXPECT_LE(furthest, 1.0001f);
}

TEST_F(ClothEdgeTest, MovingTheObjectSwingsTheClothBehindIt) {
    // Loose edges and a soft spring, so that only the particles' own momentum is at work.
    cloth->meshSpring = 20.0f;
    cloth->edgeSlack = 1.0f;
    runner.RunFrames(10);
    // Carried along in a few quick frames, the free vertices stay behind where the mesh puts
    // them, then swing after it.
    glm::vec3 where = object->transform().position();
    for (int frame = 0; frame < 3; ++frame) {
        where.x += 0.05f;
        object->transform().SetPosition(where);
        runner.RunFrame();
    }
    EXPECT_GT(WorldDistance(0), 0.1f);
    EXPECT_LE(WorldDistance(0), 1.0001f);
    runner.RunFrames(90);
    EXPECT_LT(WorldDistance(0), 0.01f);
}

// A finer disc whose mesh is written by the test, followed at once by a cloth that smooths.
class ClothSmoothingTest : public test_support::HeadlessTest {
protected:
    static constexpr int kFineRings = 20;
    static constexpr float kEdge = 1.0f / kFineRings;
    static constexpr float kLimit = 0.5f;

    ClothSmoothingTest() {
        mesh->MarkDynamic();
        renderer->SetSharedMesh(mesh);
        cloth->useGravity = false;
        cloth->meshSpring = 1e6f;
        cloth->damping = 1.0f;
        cloth->solverIterations = 0;
        cloth->smoothingCellSize = 4 * kEdge;
        for (bool pinned : engine::DiscGridRim(kFineRings))
            coefficients.push_back({pinned ? 0.0f : kLimit});
        EXPECT_TRUE(cloth->SetCoefficients(coefficients));
        runner.RunFrames(2);
    }

    // Triangles whose winding in the disc's plane is the reverse of their winding at rest.
    int TurnedOver(const std::vector<glm::vec3>& shape) const {
        int turned = 0;
        const auto& t = rest.triangles();
        const auto& p = rest.vertices();
        for (size_t k = 0; k + 2 < t.size(); k += 3) {
            const float before = glm::cross(p[t[k + 1]] - p[t[k]], p[t[k + 2]] - p[t[k]]).z;
            const float after =
                glm::cross(shape[t[k + 1]] - shape[t[k]], shape[t[k + 2]] - shape[t[k]]).z;
            turned += before * after < 0.0f;
        }
        return turned;
    }

    engine::Object* object = world.CreateObject("Slime");
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>(engine::MakeDiscGrid(1.0f, kFineRings));
    const Mesh rest = *mesh;
    engine::SkinnedMeshRenderer* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    Cloth* cloth = object->AddComponent<Cloth>();
    std::vector<ClothSkinningCoefficient> coefficients;
};

struct TearCase {
    const char* name;
    // A patch of this radius around (0.3, 0) moved in one piece, in edges, the rest left behind.
    float radiusEdges;
    glm::vec3 moveEdges;
};

class ClothTearTest : public ClothSmoothingTest, public ::testing::WithParamInterface<TearCase> {};

TEST_P(ClothTearTest, APatchTornFromItsNeighboursIsSmoothedWithoutFoldsAndWithinItsLimit) {
    const TearCase c = GetParam();
    std::vector<glm::vec3> torn = rest.vertices();
    for (glm::vec3& p : torn) {
        if (glm::distance(p, glm::vec3(0.3f, 0.0f, 0.0f)) < c.radiusEdges * kEdge)
            p += c.moveEdges * kEdge;
    }
    mesh->SetVertices(torn);
    ASSERT_GT(TurnedOver(torn), 0) << "the mesh itself must fold, or this proves nothing";
    for (int frame = 0; frame < 3; ++frame) {
        runner.RunFrame();
        SCOPED_TRACE(frame);
        EXPECT_EQ(TurnedOver(cloth->vertices()), 0);
        float furthest = 0.0f, pinnedOff = 0.0f;
        for (size_t i = 0; i < torn.size(); ++i) {
            const float d = glm::distance(cloth->vertices()[i], torn[i]);
            (coefficients[i].maxDistance == 0.0f ? pinnedOff : furthest) =
                std::max(coefficients[i].maxDistance == 0.0f ? pinnedOff : furthest, d);
        }
        EXPECT_LE(furthest, kLimit * 1.0001f);
        EXPECT_EQ(pinnedOff, 0.0f);
    }
    // Smoothed, not merely held back: spread over a few cells, a patch this small is thinned
    // out, but its middle goes part of the way.
    const glm::vec3 centre(0.3f, 0.0f, 0.0f);
    const auto nearest = std::min_element(torn.begin(), torn.end(), [&](glm::vec3 a, glm::vec3 b) {
        return glm::distance(a, centre) < glm::distance(b, centre);
    });
    const size_t middle = static_cast<size_t>(nearest - torn.begin());
    const glm::vec3 move = c.moveEdges * kEdge;
    EXPECT_GT(glm::dot(cloth->vertices()[middle] - rest.vertices()[middle], move),
              glm::dot(move, move) / 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Tears, ClothTearTest,
                         ::testing::Values(TearCase{"SlidSideways", 4.0f, {3.0f, 0.0f, 0.0f}},
                                           TearCase{"SlidFarAcross", 5.0f, {0.0f, 8.0f, 0.0f}},
                                           TearCase{"SlidAndLifted", 3.0f, {-2.0f, 1.5f, 2.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClothSmoothingTest, ACalmSurfaceIsFollowedExactlyRipplesAndAll) {
    // A ripple of a tenth of an edge and a gentle sideways sweep: nowhere near a fold.
    std::vector<glm::vec3> calm = rest.vertices();
    for (glm::vec3& p : calm) {
        p.z += 0.1f * kEdge * std::sin(40.0f * p.x);
        p.x += 0.2f * kEdge * p.y;
    }
    mesh->SetVertices(calm);
    runner.RunFrames(3);
    EXPECT_EQ(cloth->vertices(), calm);
}

TEST_F(ClothTest, VerticesHaveTheNewMeshCountRightAfterASwapAlsoWhileDisabled) {
    runner.RunFrames(3);
    struct Swap {
        bool enabled;
        float radius;
        int rings;
    };
    // The last swap is to a mesh built the same way as the one before it, so only its being
    // another mesh (and its positions) tells the two apart.
    for (const Swap swap : {Swap{true, 1.0f, 3}, Swap{false, 1.0f, 9}, Swap{false, 2.0f, 9}}) {
        cloth->SetEnabled(swap.enabled);
        auto swapped = std::make_shared<Mesh>(engine::MakeDiscGrid(swap.radius, swap.rings));
        renderer->SetSharedMesh(swapped);
        ASSERT_EQ(cloth->vertices().size(), swapped->vertexCount());
        EXPECT_EQ(cloth->coefficients().size(), swapped->vertexCount());
        if (!swap.enabled) {
            EXPECT_EQ(cloth->vertices(), swapped->vertices());
        }
        wobbler->mesh = swapped;
        wobbler->rest = swapped->vertices();
        runner.RunFrames(2);
        ASSERT_EQ(cloth->vertices().size(), swapped->vertexCount());
        if (!swap.enabled) {
            EXPECT_EQ(cloth->vertices(), swapped->vertices());
        }
    }
}

TEST_F(ClothTest, WhileDisabledTheVerticesAreTheMesh) {
    runner.RunFrames(20);
    cloth->SetEnabled(false);
    EXPECT_EQ(cloth->vertices(), mesh->vertices());
    runner.RunFrames(5);  // the wobbler keeps writing the mesh
    EXPECT_EQ(cloth->vertices(), mesh->vertices());
}

TEST_F(ClothTest, ANewMeshWithoutCoefficientsShowsAsItIs) {
    auto swapped = std::make_shared<Mesh>(engine::MakeDiscGrid(1.0f, 4));
    renderer->SetSharedMesh(swapped);
    wobbler->SetEnabled(false);
    runner.RunFrames(10);
    EXPECT_EQ(cloth->vertices(), swapped->vertices());
}

TEST_F(ClothTest, BadCoefficientsAreRefusedWithAMessage) {
    engine::LogCapture log;
    EXPECT_FALSE(cloth->SetCoefficients(std::vector<ClothSkinningCoefficient>(5)));
    std::vector<ClothSkinningCoefficient> withNan = coefficients;
    withNan[3].maxDistance = std::nanf("");
    EXPECT_FALSE(cloth->SetCoefficients(withNan));
    withNan[3].maxDistance = -1.0f;
    EXPECT_FALSE(cloth->SetCoefficients(withNan));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
    EXPECT_EQ(cloth->coefficients()[3].maxDistance, coefficients[3].maxDistance);
}

}  // namespace
