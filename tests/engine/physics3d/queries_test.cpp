// Ray casts and overlap tests: layer masks, triggers, order, meshes under turning parents.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/log.h"
#include "engine/physics3d/mesh_collider.h"
#include "tests/engine/physics3d/physics3d_fixture.h"

namespace {

using namespace physics3d_test;
using engine::BoxCollider;
using engine::QueryTriggers;

// Unit length and cast from the origin in most tests, so a hit's distance equals the z of the face
// it meets.
const vec3 kForward(0, 0, 1);

// Near's front face is at 5 - 0.5 = 4.5 and Far's at 9.5, both on the ray. A mask without layer 3
// has to see Far straight through Near, and an empty mask sees nothing.
TEST(Raycast3D, MissesWhatItsLayerMaskExcludes) {
    PhysicsScene scene;
    scene.Box("Near", vec3(0, 0, 5), vec3(1))->SetLayer(3);
    scene.Box("Far", vec3(0, 0, 10), vec3(1))->SetLayer(4);
    struct Case {
        uint32_t mask;
        const char* hit;  // null: nothing
        float distance;
    };
    const Case cases[] = {
        {engine::kAllLayers, "Near", 4.5f},
        {engine::LayerBit(3), "Near", 4.5f},
        {engine::LayerBit(4), "Far", 9.5f},
        {engine::LayerBit(4) | engine::LayerBit(7), "Far", 9.5f},
        {engine::LayerBit(5), nullptr, 0},
        {0u, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        auto hit = scene.physics.Raycast(vec3(0), kForward, 100.0f, c.mask);
        // A null name marks an expected miss. Leaving here keeps the null out of the string
        // comparison and the empty hit from being read.
        if (!c.hit) {
            EXPECT_FALSE(hit);
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_TRUE(Near(hit->point, vec3(0, 0, c.distance), 1e-4f));
        EXPECT_TRUE(Near(hit->normal, vec3(0, 0, -1), 1e-4f));
    }
    // The range ends at 4, half a unit short of the nearest face.
    EXPECT_FALSE(scene.physics.Raycast(vec3(0), kForward, 4.0f));
}

TEST(Raycast3D, AllHitsComeNearestFirstOncePerColliderAndRespectTriggers) {
    PhysicsScene scene;
    // The objects are created in a different order from their distances along the ray, so a result
    // in creation order would fail below.
    Object* body = scene.Box("Body", vec3(0, 0, 8), vec3(1));
    body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    Object* zone = scene.Box("Zone", vec3(0, 0, 3), vec3(2));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    // A closed shell is crossed twice; it counts once, where the ray enters.
    Object* shell = scene.world.CreateObject("Shell");
    shell->transform().SetPosition(vec3(0, 0, 5));
    // Corners 0 to 3 are the near face and 4 to 7 lie behind them in the same order. The twelve
    // triangles all run counter-clockwise seen from outside.
    const vec3 corners[] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                            {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    const uint32_t faces[] = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                              3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    shell->AddComponent<engine::MeshCollider>()->SetMesh(corners, faces);

    std::vector<std::string> names;
    for (const auto& hit : scene.physics.RaycastAll(vec3(0), kForward, 50.0f)) {
        // Distances are compared in rounded tenths, so 7.5 becomes "Body 75" and tiny float errors
        // do not matter. The shell's far side would show up as "Shell 60". The ray also runs
        // through the diagonal shared by two triangles on each side, which must not double the
        // hit.
        names.push_back(hit.collider->gameObject().name() + " " +
                        std::to_string(static_cast<int>(std::lround(hit.distance * 10))));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Zone 20", "Shell 40", "Body 75"}));

    auto solid =
        scene.physics.Raycast(vec3(0), kForward, 50.0f, engine::kAllLayers, QueryTriggers::Ignore);
    ASSERT_TRUE(solid);
    // The zone lies in front at 2, so hitting the shell at 4 shows that the ray went through the
    // trigger.
    EXPECT_EQ(solid->collider->gameObject().name(), "Shell");
    auto hits = scene.physics.RaycastAll(vec3(0), kForward, 50.0f, engine::kAllLayers,
                                         QueryTriggers::Ignore);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].rigidbody, body->GetComponent<engine::Rigidbody>());
    // The shell has a collider but no Rigidbody, so its hit carries a null body.
    EXPECT_EQ(hits[0].rigidbody, nullptr);
}

// A quarter of a flat ring in the x-z plane, from +x toward +z, as a slab with a top and a
// bottom face half a unit either side of the middle.
void AddQuarterRing(engine::MeshCollider& collider) {
    std::vector<vec3> positions;
    std::vector<uint32_t> indices;
    constexpr int kSegments = 16;
    for (float y : {0.5f, -0.5f}) {
        // Sixteen segments need seventeen columns, hence the inclusive bound: the last column lies
        // exactly at 90 degrees.
        for (int i = 0; i <= kSegments; ++i) {
            const float a = glm::half_pi<float>() * static_cast<float>(i) / kSegments;
            // Each column adds its inner point, at radius 0.5, and then its outer point, at radius
            // 1. The factor of 1 on y keeps both at the same height.
            positions.push_back(vec3(std::cos(a), y, std::sin(a)) * vec3(0.5f, 1, 0.5f));
            positions.push_back(vec3(std::cos(a), y, std::sin(a)));
        }
    }
    // Number of vertices in one face, 2 * 17 = 34, which is where the bottom face starts.
    const uint32_t layer = 2 * (kSegments + 1);
    for (uint32_t face : {0u, layer}) {
        for (uint32_t i = 0; i < kSegments; ++i) {
            const uint32_t inner = face + 2 * i, outer = inner + 1;
            // Two triangles fill the gap between column i and the next; for i = 0 in the top face
            // they are 0, 1, 3 and 0, 3, 2. Both faces have the same winding, and there are no
            // side walls.
            indices.insert(indices.end(), {inner, outer, outer + 2, inner, outer + 2, inner + 2});
        }
    }
    // A failed ASSERT returns from this helper only, which is why the helper is void; the calling
    // test carries on.
    ASSERT_TRUE(collider.SetMesh(positions, indices));
}

TEST(Raycast3D, KinematicMeshRingTurnedByItsParentIsHitWhereItNowIs) {
    PhysicsScene scene;
    Object* tower = scene.world.CreateObject("Tower");
    Object* sector = tower->CreateChild("Sector");
    sector->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    Object* slab = sector->CreateChild("Slab");
    slab->transform().SetLocalPosition(vec3(0, 0.1f, 0));
    slab->transform().SetLocalScale(vec3(1, 0.25f, 1));
    AddQuarterRing(*slab->AddComponent<engine::MeshCollider>());
    // Let a step see the ring in its first position, so that the turns below move a body already
    // in the simulation.
    scene.runner.RunFrame();

    // Turning by a about up carries the direction at angle t (from +x toward +z) to t - a, so
    // the quarter covers the angles in (-a, 90 - a). Probes halfway between boundaries.
    struct Case {
        float degrees;
        bool stepFirst;  // a physics step between the turn and the ray, or none
    };
    for (const Case c :
         {Case{0, false}, Case{90, false}, Case{180, true}, Case{270, false}, Case{45, true}}) {
        SCOPED_TRACE(c.degrees);
        tower->transform().SetLocalEulerAngles(vec3(0, c.degrees, 0));
        // Without this frame the ray has to find the ring at its new angle from the transforms
        // alone.
        if (c.stepFirst) scene.runner.RunFrame();
        int hits = 0;
        for (float angle = 22.5f; angle < 360.0f; angle += 45.0f) {
            const float t = glm::radians(angle);
            // Radius 0.75 is midway between the ring's edges at 0.5 and 1, and the ray from y = 5
            // reaches down to -5.
            const vec3 origin = 0.75f * vec3(std::cos(t), 0, std::sin(t)) + vec3(0, 5, 0);
            auto hit = scene.physics.Raycast(origin, vec3(0, -1, 0), 10.0f);
            // Undo the turn to get the probe's angle on the unturned ring. With a turn of 90, the
            // probe at 292.5 gives 382.5, wraps to 22.5 and hits, while the probe at 22.5 gives
            // 112.5 and misses.
            const float local = std::fmod(angle + c.degrees, 360.0f);
            ASSERT_EQ(hit.has_value(), local > 0.0f && local < 90.0f) << angle;
            if (!hit) continue;
            ++hits;
            // The slab's top, squashed by its own scale and lifted by its offset.
            EXPECT_NEAR(hit->point.y, 0.1f + 0.25f * 0.5f, 1e-4f);
            EXPECT_EQ(hit->rigidbody, sector->GetComponent<engine::Rigidbody>());
        }
        // Probes 45 degrees apart put two inside a quarter at every one of these turns.
        EXPECT_EQ(hits, 2);
    }
}

TEST(Overlap3D, SphereFindsWhatTouchesItWithinTheMask) {
    PhysicsScene scene;
    scene.Box("Inside", vec3(0), vec3(0.2f));
    scene.Box("Touching", vec3(1.4f, 0, 0), vec3(1));
    scene.Box("Beyond", vec3(3, 0, 0), vec3(1));
    Object* masked = scene.Box("OtherLayer", vec3(0, -1, 0), vec3(1));
    masked->SetLayer(6);
    Object* zone = scene.Box("Zone", vec3(0, 1, 0), vec3(1));
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);

    auto names = [&](uint32_t mask, QueryTriggers triggers) {
        std::vector<std::string> found;
        for (auto* c : scene.physics.OverlapSphere(vec3(0), 1.0f, mask, triggers)) {
            found.push_back(c->gameObject().name());
        }
        return found;
    };
    // The lists are compared in order, so the results are expected in the order the boxes were
    // created.
    EXPECT_EQ(names(engine::kAllLayers, QueryTriggers::Collide),
              (std::vector<std::string>{"Inside", "Touching", "OtherLayer", "Zone"}));
    EXPECT_EQ(names(~engine::LayerBit(6), QueryTriggers::Ignore),
              (std::vector<std::string>{"Inside", "Touching"}));
}

// No frame runs in this test, so each change has to reach the very next query. Each way of hiding
// the wall is undone before the next one, so a miss has a single cause.
TEST(Queries3D, SeeCollidersOnlyWhileTheyAreEnabledAndShown) {
    PhysicsScene scene;
    Object* wall = scene.Box("Wall", vec3(0, 0, 5), vec3(1));
    auto* box = wall->GetComponent<BoxCollider>();
    EXPECT_TRUE(scene.physics.Raycast(vec3(0), kForward));
    wall->SetActive(false);
    EXPECT_FALSE(scene.physics.Raycast(vec3(0), kForward));
    wall->SetActive(true);
    EXPECT_TRUE(scene.physics.Raycast(vec3(0), kForward));
    box->SetEnabled(false);
    EXPECT_FALSE(scene.physics.Raycast(vec3(0), kForward));
    box->SetEnabled(true);
    wall->transform().SetPosition(vec3(0, 0, 20));
    auto hit = scene.physics.Raycast(vec3(0), kForward);
    ASSERT_TRUE(hit);
    // The wall was moved just after it was enabled again, so the hit must be at its new place, 20
    // - 0.5 = 19.5.
    EXPECT_NEAR(hit->distance, 19.5f, 1e-4f);
    scene.world.DestroyImmediate(wall);
    EXPECT_FALSE(scene.physics.Raycast(vec3(0), kForward));
}

TEST(Queries3D, BadQueriesAreRefusedWithAMessage) {
    PhysicsScene scene;
    // The wall stands on the forward ray and around the overlap point, so the empty results below
    // cannot be put down to an empty scene.
    scene.Box("Wall", vec3(0, 0, 5), vec3(1));
    engine::LogCapture log;
    const float nan = std::nanf("");
    EXPECT_FALSE(scene.physics.Raycast(vec3(nan, 0, 0), kForward));
    EXPECT_FALSE(scene.physics.Raycast(vec3(0), vec3(0)));
    EXPECT_TRUE(scene.physics.RaycastAll(vec3(0), kForward, -1.0f).empty());
    EXPECT_TRUE(scene.physics.OverlapSphere(vec3(0, 0, 5), 0.0f).empty());
    // Four bad queries and exactly four warnings: each refusal is reported once.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
    EXPECT_TRUE(log.ContainsPart("ray from (nan, 0, 0)"));
    EXPECT_TRUE(log.ContainsPart("overlap ball at (0, 0, 5) of radius 0 refused"));
}

}  // namespace
