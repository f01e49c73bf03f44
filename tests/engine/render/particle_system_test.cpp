// Particle emission, lifetimes, clearing with children, fireworks and real-time effects.
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/headless_world.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public test_support::HeadlessTest {
protected:
    // A system that only does what the test asks: no steady stream, long-lived particles.
    ParticleSystem* MakeSystem(engine::Object* object) {
        // Rate 0 leaves emission to bursts and Emit, and a 100 s lifetime outlasts the runs here,
        // so a count shows everything emitted so far. Tests that need deaths or a stream set those
        // values again.
        auto* ps = object->AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = 0.0f;
        ps->main.startLifetime = 100.0f;
        return ps;
    }

    engine::Object* object = world.CreateObject("Effect");
    ParticleSystem* system = MakeSystem(object);
};

TEST_F(ParticleSystemTest, ABurstOfNEmitsN) {
    system->emission.bursts = {{0.0f, 25, 25, 1, 0.01f}};
    runner.RunFrame();
    EXPECT_EQ(system->particleCount(), 25);
    runner.RunFrames(30);
    EXPECT_EQ(system->particleCount(), 25) << "one cycle only";
}

TEST_F(ParticleSystemTest, RepeatedBurstsFireEachCycleAndLoopingStartsThemAgain) {
    system->main.duration = 1.0f;
    // Four particles at 0.1, 0.3 and 0.5 s make 12 in the one-second round. The second 60 frames
    // replay the round, and as nothing has died the count is 24.
    system->emission.bursts = {{0.1f, 4, 4, 3, 0.2f}};
    runner.RunFrames(60);
    EXPECT_EQ(system->particleCount(), 12);
    runner.RunFrames(60);
    EXPECT_EQ(system->particleCount(), 24);
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsThatManyPerSecond) {
    system->emission.rateOverTime = 30.0f;
    runner.RunFrames(60);
    EXPECT_NEAR(system->particleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, EmitStopsAtMaxParticles) {
    system->main.maxParticles = 10;
    system->Emit(25);
    EXPECT_EQ(system->particleCount(), 10);
}

TEST_F(ParticleSystemTest, ClearEmptiesChildrenToo) {
    engine::Object* childObject = object->CreateChild("Sparks");
    ParticleSystem* child = MakeSystem(childObject);
    system->Emit(5);
    child->Emit(7);
    // Passing false spares the child's 7 particles; the call without an argument further down
    // takes them too.
    system->Clear(false);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 7);
    system->Emit(5);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
}

TEST_F(ParticleSystemTest, RealTimeParticlesAdvanceAtTimeScaleZero) {
    engine::Object* scaledObject = world.CreateObject("Scaled");
    ParticleSystem* scaled = MakeSystem(scaledObject);
    system->main.useUnscaledTime = true;
    for (ParticleSystem* ps : {system, scaled}) {
        ps->emission.rateOverTime = 20.0f;
        ps->main.startSpeed = 2.0f;
    }
    // One frame at normal speed gives both systems a start before the clock stops, so the frozen
    // one has a time to hold on to.
    runner.RunFrame();
    world.time().timeScale = 0.0f;
    const int scaledCount = scaled->particleCount();
    const float scaledTime = scaled->time();
    runner.RunFrames(60);
    EXPECT_EQ(scaled->particleCount(), scaledCount);
    EXPECT_FLOAT_EQ(scaled->time(), scaledTime);
    EXPECT_NEAR(system->particleCount(), 20, 1);
    ASSERT_GT(system->particleCount(), 0);
    EXPECT_GT(glm::length(system->particles()[0].position), 1.5f) << "they move, too";
}

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsOnceItsLastParticleDies) {
    system->main.looping = false;
    system->main.duration = 0.5f;
    system->main.startLifetime = 0.5f;
    system->emission.rateOverTime = 20.0f;
    // Emission ends at 0.5 s and the last particles live until about 1 s. Frame 40 is at 0.67 s,
    // between the two; frame 80 is at 1.33 s, after both.
    runner.RunFrames(40);
    EXPECT_TRUE(system->isPlaying()) << "its last particles still live";
    EXPECT_FALSE(system->isEmitting());
    runner.RunFrames(40);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, FireworksBurstWhereTheRocketDies) {
    system->main.startLifetime = 0.5f;
    system->main.startSpeed = 4.0f;
    system->main.simulationSpace = engine::ParticleSpace::World;
    // No angle and no radius send the rocket from the object's centre straight along its axis, so
    // the place of its death can be worked out.
    system->shape.angle = 0.0f;
    system->shape.radius = 0.0f;
    ParticleSystem* sparks = MakeSystem(object->CreateChild("Sparks"));
    sparks->main.simulationSpace = engine::ParticleSpace::World;
    sparks->main.startSpeed = 0.0f;
    sparks->shape.enabled = false;
    // Due at time 0, this burst would show within the first 20 frames if the sparks ran by
    // themselves. After the rocket's death the ten stay put, having no speed and no shape offset.
    sparks->emission.bursts = {{0.0f, 10, 10, 1, 0.01f}};
    system->AddSubEmitterOnDeath(sparks);
    system->Emit(1);
    runner.RunFrames(20);
    EXPECT_EQ(sparks->particleCount(), 0) << "a sub-emitter does not fire by its own timeline";
    runner.RunFrames(20);
    EXPECT_EQ(system->particleCount(), 0);
    ASSERT_EQ(sparks->particleCount(), 10);
    // Straight up the object's +z at 4 units per second for half a second.
    EXPECT_NEAR(sparks->particles()[0].position.z, 2.0f, 0.1f);
}

TEST_F(ParticleSystemTest, SimulateRestartsAndFastForwards) {
    system->emission.rateOverTime = 10.0f;
    system->Emit(50);
    // The restart throws away the 50 emitted by hand; 2 s at 10 per second leave 20, not 70.
    system->Simulate(2.0f);
    EXPECT_NEAR(system->particleCount(), 20, 1);
    EXPECT_NEAR(system->time(), 2.0f, 1e-4f);
}

TEST(ParticleDeterminismTest, TheSameSeedGivesTheSameParticles) {
    // Each call builds its own world, so the seed is the one input that differs. Positions are
    // copied out because the world ends with the call.
    const auto positions = [](uint64_t seed) {
        engine::WorldConfig config;
        config.seed = seed;
        engine::World world(std::move(config));
        auto* ps = world.CreateObject("Effect")->AddComponent<ParticleSystem>();
        ps->shape.shape = engine::ParticleShape::Sphere;
        ps->main.startSpeed = engine::MinMaxCurve::Between(1.0f, 3.0f);
        platform::HeadlessRunner(world).RunFrames(30);
        std::vector<glm::vec3> out;
        for (const auto& p : ps->particles()) out.push_back(p.position);
        return out;
    };
    EXPECT_EQ(positions(7), positions(7));
    // Also backs up the check above: if nothing were emitted, both lists would be empty and equal,
    // and this one would fail.
    EXPECT_NE(positions(7), positions(8));
}

}  // namespace
