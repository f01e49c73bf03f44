// 2-D contact and trigger callbacks after the step: once per pair, with tags, data and exits.
#include <gtest/gtest.h>

#include "tests/engine/physics2d/physics2d_fixture.h"

namespace {

using namespace physics2d_test;
using engine::BoxCollider2D;
using engine::Rigidbody2D;

// Builds small scenes with the 2-D fixture, lets them run and compares what ContactLog components
// wrote down with the exact lines expected. Because whole logs are compared, a repeated enter or a
// stray exit fails a test just as a missing one does. Each log is attached before the first frame
// runs, so it sees the touch from its beginning. Where a landing's details matter, they are read
// from the log's last enter.
TEST(Contacts2D, EachPairEntersOnceWhileItRestsAndExitsWhenItLeaves) {
    Scene2D scene;
    Object* ground = scene.Box("Ground", vec2(0), vec2(10, 1));
    ground->SetTag("Floor");
    auto* groundLog = ground->AddComponent<ContactLog>();
    Object* drop = scene.Drop("Drop", vec2(-2, 1.2f), 0.25f);
    drop->SetTag("Water");
    auto* dropLog = drop->AddComponent<ContactLog>();
    Object* crate = scene.Box("Crate", vec2(2, 2), vec2(1));
    crate->AddComponent<Rigidbody2D>();

    // The order of the ground's lines rests on the drop heights: the drop's underside starts 0.45
    // above the ground's top at 0.5, the crate's a full 1.0 above it, so the drop lands first.
    scene.RunSeconds(3.0f);
    EXPECT_EQ(dropLog->lines, (std::vector<std::string>{"enter Ground (Floor)"}));
    EXPECT_EQ(groundLog->lines,
              (std::vector<std::string>{"enter Drop (Water)", "enter Crate (Untagged)"}));
    const engine::Collision2D& landed = dropLog->lastEnter2D;
    // The ground is a collider without a Rigidbody2D, so the other side has no body to report.
    EXPECT_EQ(landed.rigidbody, nullptr);
    ASSERT_FALSE(landed.contacts.empty());
    EXPECT_TRUE(Near(landed.contacts[0].normal, vec2(0, 1), 1e-3f));
    EXPECT_NEAR(landed.contacts[0].point.y, 0.5f, 0.02f);
    // Positive although the drop falls: the velocity is the other side's minus its own, 0 - (-v).
    EXPECT_GT(landed.relativeVelocity.y, 1.0f);

    // Two ways to end a touch without moving apart under physics: one body leaves the simulation,
    // the other is placed elsewhere through its transform. One frame must be enough to report both
    // exits.
    drop->GetComponent<Rigidbody2D>()->SetSimulated(false);
    crate->transform().SetPosition(vec3(2, 6, 0));
    scene.runner.RunFrame();
    EXPECT_EQ(dropLog->lines.back(), "exit Ground (Floor)");
    EXPECT_EQ(groundLog->lines,
              (std::vector<std::string>{"enter Drop (Water)", "enter Crate (Untagged)",
                                        "exit Drop (Water)", "exit Crate (Untagged)"}));
}

TEST(Contacts2D, ALandingReportsItsSpeedAndDepthInMetres) {
    Scene2D scene;
    scene.Box("Ground", vec2(0), vec2(10, 1));
    // 3 cm above the ground at 3 m/s, 6 cm a step: the next step finds it 3 cm deep.
    Object* drop = scene.Drop("Drop", vec2(0, 0.5f + 0.25f + 0.03f), 0.25f);
    auto* log = drop->AddComponent<ContactLog>();
    auto* body = drop->GetComponent<Rigidbody2D>();
    // Without gravity the speed stays at 3 m/s until the touch, so it can be checked tightly.
    body->SetGravityScale(0);
    body->SetVelocity(vec2(0, -3));
    scene.runner.RunFrames(2);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Ground (Untagged)"}));
    const engine::Collision2D& landed = log->lastEnter2D;
    EXPECT_TRUE(Near(landed.relativeVelocity, vec2(0, 3), 1e-4f));
    ASSERT_EQ(landed.contacts.size(), 1u);
    // Deeper by the skin of a few millimetres Box2D keeps round the ground.
    EXPECT_NEAR(landed.contacts[0].separation, -0.03f, 0.01f);
    EXPECT_TRUE(Near(landed.contacts[0].point, vec2(0, 0.5f), 0.03f));
}

TEST(Contacts2D, TriggerReportsEnterAndExitWithTheOtherTag) {
    Scene2D scene;
    Object* zone = scene.Box("Zone", vec2(0, 3), vec2(2, 1));
    zone->SetTag("Wall");
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Object* drop = scene.Drop("Drop", vec2(0, 6), 0.2f);
    drop->SetTag("Player");
    auto* dropLog = drop->AddComponent<ContactLog>();

    // To leave the zone the drop's centre must get below 2.3 (underside at 2.5, radius 0.2), a
    // fall of 3.7 from its start.
    scene.RunSeconds(2.0f);

    EXPECT_EQ(zoneLog->lines, (std::vector<std::string>{"trigger enter Drop (Player)",
                                                        "trigger exit Drop (Player)"}));
    EXPECT_EQ(dropLog->lines,
              (std::vector<std::string>{"trigger enter Zone (Wall)", "trigger exit Zone (Wall)"}));
}

TEST(Contacts2D, ACompositeTouchesAsOneColliderAndRebuildsDoNotRestartTouches) {
    Scene2D scene;
    Object* shelf = scene.Composite("Shelf", vec2(0),
                                    {{vec2(-1, 0), vec2(2, 0.5f)}, {vec2(1, 0), vec2(2, 0.5f)}});
    auto* shelfLog = shelf->AddComponent<ContactLog>();
    // A plank lying across both boxes of the shelf.
    Object* plank = scene.Box("Plank", vec2(0, 0.6f), vec2(3, 0.2f));
    // The plank spans x from -1.5 to 1.5 and the shelf's boxes meet at 0, so it rests on two
    // member shapes at once.
    plank->AddComponent<Rigidbody2D>();
    scene.RunSeconds(1.0f);
    // Rebuilt while the plank lies on it: an exit and a second enter would add lines to the log.
    shelf->GetComponent<engine::CompositeCollider2D>()->GenerateGeometry();
    scene.RunSeconds(1.0f);
    EXPECT_EQ(shelfLog->lines, (std::vector<std::string>{"enter Plank (Untagged)"}));
}

TEST(Contacts2D, IgnoredLayersPassThrough) {
    Scene2D scene;
    scene.Box("Ground", vec2(0), vec2(10, 1))->SetLayer(4);
    Object* ghost = scene.Drop("Ghost", vec2(0, 2), 0.2f);
    ghost->SetLayer(5);
    auto* log = ghost->AddComponent<ContactLog>();
    scene.physics.IgnoreLayerCollision(4, 5);
    scene.RunSeconds(1.0f);
    // Below -1 the whole ghost, radius 0.2, is clear of the ground's underside at -0.5.
    EXPECT_LT(ghost->transform().position().y, -1.0f);
    EXPECT_TRUE(log->lines.empty());
}

}  // namespace
