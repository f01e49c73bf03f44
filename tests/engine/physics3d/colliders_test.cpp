// Collider shapes under scaled parents, their world bounds, and refusal of bad input.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics3d/capsule_collider.h"
#include "engine/physics3d/mesh_collider.h"
#include "tests/engine/physics3d/physics3d_fixture.h"

namespace {

using namespace physics3d_test;
using engine::Bounds;
using engine::BoxCollider;

// Each case puts one collider on a fresh child at the parent's origin and compares its world box
// with numbers worked out by hand. A local point is scaled, then turned, then moved: (1, 0, 0)
// becomes (2, 0, 0), then (0, 0, -2), then (10, 0, -2).
TEST(Colliders3D, BoundsFollowTheTransformWithItsParentsScale) {
    PhysicsScene scene;
    // A parent turned +90 about up (local +z becomes +x) and stretched (2, 1, 3).
    Object* parent = scene.world.CreateObject("Parent");
    parent->transform().SetPosition(vec3(10, 0, 0));
    parent->transform().SetEulerAngles(vec3(0, 90, 0));
    parent->transform().SetLocalScale(vec3(2, 1, 3));
    struct Case {
        const char* name;
        std::function<void(Object&)> add;
        vec3 center;
        vec3 extents;
    };
    const Case cases[] = {
        {"box",
         [](Object& o) {
             // The centre (0, 0, 1) stretches to (0, 0, 3) and turns to +x, so it ends at 10 + 3 =
             // 13. The half sides (0.5, 1, 0.5) stretch to (1, 1, 1.5), and the quarter turn swaps
             // x and z.
             auto* box = o.AddComponent<BoxCollider>();
             box->SetSize(vec3(1, 2, 1));
             box->SetCenter(vec3(0, 0, 1));
         },
         vec3(13, 0, 0), vec3(1.5f, 1, 1)},
        {"sphere grows with the largest axis",
         [](Object& o) { o.AddComponent<engine::SphereCollider>()->SetRadius(0.5f); },
         vec3(10, 0, 0), vec3(1.5f)},
        {"capsule along local z",
         [](Object& o) {
             auto* capsule = o.AddComponent<engine::CapsuleCollider>();
             capsule->SetDirection(engine::CapsuleAxis::Z);
             capsule->SetRadius(0.25f);
             // The height counts the round ends: the expected half length is 2 * 3 / 2 = 3, with
             // nothing added for the radius.
             capsule->SetHeight(2.0f);
         },
         // Length 2 * 3 along world x, radius 0.25 * 2 across.
         vec3(10, 0, 0), vec3(3, 0.5f, 0.5f)},
        {"mesh",
         [](Object& o) {
             // In the world the corners are (10, 0, 0), (10, 0, -2) and (16, 1, 0), so the box
             // runs 10..16, 0..1 and -2..0. The mesh is not centred on its object, hence the
             // shifted centre.
             const vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 2}};
             const uint32_t triangle[] = {0, 1, 2};
             o.AddComponent<engine::MeshCollider>()->SetMesh(points, triangle);
         },
         vec3(13, 0.5f, -1), vec3(3, 0.5f, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object* child = parent->CreateChild(c.name);
        c.add(*child);
        // No frame runs between adding the collider and this call, so the bounds have to come from
        // the current transforms and not from the last physics step.
        const Bounds b = child->GetComponent<engine::Collider>()->bounds();
        EXPECT_TRUE(Near(b.center, c.center, 1e-4f));
        EXPECT_TRUE(Near(b.extents, c.extents, 1e-4f));
        scene.world.DestroyImmediate(child);
    }
}

TEST(Colliders3D, ChildShapesBakeTheirParentsScaleAndRebuildWhenItChanges) {
    PhysicsScene scene;
    Object* parent = scene.world.CreateObject("Parent");
    parent->transform().SetLocalScale(vec3(1, 3, 1));
    Object* post = parent->CreateChild("Post");
    post->AddComponent<BoxCollider>();  // a unit cube, three units tall in the world
    // Height of the post's top under a downward ray, or -100 on a miss, so a lost collider fails
    // the checks below instead of reading an empty result.
    auto top = [&] {
        auto hit = scene.physics.Raycast(vec3(0.2f, 10, 0.1f), vec3(0, -1, 0), 20.0f);
        return hit ? hit->point.y : -100.0f;
    };
    EXPECT_NEAR(top(), 1.5f, 1e-4f);
    // The ball shows that the simulation, and not just the ray, uses the stretched shape: it rests
    // at the top plus its radius, 1.5 + 0.25 = 1.75.
    Object* ball = scene.Ball("Ball", vec3(0, 4, 0), 0.25f);
    scene.RunSeconds(2.0f);
    EXPECT_NEAR(ball->transform().position().y, 1.75f, 0.02f);

    // The ray follows with no frame in between, so the query itself has to notice the new scale.
    // The top is now at 5 / 2 = 2.5.
    parent->transform().SetLocalScale(vec3(1, 5, 1));
    EXPECT_NEAR(top(), 2.5f, 1e-4f);
    // Lift the ball clear first: at 1.75 it would be inside the post, which now reaches 2.5.
    ball->transform().SetPosition(vec3(0, 4, 0));
    scene.RunSeconds(2.0f);
    EXPECT_NEAR(ball->transform().position().y, 2.75f, 0.05f);
}

TEST(Colliders3D, ZeroScaleTakesAColliderOutUntilItGrows) {
    PhysicsScene scene;
    Object* wall = scene.Box("Wall", vec3(0, 0, 5), vec3(1));
    // A zero scale leaves the box without volume. It must drop out of queries without being lost,
    // because the same collider is used again below.
    wall->transform().SetLocalScale(vec3(0));
    EXPECT_FALSE(scene.physics.Raycast(vec3(0), vec3(0, 0, 1)));
    wall->transform().SetLocalScale(vec3(2));
    auto hit = scene.physics.Raycast(vec3(0), vec3(0, 0, 1));
    ASSERT_TRUE(hit);
    // The unit box is now 2 deep around z = 5, so its near face is at 5 - 1 = 4.
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
}

TEST(Colliders3D, BadInputIsRefusedWithAMessageAndChangesNothing) {
    const float nan = std::nanf("");
    const float inf = INFINITY;
    struct Case {
        const char* name;
        // The scene is passed along for the one case that has to run a frame itself; the others
        // act on the crate alone.
        std::function<void(PhysicsScene&, Object&)> act;
        const char* message;
    };
    const Case cases[] = {
        {"zero box side",
         [](PhysicsScene&, Object& o) { o.GetComponent<BoxCollider>()->SetSize(vec3(0, 1, 1)); },
         "BoxCollider on \"Crate\": size (0, 1, 1) refused: every side must be finite and above "
         "zero"},
        {"box centre not finite",
         [nan](PhysicsScene&, Object& o) {
             o.GetComponent<BoxCollider>()->SetCenter(vec3(nan, 0, 0));
         },
         "BoxCollider on \"Crate\": centre (nan, 0, 0) refused: it must be finite"},
        {"negative radius",
         [](PhysicsScene&, Object& o) {
             // The sphere stays on the crate with the radius it had before the call, and the
             // landing check below still expects the box to decide the resting height.
             o.AddComponent<engine::SphereCollider>()->SetRadius(-1.0f);
         },
         "SphereCollider on \"Crate\": radius -1 refused: it must be finite and above zero"},
        {"mesh index past the vertices",
         [](PhysicsScene&, Object& o) {
             const vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
             // Three vertices allow indices 0 to 2. The message gives both the bad index, 3, and
             // its place in the list, 2.
             const uint32_t triangle[] = {0, 1, 3};
             EXPECT_FALSE(o.AddComponent<engine::MeshCollider>()->SetMesh(points, triangle));
         },
         "MeshCollider on \"Crate\": mesh refused: index 3 at 2 points past the 3 vertices"},
        {"mesh index count",
         [](PhysicsScene&, Object& o) {
             const vec3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
             const uint32_t indices[] = {0, 1, 2, 0};
             EXPECT_FALSE(o.AddComponent<engine::MeshCollider>()->SetMesh(points, indices));
         },
         "MeshCollider on \"Crate\": mesh refused: 4 indices do not make whole triangles (three "
         "a triangle)"},
        {"mesh vertex not finite",
         [inf](PhysicsScene&, Object& o) {
             const vec3 points[] = {{0, 0, 0}, {1, inf, 0}, {0, 1, 0}};
             const uint32_t triangle[] = {0, 1, 2};
             EXPECT_FALSE(o.AddComponent<engine::MeshCollider>()->SetMesh(points, triangle));
         },
         "MeshCollider on \"Crate\": mesh refused: vertex 1 is (1, inf, 0)"},
        {"zero mass",
         [](PhysicsScene&, Object& o) { o.GetComponent<engine::Rigidbody>()->SetMass(0.0f); },
         "Rigidbody on \"Crate\": mass 0 refused: it must be finite and above zero"},
        {"force not finite",
         [nan](PhysicsScene&, Object& o) {
             o.GetComponent<engine::Rigidbody>()->AddForce(vec3(0, nan, 0));
         },
         "Rigidbody on \"Crate\": force (0, nan, 0) refused: it must be finite"},
        {"explosion without reach",
         [](PhysicsScene&, Object& o) {
             o.GetComponent<engine::Rigidbody>()->AddExplosionForce(5, vec3(0), 0);
         },
         "Rigidbody on \"Crate\": explosion of 5 at (0, 0, 0) over 0 refused: it needs finite "
         "values and a radius above zero"},
        {"transform not finite",
         [nan](PhysicsScene& scene, Object& o) {
             o.transform().SetPosition(vec3(nan, 0, 0));
             // The message comes from the physics step and not from the setter, so a frame has to
             // run while the position is still bad.
             scene.runner.RunFrame();
             // Put the crate back where it started, so the shared landing check below holds for
             // this case too.
             o.transform().SetPosition(vec3(0, 5, 0));
         },
         "Physics3D: the position or rotation of \"Crate\" is not finite; its body stays where it "
         "was"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        scene.Box("Ground", vec3(0), vec3(10, 1, 10));
        Object* crate = scene.Box("Crate", vec3(0, 5, 0), vec3(1));
        crate->AddComponent<engine::Rigidbody>();
        {
            // Capture starts after the scene is built and ends before the long run, so the
            // messages it holds come from the case's own action.
            engine::LogCapture log;
            c.act(scene, *crate);
            EXPECT_TRUE(log.Contains(c.message))
                << (log.entries().empty() ? std::string("no message") : log.entries()[0].text);
        }
        // The scene still runs and the crate still lands on the ground as a unit cube.
        scene.RunSeconds(3.0f);
        // The ground's top is at 0.5 and half the crate adds 0.5, so it rests at 1.
        EXPECT_TRUE(Near(crate->transform().position(), vec3(0, 1, 0), 0.02f));
        const Bounds bounds = crate->GetComponent<BoxCollider>()->bounds();
        // Half sides of 0.5 also mean that the crate lies flat, since a tilted cube has a larger
        // world box.
        EXPECT_TRUE(Near(bounds.extents, vec3(0.5f), 1e-3f));
    }
}

}  // namespace
