// The same seed, script and frame time give the same state, bit for bit.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"

namespace {

// Follows the fingers and wanders by the effects stream, so both input and random draws count.
struct Wanderer : engine::Component {
    void Update() override {
        auto& random = world().random().Stream(engine::RandomStreams::kEffects);
        glm::vec3 p = transform().localPosition();
        for (const engine::Touch& t : world().input().touches()) p += glm::vec3(t.deltaPosition, 0);
        p += glm::vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 0) *
             world().time().deltaTime;
        transform().SetLocalPosition(p);
        if (random.Chance(0.05f)) {
            world().CreateObject("Spark", &gameObject())->AddComponent<Wanderer>();
        }
    }
};

uint64_t RunOnce(uint64_t seed) {
    engine::WorldConfig config;
    config.seed = seed;
    engine::World world(std::move(config));
    world.CreateObject("Root")->AddComponent<Wanderer>();
    platform::HeadlessRunner runner(world);
    runner.SetScript(engine::ParseInputScript("3 down 0 100 100\n"
                                              "10 move 0 140 180\n"
                                              "20 down 1 300 300\n"
                                              "40 up 0 150 180\n"
                                              "41 up 1 300 300\n")
                         .events);
    runner.RunFrames(120);
    return world.StateHash();
}

TEST(Determinism, SameScriptedRunTwiceGivesTheSameStateHash) {
    EXPECT_EQ(RunOnce(7), RunOnce(7));
    EXPECT_NE(RunOnce(7), RunOnce(8));
}

}  // namespace
