// The rotator's program: a one-second ramp from the speed it turns at, steps that end after their
// time and go round, steps of no time that never end, and turning about world or own axes.
#include "games/common/rotator.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "platform/headless/headless_runner.h"

namespace minigame {
namespace {

TEST(Rotator, ANewStepRampsFromTheCurrentSpeedAndIsAtItsTargetAfterOneSecond) {
    for (const int hertz : {30, 60, 144}) {
        Rotator rotator;
        rotator.curSpeed = 20.0f;  // left from an earlier program
        rotator.curProgram = {{5.0f, 80.0f}};
        rotator.StartRotate();
        const float dt = 1.0f / static_cast<float>(hertz);
        float turned = 0;
        for (int frame = 0; frame < hertz / 2; ++frame) turned += rotator.Advance(dt);
        EXPECT_NEAR(rotator.curSpeed, 50.0f, 0.5f) << hertz << " Hz: half way after half a second";
        for (int frame = hertz / 2; frame < hertz; ++frame) turned += rotator.Advance(dt);
        EXPECT_NEAR(rotator.curSpeed, 80.0f, 1e-3f) << hertz << " Hz";
        // Over the ramp the ring turns about the mean of the two speeds.
        EXPECT_NEAR(turned, 50.0f, 1.5f) << hertz << " Hz";
        rotator.Advance(dt);
        EXPECT_FLOAT_EQ(rotator.curSpeed, 80.0f) << "held at the target";
    }
}

TEST(Rotator, StepsEndAfterTheirTimeAndTheProgramGoesRound) {
    Rotator rotator;
    rotator.curProgram = {{0.5f, 10.0f}, {0.25f, -10.0f}};
    rotator.StartRotate();
    // Frames of an eighth of a second add up exactly.
    const float dt = 0.125f;
    for (int i = 0; i < 3; ++i) rotator.Advance(dt);
    EXPECT_EQ(rotator.curIndex, 0);
    rotator.Advance(dt);
    EXPECT_EQ(rotator.curIndex, 1);
    EXPECT_FLOAT_EQ(rotator.targetSpeed, -10.0f);
    for (int i = 0; i < 2; ++i) rotator.Advance(dt);
    EXPECT_EQ(rotator.curIndex, 0) << "back to the first step after the last";
    EXPECT_FLOAT_EQ(rotator.targetSpeed, 10.0f);
}

TEST(Rotator, AStepOfNoTimeNeverEnds) {
    for (const float time : {0.0f, -1.0f}) {
        Rotator rotator;
        rotator.curProgram = {{time, 30.0f}, {1.0f, 90.0f}};
        rotator.StartRotate();
        for (int i = 0; i < 600; ++i) rotator.Advance(1.0f / 60.0f);
        EXPECT_EQ(rotator.curIndex, 0);
        EXPECT_FLOAT_EQ(rotator.curSpeed, 30.0f);
    }
}

TEST(Rotator, ResettingThePlaceKeepsTheSpeedSoANewProgramRampsFromIt) {
    engine::World world;
    // Built in one batch, as scenes are, so the rotator wakes with its object set.
    world.BeginConstruction();
    engine::Object* ring = world.CreateObject("Ring");
    ring->transform().SetRotation(engine::FromEulerDegrees({0.0f, 30.0f, 0.0f}));
    auto* rotator = ring->AddComponent<Rotator>();
    rotator->rotateObject = ring;
    world.EndConstruction();
    rotator->curProgram = {{0.0f, 90.0f}};
    rotator->StartRotate();
    rotator->isRotate = true;
    platform::HeadlessRunner runner(world);
    runner.RunFrames(120);
    EXPECT_FLOAT_EQ(rotator->curSpeed, 90.0f);

    rotator->curProgram = {{0.0f, -90.0f}};
    rotator->FullResetRotation();
    EXPECT_NEAR(ring->transform().eulerAngles().y, 30.0f, 1e-3f) << "back at the start";
    EXPECT_FLOAT_EQ(rotator->startSpeed, 90.0f) << "from the speed it had";
    runner.RunFrame();
    EXPECT_GT(rotator->curSpeed, 80.0f);
}

TEST(Rotator, TurnsAboutTheWorldsAxisOrItsOwn) {
    for (const RotationSpace space : {RotationSpace::World, RotationSpace::Local}) {
        engine::World world;
        engine::Object* holder = world.CreateObject("Holder");
        // Tipped over, so its own up lies along the world's forward axis.
        holder->transform().SetRotation(engine::FromEulerDegrees({90.0f, 0.0f, 0.0f}));
        engine::Object* ring = holder->CreateChild("Ring");
        auto* rotator = ring->AddComponent<Rotator>();
        rotator->rotateObject = ring;
        rotator->rotateSpace = space;
        rotator->curSpeed = 90.0f;
        rotator->curProgram = {{0.0f, 90.0f}};
        rotator->StartRotate();
        rotator->isRotate = true;
        platform::HeadlessRunner runner(world, 0.25);
        runner.RunFrame();
        // A quarter of a second at 90 degrees a second about y: the ring's right turns 22.5
        // degrees, in the world's floor or in its holder's tipped plane.
        const glm::vec3 right = ring->transform().right();
        const float turned = std::sin(glm::radians(22.5f));
        if (space == RotationSpace::World) {
            EXPECT_NEAR(right.y, 0.0f, 1e-4f);
            EXPECT_NEAR(std::abs(right.z), turned, 1e-3f);
        } else {
            EXPECT_NEAR(right.z, 0.0f, 1e-4f);
            EXPECT_NEAR(std::abs(right.y), turned, 1e-3f);
        }
    }
}

}  // namespace
}  // namespace minigame
