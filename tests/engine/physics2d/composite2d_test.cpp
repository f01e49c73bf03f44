// Composite colliders: child boxes gathered into one collider on one body, rebuilt and shrunk.
#include <gtest/gtest.h>

#include "tests/engine/physics2d/physics2d_fixture.h"

namespace {

using namespace physics2d_test;
using engine::BoxCollider2D;
using engine::CompositeCollider2D;
using engine::Rigidbody2D;

std::string HitName(engine::Physics2D& physics, const vec2& from) {
    auto hit = physics.Raycast(from, vec2(0, -1), 20.0f);
    return hit ? hit->collider->gameObject().name() : "nothing";
}

TEST(Composite2D, TwoChildBoxesAreOneColliderOnOneBodyAndSurviveARebuild) {
    Scene2D scene;
    // Two boxes side by side, 2 apart, under one dynamic body.
    Object* line =
        scene.Composite("Line", vec2(0, 5), {{vec2(-1, 0), vec2(1)}, {vec2(1, 0), vec2(1)}});
    line->SetTag("HG_Curve");
    auto* body = line->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    auto* composite = line->GetComponent<CompositeCollider2D>();
    scene.Box("Ground", vec2(0, -1), vec2(20, 1));

    for (int rebuild = 0; rebuild < 3; ++rebuild) {
        SCOPED_TRACE(rebuild);
        if (rebuild > 0) composite->GenerateGeometry();
        EXPECT_EQ(composite->memberCount(), 2u);
        EXPECT_EQ(composite->shapeCount(), 2u);
        for (const float x : {-1.2f, 1.2f}) {
            auto hit = scene.physics.Raycast(vec2(x, 10), vec2(0, -1), 20.0f);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->collider, composite);
            EXPECT_TRUE(hit->collider->gameObject().CompareTag("HG_Curve"));
            EXPECT_EQ(hit->rigidbody, body);
            EXPECT_NEAR(hit->point.y, 5.5f, 1e-4f);
        }
        EXPECT_EQ(HitName(scene.physics, vec2(0, 10)), "Ground");  // the gap between them
        EXPECT_TRUE(Near(body->worldCenterOfMass(), vec2(0, 5), 1e-4f));
    }

    // Both boxes fall and land as one rigid piece.
    body->SetGravityScale(1);
    scene.RunSeconds(3.0f);
    EXPECT_NEAR(line->transform().position().y, 0.0f, 0.02f);
    EXPECT_NEAR(line->transform().position().x, 0.0f, 0.02f);
    EXPECT_NEAR(line->child(0)->transform().position().x, -1.0f, 0.02f);
    EXPECT_NEAR(line->child(1)->transform().position().x, 1.0f, 0.02f);
}

TEST(Composite2D, RemovingAChildBoxAndRebuildingLeavesTheOther) {
    Scene2D scene;
    Object* wall =
        scene.Composite("Wall", vec2(0), {{vec2(-1, 0), vec2(1)}, {vec2(1, 0), vec2(1)}});
    auto* composite = wall->GetComponent<CompositeCollider2D>();
    ASSERT_EQ(HitName(scene.physics, vec2(1, 5)), "Wall");

    scene.world.DestroyImmediate(wall->child(1));
    composite->GenerateGeometry();

    EXPECT_EQ(composite->memberCount(), 1u);
    EXPECT_EQ(HitName(scene.physics, vec2(1, 5)), "nothing");
    EXPECT_EQ(HitName(scene.physics, vec2(-1, 5)), "Wall");
}

TEST(Composite2D, SegmentsAddedWhileDrawingJoinAndTheLineTurnsAboutItsTrueCentre) {
    Scene2D scene;
    Object* line = scene.Composite("Line", vec2(0), {});
    auto* composite = line->GetComponent<CompositeCollider2D>();
    composite->SetIsTrigger(true);
    auto* body = line->AddComponent<Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    // Segments of a stroke to the right of the line's origin, added one a frame.
    for (int i = 0; i < 4; ++i) {
        Object* segment = line->CreateChild("Segment");
        segment->transform().SetLocalPosition(vec3(2.0f + i, 3, 0));
        segment->transform().SetLocalScale(vec3(1.03f, 0.08f, 1));
        auto* box = segment->AddComponent<BoxCollider2D>();
        box->SetUsedByComposite(true);
        scene.runner.RunFrame();
    }
    EXPECT_EQ(composite->memberCount(), 4u);
    // A trigger while drawing: rays pass it.
    EXPECT_FALSE(scene.physics.Raycast(vec2(3, 10), vec2(0, -1), 20.0f));

    // Making it solid: a trigger no more, dynamic, rebuilt; then the object moves to the centre
    // of mass with its segments staying where they are, and the geometry is rebuilt again.
    composite->SetIsTrigger(false);
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    composite->GenerateGeometry();
    const vec2 center = body->worldCenterOfMass();
    EXPECT_TRUE(Near(center, vec2(3.5f, 3), 1e-3f));
    std::vector<Object*> segments;
    while (line->childCount() > 0) {
        segments.push_back(line->child(0));
        segments.back()->SetParent(nullptr);
    }
    line->transform().SetPosition(vec3(center, 0));
    for (Object* s : segments) s->SetParent(line);
    composite->GenerateGeometry();

    EXPECT_TRUE(Near(body->worldCenterOfMass(), center, 1e-3f));
    EXPECT_TRUE(Near(vec2(segments[0]->transform().position()), vec2(2, 3), 1e-4f));
    auto hit = scene.physics.Raycast(vec2(2, 10), vec2(0, -1), 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, composite);
    EXPECT_NEAR(hit->point.y, 3.04f, 1e-4f);
    // A spin now turns it about its middle, which stays put.
    body->SetGravityScale(0);
    body->SetAngularVelocity(90);
    scene.RunSeconds(1.0f);
    EXPECT_TRUE(Near(body->worldCenterOfMass(), center, 1e-3f));
    EXPECT_TRUE(Near(vec2(line->transform().position()), center, 1e-3f));
}

TEST(Composite2D, SegmentsMovedUnderAnotherLineJoinItsCompositeWhenItRebuilds) {
    Scene2D scene;
    Object* old = scene.Composite("Old", vec2(0), {{vec2(-1, 0), vec2(1)}, {vec2(1, 0), vec2(1)}});
    Object* fresh =
        scene.Composite("Fresh", vec2(0, 3), {{vec2(-1, 0), vec2(1)}, {vec2(1, 0), vec2(1)}});
    ASSERT_EQ(HitName(scene.physics, vec2(1, 10)), "Fresh");

    // The fresh line touched the old one: its segments move over and its composite goes.
    while (fresh->childCount() > 0) fresh->child(0)->SetParent(old);
    scene.world.Destroy(fresh->GetComponent<CompositeCollider2D>());
    scene.runner.RunFrame();
    auto* composite = old->GetComponent<CompositeCollider2D>();
    composite->GenerateGeometry();

    EXPECT_EQ(composite->memberCount(), 4u);
    EXPECT_EQ(composite->shapeCount(), 4u);
    EXPECT_EQ(HitName(scene.physics, vec2(1, 10)), "Old");
    auto hit = scene.physics.Raycast(vec2(1, 10), vec2(0, -1), 20.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 3.5f, 1e-4f);
    // Nothing of the fresh line collides on its own any more.
    EXPECT_EQ(scene.physics.RaycastAll(vec2(1, 10), vec2(0, -1), 20.0f).size(), 1u);
}

}  // namespace
