// 2-D ray casts and point tests: triggers are never reported, nor a collider a ray starts in.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "tests/engine/physics2d/physics2d_fixture.h"

namespace {

using namespace physics2d_test;
using engine::BoxCollider2D;

const vec2 kRight(1, 0);

// The trigger spans x 2.5 to 3.5 and the solid begins at 5.5, so a ray that stopped at triggers
// would report the drawing first. The row with the trigger alone shows that it is not used as a
// fallback when nothing solid lies behind it.
TEST(Raycast2D, SkipsTriggersAndNamesTheHitColliderWithItsTag) {
    struct Case {
        const char* name;
        bool sensorInFront;
        bool solidBehind;
        const char* expected;  // null: no hit
    };
    const Case cases[] = {
        {"trigger in front of a solid", true, true, "Solid"},
        {"trigger alone", true, false, nullptr},
        {"solid alone", false, true, "Solid"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene2D scene;
        if (c.sensorInFront) {
            Object* line = scene.Box("Drawing", vec2(3, 0), vec2(1, 4));
            line->SetTag("HG_Curve");
            line->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        }
        if (c.solidBehind) scene.Box("Solid", vec2(6, 0), vec2(1, 4))->SetTag("Obstacle");

        auto hit = scene.physics.Raycast(vec2(0), kRight, 20.0f);
        auto all = scene.physics.RaycastAll(vec2(0), kRight, 20.0f);
        if (!c.expected) {
            EXPECT_FALSE(hit);
            EXPECT_TRUE(all.empty());
            continue;
        }
        // ASSERT leaves the test here, so the lines below never read an empty hit.
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        EXPECT_TRUE(hit->collider->gameObject().CompareTag("Obstacle"));
        EXPECT_NEAR(hit->distance, 5.5f, 1e-4f);
        EXPECT_TRUE(Near(hit->point, vec2(5.5f, 0), 1e-4f));
        EXPECT_TRUE(Near(hit->normal, vec2(-1, 0), 1e-4f));
        // RaycastAll has to skip the trigger too, so it holds the same single collider as the
        // plain ray.
        ASSERT_EQ(all.size(), 1u);
        EXPECT_EQ(all[0].collider, hit->collider);
    }
}

TEST(Raycast2D, DoesNotReportAColliderItStartsIn) {
    struct Case {
        const char* name;
        // A function for each row, because each shape is another component type with its own
        // setter.
        std::function<void(Object&)> shape;
    };
    const Case cases[] = {
        {"box", [](Object& o) { o.AddComponent<BoxCollider2D>()->SetSize(vec2(2)); }},
        {"circle", [](Object& o) { o.AddComponent<engine::CircleCollider2D>()->SetRadius(1); }},
        {"concave polygon",
         [](Object& o) {
             // An L with the upper right quarter cut out. The start point (-0.5, -0.5) lies in its
             // corner, and the ray runs along the lower arm, leaving at x = 1. No part of the
             // outline may be reported on the way.
             const vec2 ell[] = {{-1, -1}, {1, -1}, {1, 0}, {0, 0}, {0, 1}, {-1, 1}};
             o.AddComponent<engine::PolygonCollider2D>()->SetPoints(ell);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene2D scene;
        Object* around = scene.world.CreateObject("Around");
        c.shape(*around);
        scene.Box("Beyond", vec2(5, 0), vec2(1));

        // The start point is inside all three shapes: within 1 on both axes for the box, and 0.71
        // from the centre of the circle.
        auto hit = scene.physics.Raycast(vec2(-0.5f, -0.5f), kRight, 20.0f);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->gameObject().name(), "Beyond");
        // Leaving the surrounding shape does not count as a hit either, so only the box beyond is
        // listed.
        EXPECT_EQ(scene.physics.RaycastAll(vec2(-0.5f, -0.5f), kRight, 20.0f).size(), 1u);
        // From outside it is hit, and the point test finds it.
        auto outside = scene.physics.Raycast(vec2(-3, -0.5f), kRight, 20.0f);
        ASSERT_TRUE(outside);
        EXPECT_EQ(outside->collider->gameObject().name(), "Around");
        // The same point that the ray ignores as its start is found here, which shows the shape
        // does cover it.
        EXPECT_EQ(scene.physics.OverlapPoint(vec2(-0.5f, -0.5f)),
                  around->GetComponent<engine::Collider2D>());
    }
}

TEST(Raycast2D, MissesWhatItsLayerMaskExcludes) {
    Scene2D scene;
    // The near face of this box is at x = 1.5 and that of the far one at 5.5. With layer 8 masked
    // out the ray must go on to the far box instead of stopping with no hit.
    scene.Box("Near", vec2(2, 0), vec2(1))->SetLayer(8);
    scene.Box("Far", vec2(6, 0), vec2(1))->SetLayer(9);
    struct Case {
        uint32_t mask;
        const char* expected;
    };
    for (const Case c : {Case{engine::kAllLayers, "Near"}, Case{engine::LayerBit(9), "Far"},
                         Case{engine::LayerBit(10), nullptr}}) {
        SCOPED_TRACE(c.mask);
        auto hit = scene.physics.Raycast(vec2(0), kRight, 20.0f, c.mask);
        // Compares whether there is a hit with whether one is expected, so the null row passes
        // without a name to check.
        ASSERT_EQ(hit.has_value(), c.expected != nullptr);
        if (hit) {
            EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        }
    }
    // The length of the ray counts.
    EXPECT_FALSE(scene.physics.Raycast(vec2(0), kRight, 1.4f));
}

TEST(OverlapPoint2D, FindsSolidsNotTriggersNorEdges) {
    Scene2D scene;
    // Covers -2 to 2 on both axes, so each point asked of the world below lies in this trigger and
    // would find it if triggers counted.
    scene.Box("Zone", vec2(0), vec2(4))->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Object* ground = scene.world.CreateObject("Ground");
    const vec2 line[] = {{-5, 0}, {5, 0}};
    ground->AddComponent<engine::EdgeCollider2D>()->SetPoints(line);
    Object* block = scene.Box("Block", vec2(1, 1), vec2(1));

    // This point is also exactly on the ground's edge, and still nothing is found.
    EXPECT_EQ(scene.physics.OverlapPoint(vec2(-1, 0)), nullptr);
    EXPECT_EQ(scene.physics.OverlapPoint(vec2(1.2f, 0.8f)), block->GetComponent<BoxCollider2D>());
    // Asks the collider itself instead of the world. The block ends at 1.5, so 1.4 is inside and
    // 1.6 outside.
    EXPECT_TRUE(block->GetComponent<BoxCollider2D>()->OverlapPoint(vec2(1.4f, 1.4f)));
    EXPECT_FALSE(block->GetComponent<BoxCollider2D>()->OverlapPoint(vec2(1.6f, 1.4f)));
    // Edges stop rays though they hold no points.
    auto hit = scene.physics.Raycast(vec2(-3, 3), vec2(0, -1), 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Ground");
}

// No frame is run anywhere in this test. Each query must already see the creation, switch or move
// made just before it, without waiting for a physics step.
TEST(Queries2D, SeeOnlySimulatedShownColliders) {
    Scene2D scene;
    Object* drop = scene.Drop("Drop", vec2(3, 0), 0.5f);
    auto* body = drop->GetComponent<engine::Rigidbody2D>();
    body->SetGravityScale(0);
    EXPECT_TRUE(scene.physics.Raycast(vec2(0), kRight, 10.0f));
    body->SetSimulated(false);
    EXPECT_FALSE(scene.physics.Raycast(vec2(0), kRight, 10.0f));
    body->SetSimulated(true);
    drop->SetActive(false);
    EXPECT_FALSE(scene.physics.Raycast(vec2(0), kRight, 10.0f));
    drop->SetActive(true);
    drop->transform().SetPosition(vec3(7, 0, 0));
    auto hit = scene.physics.Raycast(vec2(0), kRight, 10.0f);
    ASSERT_TRUE(hit);
    // The centre is at 7 and the radius is 0.5. A query that used the old place would give 2.5.
    EXPECT_NEAR(hit->distance, 6.5f, 1e-4f);
    EXPECT_EQ(hit->rigidbody, body);
}

TEST(Queries2D, BadQueriesAreRefusedWithAMessage) {
    Scene2D scene;
    engine::LogCapture log;
    // No distance is given, and the message below shows it as inf. An endless ray is accepted; the
    // zero direction is what gets this one refused.
    EXPECT_FALSE(scene.physics.Raycast(vec2(0), vec2(0)));
    EXPECT_TRUE(scene.physics.RaycastAll(vec2(std::nanf(""), 0), kRight).empty());
    EXPECT_EQ(scene.physics.OverlapPoint(vec2(INFINITY, 0)), nullptr);
    // One warning for each refused query, and each also returns its usual empty result.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u);
    EXPECT_TRUE(log.Contains(
        "Physics2D: ray from (0, 0) along (0, 0) over inf refused: it needs a finite origin, a "
        "direction and a distance of 0 or more"));
}

}  // namespace
