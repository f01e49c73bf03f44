// 2-D bodies: force modes, body types, the simulated flag, and refusal of bad input.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/physics2d/edge_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "tests/engine/physics2d/physics2d_fixture.h"

namespace {

using namespace physics2d_test;
using engine::ForceMode2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;

// A force acts over the step and an impulse at once: 10 on mass 2 gives 10 * 0.02 / 2 = 0.1 m/s as
// a force and 10 / 2 = 5 m/s as an impulse.
TEST(Rigidbody2DForces, EachModeChangesVelocityByItsRuleInOneStep) {
    struct Case {
        ForceMode2D mode;
        float expected;  // from 10 along x, mass 2, step 0.02
    };
    for (const Case c : {Case{ForceMode2D::Force, 10.0f * 0.02f / 2.0f},
                         Case{ForceMode2D::Impulse, 10.0f / 2.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Scene2D scene;
        Object* drop = scene.Drop("Drop", vec2(0));
        auto* body = drop->GetComponent<Rigidbody2D>();
        body->SetMass(2);
        body->SetGravityScale(0);
        body->AddForce(vec2(10, 0), c.mode);
        scene.runner.RunFrame();
        // The tolerance is absolute up to a speed of 1 and relative above it, so 5 m/s may be off
        // by 5e-5.
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f * std::max(1.0f, c.expected));
        // A second frame without a new call: the force must not act again.
        scene.runner.RunFrame();
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f * std::max(1.0f, c.expected));
    }
}

TEST(Rigidbody2DForces, EachTorqueModeChangesTheSpinByItsRuleInOneStep) {
    // A disc of radius 0.5 and mass 2 turns about its middle with inertia m r^2 / 2 = 0.25.
    struct Case {
        ForceMode2D mode;
        float expected;  // degrees per second, from 1 N m at step 0.02
    };
    // Given in the frame the disc is made, before any step has built its shape, or a frame on.
    for (const bool sameFrame : {true, false}) {
        // In numbers, 0.08 rad/s or about 4.6 degrees per second for the force, and 4 rad/s or
        // about 229 for the impulse.
        for (const Case c : {Case{ForceMode2D::Force, glm::degrees(1.0f * 0.02f / 0.25f)},
                             Case{ForceMode2D::Impulse, glm::degrees(1.0f / 0.25f)}}) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode)
                                            << (sameFrame ? ", same frame" : ", a frame on"));
            Scene2D scene;
            Object* wheel = scene.Drop("Wheel", vec2(0), 0.5f);
            auto* body = wheel->GetComponent<Rigidbody2D>();
            body->SetMass(2);
            body->SetGravityScale(0);
            // Drag would take away part of the spin within the measured step.
            body->SetAngularDrag(0);
            if (!sameFrame) scene.runner.RunFrame();
            // The inertia comes from the disc's shape and mass. In the same-frame case the torque
            // arrives before a step has built that shape, and must still give the spin of the
            // finished disc.
            body->AddTorque(1, c.mode);
            scene.runner.RunFrame();
            EXPECT_NEAR(body->angularVelocity(), c.expected, 1e-4f * c.expected);
        }
    }
}

TEST(Physics2DWorld, GravityIsSetReadAndFeltInMetres) {
    Scene2D scene;
    scene.physics.SetGravity(vec2(1, -2));
    EXPECT_TRUE(Near(scene.physics.gravity(), vec2(1, -2), 1e-6f));
    Object* drop = scene.Drop("Drop", vec2(0));
    scene.runner.RunFrame();
    // One step of 0.02 s under (1, -2) gives (0.02, -0.04).
    EXPECT_TRUE(Near(drop->GetComponent<Rigidbody2D>()->velocity(), vec2(0.02f, -0.04f), 1e-6f));
}

TEST(Rigidbody2DMotion, EachBodyTypeMovesByItsRule) {
    struct Case {
        RigidbodyType2D type;
        vec2 expected;  // after 1 s with velocity (1, 0) set and gravity on
    };
    const Case cases[] = {
        {RigidbodyType2D::Static, vec2(0, 10)},
        {RigidbodyType2D::Kinematic, vec2(1, 10)},
        {RigidbodyType2D::Dynamic, vec2(1, 10 - 0.5f * 9.81f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Speed is updated before position in each step, so the fall runs ahead of the exact 4.905
        // m by about g * step / 2 in one second. That is 0.025 m here, inside the 0.03 allowed;
        // the default step of 0.02 would be 0.1 m off.
        Scene2D scene(0.005f);
        Object* drop = scene.Drop("Drop", vec2(0, 10));
        auto* body = drop->GetComponent<Rigidbody2D>();
        body->SetBodyType(c.type);
        // The static body must ignore this velocity, and the kinematic one must keep it without
        // falling.
        body->SetVelocity(vec2(1, 0));
        scene.RunSeconds(1.0f);
        EXPECT_TRUE(Near(vec2(drop->transform().position()), c.expected, 0.03f));
    }
}

TEST(Rigidbody2DMotion, UnsimulatedBodyHoldsStillUntilSimulatedAgain) {
    Scene2D scene;
    Object* drop = scene.Drop("Drop", vec2(0, 5));
    auto* body = drop->GetComponent<Rigidbody2D>();
    body->SetSimulated(false);
    scene.RunSeconds(0.5f);
    // Gravity is on, so a body that was still simulated would have dropped more than a metre by
    // now.
    EXPECT_TRUE(Near(vec2(drop->transform().position()), vec2(0, 5), 1e-6f));
    // Put at a spout and pushed, as a pour does.
    body->SetSimulated(true);
    drop->transform().SetPosition(vec3(3, 2, 0));
    body->AddForce(vec2(0, 50), ForceMode2D::Force);
    scene.runner.RunFrame();
    EXPECT_NEAR(drop->transform().position().x, 3.0f, 1e-5f);
    // One step of the push less gravity, at mass 1: 40.19 * 0.02 = 0.80 m/s. Gravity from the half
    // second switched off must not have piled up, as it would add about -4.9 m/s.
    EXPECT_NEAR(body->velocity().y, (50.0f - 9.81f) * 0.02f, 1e-4f);
}

TEST(Rigidbody2DMotion, RotationTurnsTheTransformAboutZ) {
    // Turns on both sides and past half and whole turns, where the transform's rotation is
    // taken from the body's cosine and sine by half angles.
    for (const float degreesPerSecond : {90.0f, -90.0f, 179.0f, 181.0f, -200.0f, 500.0f, -700.0f}) {
        SCOPED_TRACE(degreesPerSecond);
        Scene2D scene;
        Object* drop = scene.Drop("Wheel", vec2(0));
        auto* body = drop->GetComponent<Rigidbody2D>();
        body->SetGravityScale(0);
        body->SetAngularDrag(0);
        body->SetAngularVelocity(degreesPerSecond);
        scene.RunSeconds(1.0f);
        const float turned = glm::radians(degreesPerSecond);
        // Compares where the x axis ends up rather than an angle, because whole turns cannot be
        // seen in a rotation. After 500 degrees it points the same way as after 140.
        const vec3 x = drop->transform().rotation() * vec3(1, 0, 0);
        EXPECT_TRUE(Near(vec2(x), vec2(std::cos(turned), std::sin(turned)), 2e-3f));
        EXPECT_NEAR(x.z, 0.0f, 1e-6f);
        // The quaternion must stay of unit length, or the rotation would no longer be a pure turn.
        EXPECT_NEAR(glm::length(drop->transform().rotation()), 1.0f, 1e-5f);
        // Unlike the rotation, the spin keeps its sign and full size, so -700 must not read as 20.
        EXPECT_NEAR(body->angularVelocity(), degreesPerSecond, 1e-3f * std::fabs(degreesPerSecond));
    }
}

// Each row does one bad thing to a falling ball and names the message it must log. The same
// landing check then follows for all rows, so a refused value that still reached the body or its
// shape would show up as a wrong resting place.
TEST(Physics2DInput, BadInputIsRefusedWithAMessageAndChangesNothing) {
    const float nan = std::nanf("");
    struct Case {
        const char* name;
        std::function<void(Scene2D&, Object&)> act;
        const char* message;
    };
    const Case cases[] = {
        {"zero box side",
         [](Scene2D&, Object& o) { o.AddComponent<engine::BoxCollider2D>()->SetSize(vec2(0, 1)); },
         "BoxCollider2D on \"Drop\": size (0, 1) refused: both sides must be finite and above "
         "zero"},
        {"negative radius",
         [](Scene2D&, Object& o) { o.GetComponent<engine::CircleCollider2D>()->SetRadius(-0.1f); },
         "CircleCollider2D on \"Drop\": radius -0.1 refused: it must be finite and above zero"},
        {"polygon of two points",
         [](Scene2D&, Object& o) {
             const vec2 points[] = {{0, 0}, {1, 0}};
             EXPECT_FALSE(o.AddComponent<engine::PolygonCollider2D>()->SetPoints(points));
         },
         "PolygonCollider2D on \"Drop\": points refused: 2 points, 3 needed"},
        {"flat polygon",
         [](Scene2D&, Object& o) {
             // Three points, so the count is fine, but they lie on one line and enclose nothing.
             const vec2 points[] = {{0, 0}, {1, 0}, {2, 0}};
             EXPECT_FALSE(o.AddComponent<engine::PolygonCollider2D>()->SetPoints(points));
         },
         "PolygonCollider2D on \"Drop\": points refused: the outline has no area"},
        {"edge of one point",
         [](Scene2D&, Object& o) {
             // Two equal points count as one, since an edge between them would have no length.
             const vec2 points[] = {{1, 1}, {1, 1}};
             EXPECT_FALSE(o.AddComponent<engine::EdgeCollider2D>()->SetPoints(points));
         },
         "EdgeCollider2D on \"Drop\": points refused: it needs two distinct points"},
        {"edge point not finite",
         [nan](Scene2D&, Object& o) {
             // Only the second point is bad; the message gives its index counted from 0.
             const vec2 points[] = {{0, 0}, {nan, 1}};
             EXPECT_FALSE(o.AddComponent<engine::EdgeCollider2D>()->SetPoints(points));
         },
         "EdgeCollider2D on \"Drop\": points refused: point 1 is (nan, 1)"},
        {"zero mass", [](Scene2D&, Object& o) { o.GetComponent<Rigidbody2D>()->SetMass(0); },
         "Rigidbody2D on \"Drop\": mass 0 refused: it must be finite and above zero"},
        {"force not finite",
         [nan](Scene2D&, Object& o) { o.GetComponent<Rigidbody2D>()->AddForce(vec2(nan, 0)); },
         "Rigidbody2D on \"Drop\": force (nan, 0) refused: it must be finite"},
        {"transform not finite",
         [nan](Scene2D& scene, Object& o) {
             o.transform().SetPosition(vec3(nan, 0, 0));
             // The transform takes the value without complaint, and the check happens when the
             // frame runs, so the bad position has to last through one frame. The start position
             // is put back afterwards for the landing check.
             scene.runner.RunFrame();
             o.transform().SetPosition(vec3(0, 3, 0));
         },
         "Physics2D: the position or rotation of \"Drop\" is not finite; its body stays where it "
         "was"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene2D scene;
        scene.Box("Ground", vec2(0), vec2(10, 1));
        Object* drop = scene.Drop("Drop", vec2(0, 3), 0.5f);
        {
            // The capture lives only in this block, so it holds the messages of the bad call and
            // not those of the fall that follows.
            engine::LogCapture log;
            c.act(scene, *drop);
            // On failure the first captured message is printed, or a note that there was none.
            EXPECT_TRUE(log.Contains(c.message))
                << (log.entries().empty() ? std::string("no message") : log.entries()[0].text);
        }
        // The drop still lands on the ground as a ball of radius 0.5.
        scene.RunSeconds(3.0f);
        // The ground's top at 0.5 plus the radius of 0.5 puts the centre at y = 1. A ball that had
        // taken the radius of -0.1, or lost its body, would not come to rest there.
        EXPECT_TRUE(Near(vec2(drop->transform().position()), vec2(0, 1), 0.02f));
    }
}

}  // namespace
