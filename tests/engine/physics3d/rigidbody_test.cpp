// Bodies under gravity, forces, explosions, freezes, sweeping and kinematic motion.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics3d/physics3d_fixture.h"

namespace {

using namespace physics3d_test;
using engine::ForceMode;
using engine::Rigidbody;

// The rest height has to hold for very different sizes, masses and drop heights, so no tolerance
// is scaled per case. Each case builds its own scene, so nothing carries over from one drop to the
// next.
TEST(RigidbodyRest, SphereDroppedOnBoxComesToRestOnIt) {
    struct Case {
        const char* name;
        float radius;
        float dropHeight;  // of the ball's centre above the box top
        vec3 boxSize;
        float mass;
        engine::CollisionDetection detection;
    };
    const Case cases[] = {
        {"unit ball on a slab", 0.5f, 2.0f, vec3(4, 1, 4), 1.0f,
         engine::CollisionDetection::Discrete},
        {"small ball from high", 0.25f, 6.0f, vec3(2, 0.2f, 2), 1.0f,
         engine::CollisionDetection::Discrete},
        {"heavy ball", 1.0f, 3.0f, vec3(10, 1, 10), 25.0f, engine::CollisionDetection::Discrete},
        {"tiny fast ball on a thin plate", 0.05f, 12.0f, vec3(2, 0.04f, 2), 0.1f,
         engine::CollisionDetection::Continuous},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene scene;
        scene.Box("Box", vec3(0, 1, 0), c.boxSize);
        // The box is centred at y = 1, so its top lies half its height above that. For the slab of
        // height 1 the top is 1.5; the ball of radius 0.5 starts with its centre at 3.5 and must
        // end with it at 2.0.
        const float top = 1.0f + c.boxSize.y / 2;
        Object* ball = scene.Ball("Ball", vec3(0, top + c.dropHeight, 0), c.radius);
        auto* body = ball->GetComponent<Rigidbody>();
        body->SetMass(c.mass);
        // This matters most for the plate: it is 0.04 thick and is hit after a fall of 12, so a
        // tiny ball tested only at its step positions could skip across it.
        body->SetCollisionDetection(c.detection);

        scene.RunSeconds(4.0f);

        // The position alone could be met by a ball just passing through that height, so the speed
        // is checked as well. The 0.02 leaves room for a slight overlap at the contact.
        EXPECT_TRUE(Near(ball->transform().position(), vec3(0, top + c.radius, 0), 0.02f));
        EXPECT_LT(glm::length(body->velocity()), 0.05f);
    }
}

TEST(RigidbodyForces, EachModeChangesVelocityByItsRuleInOneStep) {
    // Fixed step 0.02, mass 2, no gravity: the value applied before the frame's single step.
    struct Case {
        ForceMode mode;
        float expected;  // velocity gained along x from a value of 10
    };
    // Only Force and Impulse divide by the mass, and only Force and Acceleration multiply by the
    // step. A value of 10 therefore gives 0.1, 0.2, 5 and 10, four results far enough apart that
    // swapped modes cannot pass.
    const Case cases[] = {
        {ForceMode::Force, 10.0f * 0.02f / 2.0f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        engine::World world;
        world.time().fixedDeltaTime = 0.02f;
        // The frame is as long as the fixed step, so each RunFrame holds one step. Longer frames
        // would fit in more steps and spoil the distance expected after two frames.
        platform::HeadlessRunner runner(world, 0.02);
        Object* o = world.CreateObject("Body");
        o->AddComponent<engine::SphereCollider>();
        auto* body = o->AddComponent<Rigidbody>();
        body->SetMass(2.0f);
        body->SetUseGravity(false);

        body->AddForce(vec3(10, 0, 0), c.mode);
        runner.RunFrame();
        // The tolerance is absolute up to a speed of 1 and relative above it: 1e-5 for Force, 1e-4
        // for VelocityChange.
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f * std::max(1.0f, c.expected));
        // A force lasts one step only: the next step keeps the velocity.
        runner.RunFrame();
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f * std::max(1.0f, c.expected));
        // Both steps move the body at the full new velocity, so the first step has to update the
        // velocity before the position. Impulse gives 2 * 0.02 * 5 = 0.2; moving first would leave
        // only 0.1.
        EXPECT_NEAR(o->transform().position().x, 2 * 0.02f * c.expected, 1e-5f * (1 + c.expected));
    }
}

TEST(RigidbodyForces, ExplosionFallsOffLinearlyAndStopsAtItsRadius) {
    struct Case {
        float distance;
        float expectedSpeed;  // force 10, radius 2, as a velocity change
    };
    // The speed is 10 * (1 - distance / 2): 7.5 at 0.5 and 0.05 at 1.99. The rows at 2 and 3 check
    // that it stops at zero and does not turn into a pull beyond the radius.
    const Case cases[] = {{0.0f, 10.0f},  {0.5f, 7.5f}, {1.0f, 5.0f}, {1.5f, 2.5f},
                          {1.99f, 0.05f}, {2.0f, 0.0f}, {3.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        PhysicsScene scene;
        Object* piece = scene.Ball("Piece", vec3(1 + c.distance, 3, -2), 0.1f);
        auto* body = piece->GetComponent<Rigidbody>();
        // No frame runs in this test. The transforms are synced by hand and the velocity is read
        // right after the call, so the explosion has to act at once and gravity gets no step in
        // which to add to the result.
        scene.physics.SyncTransforms();

        body->AddExplosionForce(10.0f, vec3(1, 3, -2), 2.0f, 0.0f, ForceMode::VelocityChange);

        EXPECT_NEAR(glm::length(body->velocity()), c.expectedSpeed, 1e-4f);
        // At the centre there is no direction from the blast to the piece, and a zero velocity
        // cannot be normalized, so the direction is checked only for the rows between.
        if (c.distance > 0 && c.expectedSpeed > 0) {
            EXPECT_TRUE(Near(glm::normalize(body->velocity()), vec3(1, 0, 0), 1e-4f));
        }
    }
}

TEST(RigidbodyForces, ExplosionUpwardsModifierTiltsThePushUp) {
    PhysicsScene scene;
    Object* piece = scene.Ball("Piece", vec3(1, 0, 0), 0.1f);
    auto* body = piece->GetComponent<Rigidbody>();
    // The modifier changes the direction but not the falloff. The real distance 1 of radius 2
    // gives 8 * 0.5 = 4, while the direction runs from (0, -1, 0) to (1, 0, 0). Measuring the
    // falloff from the lowered centre, 1.41 away, would give only about 2.3.
    body->AddExplosionForce(8.0f, vec3(0), 2.0f, 1.0f, ForceMode::VelocityChange);
    // Half strength at half the radius, pushed away from a centre lowered by one.
    EXPECT_TRUE(Near(body->velocity(), 4.0f * glm::normalize(vec3(1, 1, 0)), 1e-4f));
}

TEST(RigidbodyMotion, KinematicBodiesIgnoreForcesAndFollowTheirParents) {
    PhysicsScene scene;
    Object* carrier = scene.world.CreateObject("Carrier");
    // The platform's own local position is never written, so any movement it makes has to come
    // through the carrier.
    Object* platform = carrier->CreateChild("Platform");
    platform->AddComponent<engine::BoxCollider>()->SetSize(vec3(4, 0.5f, 4));
    auto* kinematic = platform->AddComponent<Rigidbody>();
    kinematic->SetIsKinematic(true);
    // The platform is 0.5 thick and centred at 0, so its top is at 0.25 and a ball of radius 0.5
    // starts just touching it at 0.75. Lifted by 1 in sixty frames, it should end at 1.75.
    Object* ball = scene.Ball("Ball", vec3(0, 0.75f, 0), 0.5f);
    scene.RunSeconds(0.5f);

    // An upward push would add to the lift if it had any effect, so the platform ending at exactly
    // 1 below also proves that the force was ignored.
    kinematic->AddForce(vec3(0, 1000, 0));
    // The parent lifts the platform a little each frame; the ball rides on it.
    for (int frame = 0; frame < 60; ++frame) {
        carrier->transform().Translate(vec3(0, 1.0f / 60.0f, 0));
        scene.runner.RunFrame();
    }
    EXPECT_TRUE(Near(platform->transform().position(), vec3(0, 1, 0), 1e-4f));
    EXPECT_NEAR(ball->transform().position().y, 1.75f, 0.05f);
}

TEST(RigidbodyMotion, FrozenAxesDoNotMove) {
    PhysicsScene scene;
    Object* ball = scene.Ball("Ball", vec3(0, 5, 0));
    auto* body = ball->GetComponent<Rigidbody>();
    // Flags combine with a bitwise or. Freezing Y has to withstand both gravity and the upward
    // velocity of 3 set below, while X stays free and covers 1 unit in one second.
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezeRotation);
    body->SetVelocity(vec3(1, 3, 0));
    body->AddTorque(vec3(0, 0, 50), ForceMode::Impulse);
    scene.RunSeconds(1.0f);
    EXPECT_NEAR(ball->transform().position().x, 1.0f, 0.02f);
    // Compared almost exactly, unlike x: a frozen axis may not drift even slightly.
    EXPECT_FLOAT_EQ(ball->transform().position().y, 5.0f);
    EXPECT_LT(glm::length(body->angularVelocity()), 1e-4f);
}

TEST(RigidbodyMotion, SmallFastBodyPassesThinWallOnlyWhenDiscrete) {
    struct Case {
        engine::CollisionDetection detection;
        bool passes;
    };
    for (const Case c : {Case{engine::CollisionDetection::Discrete, true},
                         Case{engine::CollisionDetection::Continuous, false}}) {
        SCOPED_TRACE(static_cast<int>(c.detection));
        PhysicsScene scene;
        scene.Box("Wall", vec3(0, 0, 0), vec3(4, 4, 0.02f));
        // The start is chosen so that no step position touches the wall. Steps of 1.2 lead from
        // -1.3 to -0.1 and then to 1.1, while the ball of radius 0.05 meets the wall only within
        // 0.06 of zero. Starting at -1.2 would put a step right inside the wall, and the discrete
        // case would no longer show a miss.
        Object* blob = scene.Ball("Blob", vec3(0, 0, -1.3f), 0.05f);
        auto* body = blob->GetComponent<Rigidbody>();
        body->SetUseGravity(false);
        body->SetCollisionDetection(c.detection);
        body->SetVelocity(vec3(0, 0, 60));  // 1.2 m a step
        scene.RunSeconds(0.2f);
        EXPECT_EQ(blob->transform().position().z > 0.0f, c.passes);
    }
}

TEST(RigidbodyMotion, MovePositionTakesEffectAtTheNextStep) {
    PhysicsScene scene;
    Object* o = scene.Ball("Mover", vec3(0));
    auto* body = o->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    // The call only records a target. The transform still reads the old position until a step
    // carries the move out, which is why it is checked both before and after the frame.
    body->MovePosition(vec3(2, 0, 0));
    EXPECT_TRUE(Near(o->transform().position(), vec3(0), 1e-6f));
    scene.runner.RunFrame();
    EXPECT_TRUE(Near(o->transform().position(), vec3(2, 0, 0), 1e-5f));
}

TEST(RigidbodyMotion, MovePositionCarriesTheCollidersWithTheBodyThroughTheStep) {
    PhysicsScene scene;
    Object* mover = scene.Ball("Mover", vec3(0));
    auto* body = mover->GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    Object* target = scene.Ball("Target", vec3(3, 0, 0));
    auto* pushed = target->GetComponent<Rigidbody>();
    // Without this the target would already drop during the first frame and no longer be level
    // with the mover.
    pushed->SetUseGravity(false);
    auto* log = target->AddComponent<ContactLog>();
    scene.runner.RunFrame();
    // Half a metre into the target: they meet in the very step that moves the mover.
    body->MovePosition(vec3(2.5f, 0, 0));
    scene.runner.RunFrame();
    // The entry names the other object and its tag. Exactly one is expected, so a missed contact
    // and a repeated enter both fail.
    EXPECT_EQ(log->Count("enter Mover (Untagged)"), 1);
    EXPECT_GT(pushed->velocity().x, 0.0f);
}

TEST(RigidbodyMotion, SleepingBodyStaysUntilWokenOrPushed) {
    PhysicsScene scene;
    Object* ball = scene.Ball("Ball", vec3(0, 5, 0));
    auto* body = ball->GetComponent<Rigidbody>();
    scene.runner.RunFrame();
    // The body is put to sleep in mid-air after one frame of falling; the tolerance of 0.01 below
    // leaves room for that first bit of fall.
    body->Sleep();
    scene.RunSeconds(0.5f);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(ball->transform().position().y, 5.0f, 0.01f);
    // The push is sideways, so the drop below 4 can only come from gravity acting again once the
    // body is awake. At 9.81 half a second of falling covers about 1.2.
    body->AddForce(vec3(0, 0, 1));
    scene.RunSeconds(0.5f);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_LT(ball->transform().position().y, 4.0f);
}

TEST(RigidbodyMotion, GameCodeMovingADynamicBodyTeleportsIt) {
    PhysicsScene scene;
    Object* ball = scene.Ball("Ball", vec3(0, 5, 0));
    scene.RunSeconds(0.5f);
    // Only the position is replaced. The ball has been falling for half a second, so y gets a
    // wider tolerance for the next frame's fall, while x has to stay where it was put.
    ball->transform().SetPosition(vec3(10, 20, 0));
    scene.runner.RunFrame();
    EXPECT_NEAR(ball->transform().position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(ball->transform().position().y, 20.0f, 0.2f);
}

TEST(RigidbodyMotion, CentreOfMassIsTheMiddleOfTheColliders) {
    PhysicsScene scene;
    Object* o = scene.world.CreateObject("Dumbbell");
    o->transform().SetPosition(vec3(5, 0, 0));
    auto* body = o->AddComponent<Rigidbody>();
    for (float x : {1.0f, 3.0f}) {
        Object* weight = o->CreateChild("Weight");
        // The offsets are relative to the parent at x = 5, so the two equal boxes sit at 6 and 8
        // and their middle is 7. The parent's own origin has no collider and must not pull the
        // centre towards 5.
        weight->transform().SetLocalPosition(vec3(x, 0, 0));
        weight->AddComponent<engine::BoxCollider>();
    }
    // The colliders were added after the body and no frame runs, so the physics has to be brought
    // up to date by hand before the centre is read.
    scene.physics.SyncTransforms();
    EXPECT_TRUE(Near(body->worldCenterOfMass(), vec3(7, 0, 0), 1e-5f));
}

}  // namespace

namespace {

// A pile of balls and crates on a turning kinematic paddle, with contact callbacks.
uint64_t RunPile() {
    PhysicsScene scene;
    scene.Box("Ground", vec3(0), vec3(10, 1, 10));
    Object* paddle = scene.Box("Paddle", vec3(0, 1, 0), vec3(6, 0.3f, 0.5f));
    paddle->AddComponent<Rigidbody>()->SetIsKinematic(true);
    for (int i = 0; i < 12; ++i) {
        // The pieces form a rising diagonal from (-2, 3) to about (2.07, 9.6), with z cycling
        // through 0, 0.1 and 0.2. They land at different moments and off centre, which gives the
        // solver a varied set of contacts.
        const vec3 at(-2.0f + 0.37f * static_cast<float>(i), 3.0f + 0.6f * static_cast<float>(i),
                      0.1f * static_cast<float>(i % 3));
        Object* o = i % 2 ? scene.Ball("Ball", at, 0.3f) : scene.Box("Crate", at, vec3(0.5f));
        // The balls already come with a body from the scene helper and the crates do not, so one
        // is added only where it is missing.
        if (!o->GetComponent<Rigidbody>()) o->AddComponent<Rigidbody>();
        o->AddComponent<ContactLog>();
    }
    for (int frame = 0; frame < 150; ++frame) {
        // The paddle is turned through its transform, as game code would do it, by 2 a frame and
        // 300 in all.
        paddle->transform().Rotate(vec3(0, 2, 0));
        scene.runner.RunFrame();
    }
    return scene.world.StateHash();
}

}  // namespace

TEST(Physics3DRuns, TheSameSceneTwiceEndsInTheSameStateBitForBit) {
    // The hashes have to be equal, with no tolerance. Both runs share one process but build
    // separate worlds, so a result that depends on leftovers of the first run or on memory
    // addresses can show up here.
    EXPECT_EQ(RunPile(), RunPile());
}
