// The vertex-grid slimes under the primary pointer, and the vertex markers.
#include "slime/slime_mesh.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "platform/headless/headless_runner.h"
#include "slime/mesh_deform.h"
#include "tests/support/headless_world.h"

namespace {

// Presses the mouse on slimes built from this four-vertex row and compares the displaced vertices
// with their rest places. The fixture sets up a camera, MakeSlime adds slimes in front of it, and
// PressAt turns a world point into a held mouse button. Frames then run so that the pull, or the
// drift back after release, can be read through GetDisplacedVertices. The last test checks
// MeshDeform's markers on the same row, with no pointer involved.
const std::vector<glm::vec3> kRow = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {-1.5f, 0, 0}};

class SlimeMeshTest : public test_support::HeadlessTest {
protected:
    SlimeMeshTest() {
        engine::Object* cam = world.CreateObject("Camera");
        cam->SetTag(engine::Camera::kMainCameraTag);
        cam->AddComponent<engine::Camera>();
        // Ten units back on z puts the row at z = 0 in front of the camera, so a vertex moving to
        // positive z moves away from it.
        cam->transform().SetPosition({0, 0, -10});
    }
    // A row of vertices facing the camera, with a thin box to press on.
    slime::SlimeMesh* MakeSlime(const char* name, glm::vec3 position, bool collider = true) {
        engine::Object* o = world.CreateObject(name);
        o->transform().SetPosition(position);
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(kRow);
        o->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        if (collider) o->AddComponent<engine::BoxCollider>()->SetSize({10, 10, 0.2f});
        return o->AddComponent<slime::SlimeMesh>();
    }
    // The button stays down until a test sends MouseButtonUp, so the frames run after this call
    // all count as a hold.
    void PressAt(glm::vec3 worldPoint) {
        const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(worldPoint);
        world.input().MouseButtonDown(glm::vec2(screen));
    }
};

TEST_F(SlimeMeshTest, PointerPullsVerticesWithinReachAndNotThoseExactlyAtIt) {
    slime::SlimeMesh* slime = MakeSlime("Slime", {0, 0, 0});
    runner.RunFrame();
    PressAt({0, 0, 0});
    runner.RunFrames(3);
    const auto v = slime->GetDisplacedVertices();
    EXPECT_GT(v[1].z, 0.0f) << "one unit away: lifted";
    EXPECT_LT(v[1].x, 1.0f) << "and drawn toward the pointer";
    EXPECT_EQ(v[2], kRow[2]) << "exactly the cursor radius away: untouched";
    EXPECT_FALSE(slime->regenerate);
    // The mesh shows it.
    EXPECT_EQ(slime->deformingMesh->vertices()[1], v[1]);
}

TEST_F(SlimeMeshTest, PressingOneSlimeDeformsEverySlimeAroundThatPoint) {
    slime::SlimeMesh* front = MakeSlime("Front", {0, 0, 0});
    // Behind the first and without a collider of its own: no ray ever hits it.
    slime::SlimeMesh* behind = MakeSlime("Behind", {0.5f, 0, 1}, false);
    // Behind's first vertex is at (0.5, 0, 1), about 1.12 from the pressed point and so within the
    // reach of 2.
    runner.RunFrame();
    PressAt({0, 0, 0});
    runner.RunFrames(2);
    EXPECT_GT(front->GetDisplacedVertices()[0].z, 0.0f);
    EXPECT_GT(behind->GetDisplacedVertices()[0].z, 0.0f);
}

TEST_F(SlimeMeshTest, ReleasedVerticesDriftBackAtTheirSpeedAndStopAtRest) {
    slime::SlimeMesh* slime = MakeSlime("Slime", {0, 0, 0});
    runner.RunFrame();
    PressAt({0, 0, 0});
    runner.RunFrames(10);
    const glm::vec3 pulled = slime->GetDisplacedVertices()[1];
    world.input().MouseButtonUp({0, 0});
    runner.RunFrame();
    // At 1/60 s a frame the step is 5 / 60, about 0.083. The vertex must still be farther than
    // that from rest, or it would stop early and the distance would come out shorter.
    const float moved = glm::distance(pulled, slime->GetDisplacedVertices()[1]);
    EXPECT_NEAR(moved, 5.0f / 60.0f, 1e-4f) << "one frame at five units a second";
    EXPECT_TRUE(slime->regenerate);
    runner.RunFrames(120);
    // Compared exactly: the drift has to land on the rest position, not just come near it.
    EXPECT_EQ(slime->GetDisplacedVertices()[1], kRow[1]);
}

TEST_F(SlimeMeshTest, MarkersSitOnEveryVertexAndHideWithoutDebug) {
    for (bool debug : {true, false}) {
        engine::Object* o = world.CreateObject(debug ? "Shown" : "Hidden");
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices(kRow);
        o->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        // Set after the component is added but before the first frame; the markers must follow
        // this value.
        o->AddComponent<slime::MeshDeform>()->debug = debug;
        runner.RunFrame();
        // The hidden case expects four markers too: debug switches their renderers, not their
        // creation.
        ASSERT_EQ(o->childCount(), kRow.size());
        for (size_t i = 0; i < kRow.size(); ++i) {
            engine::Object* marker = o->Find("VertexPoint" + std::to_string(i));
            ASSERT_NE(marker, nullptr);
            EXPECT_EQ(marker->transform().localPosition(), kRow[i]);
            EXPECT_FLOAT_EQ(marker->transform().localScale().x, 0.2f);
            EXPECT_EQ(marker->GetComponent<engine::MeshRenderer>()->enabled(), debug);
        }
    }
}

}  // namespace
