// Contact and trigger callbacks: one enter per touching pair, exits, tags, contact data, layers.
#include <gtest/gtest.h>

#include "engine/physics3d/mesh_collider.h"
#include "tests/engine/physics3d/physics3d_fixture.h"

namespace {

using namespace physics3d_test;
using engine::BoxCollider;
using engine::Rigidbody;

// Five seconds are 250 physics steps, nearly all of them with the bodies at rest on each other.
// Counts of exactly one show that a lasting touch is not reported again at each step, and each
// pair is checked from both sides.
TEST(Contacts3D, EachTouchingPairEntersOnceWhileItRests) {
    PhysicsScene scene;
    Object* ground = scene.Box("Ground", vec3(0), vec3(10, 1, 10));
    auto* groundLog = ground->AddComponent<ContactLog>();
    // Crate C lands on crate A, which stands on the ground; ball B lands beside them.
    Object* a = scene.Box("A", vec3(-2, 1.5f, 0), vec3(1));
    a->AddComponent<Rigidbody>();
    Object* c = scene.Box("C", vec3(-2, 3.5f, 0), vec3(0.5f));
    c->AddComponent<Rigidbody>();
    Object* b = scene.Ball("B", vec3(2, 4, 0));
    auto* logA = a->AddComponent<ContactLog>();
    auto* logB = b->AddComponent<ContactLog>();
    auto* logC = c->AddComponent<ContactLog>();

    scene.RunSeconds(5.0f);

    EXPECT_EQ(groundLog->Count("enter A (Untagged)"), 1);
    EXPECT_EQ(groundLog->Count("enter B (Untagged)"), 1);
    EXPECT_EQ(logA->Count("enter Ground (Untagged)"), 1);
    EXPECT_EQ(logB->Count("enter Ground (Untagged)"), 1);
    EXPECT_EQ(logA->Count("enter C (Untagged)"), 1);
    EXPECT_EQ(logC->Count("enter A (Untagged)"), 1);
    for (const ContactLog* log : {groundLog, logA, logB, logC}) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test. It rules out exits during the settling, and trigger lines as well.
        for (const std::string& line : log->lines) EXPECT_EQ(line.rfind("enter", 0), 0u) << line;
    }

    // Moving the ball away by its transform has to end the touch just as a bounce would, and
    // within a single frame.
    b->transform().SetPosition(vec3(2, 8, 0));
    scene.runner.RunFrame();
    EXPECT_EQ(logB->Count("exit Ground (Untagged)"), 1);
    EXPECT_EQ(groundLog->Count("exit B (Untagged)"), 1);
}

TEST(Contacts3D, TriggerReportsEnterAndExitWithTheOtherTag) {
    struct Case {
        const char* name;
        bool triggerMoves;  // the trigger sweeps over a resting solid instead of a ball falling
    };
    for (const Case c : {Case{"ball falls through a zone", false},
                         Case{"kinematic zone sweeps over a static block", true}}) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        Object* zone = scene.world.CreateObject("Zone");
        zone->SetTag("Wall");
        // The zone spans 4.5 to 5.5 in height. The ball, of radius 0.3, therefore touches it while
        // its centre is between 5.8 and 4.2, and starts well above that at 8.
        zone->transform().SetPosition(vec3(0, 5, 0));
        auto* box = zone->AddComponent<BoxCollider>();
        box->SetSize(vec3(3, 1, 3));
        box->SetIsTrigger(true);
        auto* zoneLog = zone->AddComponent<ContactLog>();
        Object* other = nullptr;
        if (c.triggerMoves) {
            // Kinematic, so the zone goes where the loop below puts it instead of falling.
            zone->AddComponent<Rigidbody>()->SetIsKinematic(true);
            other = scene.Box("Block", vec3(0, 0, 0), vec3(1));
        } else {
            other = scene.Ball("Ball", vec3(0, 8, 0), 0.3f);
        }
        other->SetTag("Player");
        auto* otherLog = other->AddComponent<ContactLog>();

        for (int frame = 0; frame < 120; ++frame) {
            // The zone moves 0.1 a frame, from 5 down to -7. It overlaps the unit block while its
            // centre is between 1 and -1, roughly frames 40 to 60, so both the enter and the exit
            // fall within the 120 frames.
            if (c.triggerMoves) zone->transform().Translate(vec3(0, -0.1f, 0));
            scene.runner.RunFrame();
        }

        const std::string otherName = other->name();
        // Comparing whole lists checks the order and the absence of repeats along with the names.
        // Each side has to report the other's tag, not its own.
        EXPECT_EQ(zoneLog->lines,
                  (std::vector<std::string>{"trigger enter " + otherName + " (Player)",
                                            "trigger exit " + otherName + " (Player)"}));
        EXPECT_EQ(otherLog->lines, (std::vector<std::string>{"trigger enter Zone (Wall)",
                                                             "trigger exit Zone (Wall)"}));
    }
}

TEST(Contacts3D, EnterNamesTheHitColliderItsBodyAndTheContact) {
    // A kinematic part whose collider sits on a child, as a platform of a turning tower does.
    PhysicsScene scene;
    Object* part = scene.world.CreateObject("Part");
    part->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* partLog = part->AddComponent<ContactLog>();
    Object* slab = part->CreateChild("Slab");
    slab->transform().SetLocalPosition(vec3(0, 0.1f, 0));
    slab->transform().SetLocalScale(vec3(1, 0.25f, 1));
    slab->AddComponent<BoxCollider>()->SetSize(vec3(4, 1, 4));
    // Dropped from low, so the first contact is found before the ball sinks in far.
    Object* ball = scene.Ball("Ball", vec3(0.5f, 0.75f, 0), 0.3f);
    auto* ballLog = ball->AddComponent<ContactLog>();

    scene.RunSeconds(2.0f);

    // Stop here if the count is wrong, because the checks below read lastEnter, which holds real
    // data only after an enter.
    ASSERT_EQ(ballLog->Count("enter Slab (Untagged)"), 1);
    // The part's own object hears about its child collider's contact too.
    EXPECT_EQ(partLog->Count("enter Ball (Untagged)"), 1);
    const engine::Collision& hit = ballLog->lastEnter;
    // The collision names the child's collider, while the rigidbody beside it is the parent's, the
    // one that the collider belongs to.
    EXPECT_EQ(hit.collider, slab->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, part->GetComponent<Rigidbody>());
    ASSERT_FALSE(hit.contacts.empty());
    const engine::Bounds bounds = hit.collider->bounds();
    const float top = bounds.center.y + bounds.extents.y;
    // The slab's top is its offset plus half its squashed height: 0.1 + 0.25 * 0.5 = 0.225.
    EXPECT_NEAR(top, 0.225f, 1e-5f);
    EXPECT_NEAR(hit.contacts[0].point.y, top, 0.03f);
    EXPECT_NEAR(hit.contacts[0].point.x, 0.5f, 0.03f);
    // The normal in the ball's record points from the slab toward the ball.
    EXPECT_TRUE(Near(hit.contacts[0].normal, vec3(0, 1, 0), 1e-3f));
    // Seen from the falling ball, the slab comes up at it.
    EXPECT_GT(hit.relativeVelocity.y, 1.0f);
}

TEST(Contacts3D, DisabledColliderEndsItsTouchesDestroyedOneEndsThemSilently) {
    PhysicsScene scene;
    Object* ground = scene.Box("Ground", vec3(0), vec3(10, 1, 10));
    auto* groundLog = ground->AddComponent<ContactLog>();
    // Both balls start exactly on the ground, 0.5 + 0.5 = 1, so one second is ample for the two
    // enters.
    Object* a = scene.Ball("A", vec3(-2, 1, 0));
    Object* b = scene.Ball("B", vec3(2, 1, 0));
    auto* logA = a->AddComponent<ContactLog>();
    scene.RunSeconds(1.0f);
    ASSERT_EQ(groundLog->lines.size(), 2u);

    // The object and its log stay alive when just the collider is switched off, so both sides can
    // still hear the exit. Ball B goes away as a whole, and the ground must not be told.
    a->GetComponent<engine::SphereCollider>()->SetEnabled(false);
    scene.world.Destroy(b);
    scene.RunSeconds(0.2f);

    EXPECT_EQ(groundLog->Count("exit A (Untagged)"), 1);
    EXPECT_EQ(logA->Count("exit Ground (Untagged)"), 1);
    EXPECT_EQ(groundLog->Count("exit B (Untagged)"), 0);
}

TEST(Contacts3D, IgnoredLayersPassThroughWithoutTouching) {
    PhysicsScene scene;
    Object* ground = scene.Box("Ground", vec3(0), vec3(10, 1, 10));
    ground->SetLayer(9);
    Object* ghost = scene.Ball("Ghost", vec3(0, 2, 0));
    ghost->SetLayer(8);
    Object* solid = scene.Ball("Solid", vec3(3, 2, 0));
    auto* ghostLog = ghost->AddComponent<ContactLog>();
    scene.physics.IgnoreLayerCollision(8, 9);
    // Set as (8, 9) and read as (9, 8): the order of the two layers must not matter.
    EXPECT_TRUE(scene.physics.GetIgnoreLayerCollision(9, 8));

    scene.RunSeconds(1.5f);

    // A ghost held up by the ground would stand at 1, so being below -2 means that it fell
    // through.
    EXPECT_LT(ghost->transform().position().y, -2.0f);
    // The solid ball has neither of the ignored layers set and still lands, so the ground stays
    // solid for others.
    EXPECT_NEAR(solid->transform().position().y, 1.0f, 0.02f);
    EXPECT_TRUE(ghostLog->lines.empty());
}

TEST(Contacts3D, HiddenObjectLeavesTheWorldAndComesBackWhenShown) {
    PhysicsScene scene;
    Object* ground = scene.Box("Ground", vec3(0), vec3(10, 1, 10));
    Object* ball = scene.Ball("Ball", vec3(0, 1, 0));
    scene.RunSeconds(0.5f);
    ground->SetActive(false);
    scene.RunSeconds(0.5f);
    // The ball had been resting on the ground, so hiding the ground also has to set a resting body
    // moving again.
    EXPECT_LT(ball->transform().position().y, 0.0f);
    ball->transform().SetPosition(vec3(0, 3, 0));
    // Clear the speed gained while falling so the second drop starts from rest. The ball is also
    // lifted before the ground returns, or it would be left inside or below it.
    ball->GetComponent<Rigidbody>()->SetVelocity(vec3(0));
    ground->SetActive(true);
    scene.RunSeconds(2.0f);
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);
}

}  // namespace
