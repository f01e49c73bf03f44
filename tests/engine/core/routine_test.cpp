// Every kind of wait at time scale 1 and 0, stopping by name, and stopping with the owner.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "platform/headless/headless_runner.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Routine;

struct Owner : engine::Component {
    int steps = 0;
    // The body is taken by value and so lives in this coroutine's frame. A lambda coroutine
    // reaches its captures through the lambda object, which must outlive every wait; a temporary
    // called directly would be gone by the first resume.
    Routine Run(std::function<Routine(Owner&)> body) { co_await body(*this); }
};

// An operation that the test finishes by hand, by setting done.
struct Flag : engine::AsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
};

class RoutineTest : public test_support::HeadlessTest {
protected:
    Owner* owner = world.CreateObject("Owner")->AddComponent<Owner>();
};

// Counts before it waits, so the first step is taken at the start and n frames give n + 1 steps.
Routine CountFrames(Owner& o) {
    while (true) {
        ++o.steps;
        co_await engine::WaitNextFrame{};
    }
}

Routine AfterScaledSecond(Owner& o) {
    co_await engine::WaitSeconds{1.0f};
    o.steps = 1;
}

Routine AfterRealSecond(Owner& o) {
    co_await engine::WaitRealSeconds{1.0f};
    o.steps = 1;
}

Routine AtEndOfFrame(Owner& o) {
    co_await engine::WaitEndOfFrame{};
    o.steps = 1;
}

// Adds 10 where Outer adds 1, so the sum tells who has finished: 10 is the inner routine alone, 11
// both.
Routine Inner(Owner& o) {
    co_await engine::WaitNextFrame{};
    o.steps += 10;
}

Routine Outer(Owner& o) {
    co_await Inner(o);
    o.steps += 1;
}

struct WaitCase {
    const char* name;
    Routine (*routine)(Owner&);
    float timeScale;
    int framesToRun;
    int expectedSteps;
};

class RoutineWaits : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeWhenTheirWaitIsOver) {
    const WaitCase& c = GetParam();
    // Set before the routine starts, so the whole wait runs at this scale.
    world.time().timeScale = c.timeScale;
    owner->StartRoutine(c.routine(*owner), c.name);
    runner.RunFrames(c.framesToRun);
    EXPECT_EQ(owner->steps, c.expectedSteps) << c.name << " at scale " << c.timeScale;
}

// At 60 frames a second, 59 and 61 frames lie on either side of one second; 60 is avoided, as
// rounding could decide it. At scale 0 the scaled wait never ends, while the real one takes as
// long as at scale 1.
INSTANTIATE_TEST_SUITE_P(
    AllKinds, RoutineWaits,
    ::testing::Values(
        // The first step runs when started; each frame after adds one.
        WaitCase{"frames", CountFrames, 1, 3, 4}, WaitCase{"frames", CountFrames, 0, 3, 4},
        WaitCase{"scaled", AfterScaledSecond, 1, 59, 0},
        WaitCase{"scaled", AfterScaledSecond, 1, 61, 1},
        WaitCase{"scaled", AfterScaledSecond, 0, 200, 0},
        WaitCase{"real", AfterRealSecond, 1, 61, 1}, WaitCase{"real", AfterRealSecond, 0, 61, 1},
        WaitCase{"endOfFrame", AtEndOfFrame, 0, 1, 1},
        // The inner routine starts at once; the outer resumes in the frame the inner ends.
        WaitCase{"nested", Outer, 1, 1, 11}),
    [](const auto& info) {
        // Test names must be unique, so the frame count is part of them: it alone separates
        // scaled_scale1_59 from scaled_scale1_61. The scale is cut to an int, so 0.5 would read as
        // 0.
        return std::string(info.param.name) + "_scale" +
               std::to_string(static_cast<int>(info.param.timeScale)) + "_" +
               std::to_string(info.param.framesToRun);
    });

TEST_F(RoutineTest, ConditionAndAsyncWaits) {
    bool ready = false;
    auto flag = std::make_shared<Flag>();
    // Started through Run, which keeps the lambda alive; ready is captured by reference, so the
    // wait sees the change made below.
    owner->StartRoutine(owner->Run([&](Owner& o) -> Routine {
        co_await engine::WaitUntil{[&] { return ready; }};
        o.steps = 1;
        co_await engine::WaitFor{flag};
        o.steps = 2;
    }));
    runner.RunFrames(3);
    EXPECT_EQ(owner->steps, 0);
    ready = true;
    runner.RunFrame();
    EXPECT_EQ(owner->steps, 1);
    flag->done = true;
    runner.RunFrame();
    EXPECT_EQ(owner->steps, 2);
    // A routine that has run to its end is no longer counted as running.
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, StopByNameStopsOnlyThatRoutine) {
    Owner* other = world.CreateObject("Other")->AddComponent<Owner>();
    // Both owners use the same name on purpose: a name counts only within its owner.
    owner->StartRoutine(CountFrames(*owner), "Count");
    other->StartRoutine(CountFrames(*other), "Count");
    runner.RunFrame();
    owner->StopRoutine("Count");
    EXPECT_FALSE(owner->IsRoutineRunning("Count"));
    runner.RunFrames(2);
    // One step at the start and one frame make 2; the other routine goes on for two more frames
    // and reaches 4.
    EXPECT_EQ(owner->steps, 2);
    EXPECT_EQ(other->steps, 4);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndRestartUnderItsName) {
    // The loading caption works this way: each step starts the next one and ends.
    struct Caption : engine::Component {
        int dots = 0;
        Routine Step() {
            co_await engine::WaitRealSeconds{0.1f};
            ++dots;
            // The stop comes before the start, as the new routine has the same name and a later
            // stop would match it too. The code after the stop must still run, or the chain would
            // end here.
            StopRoutine("Step");
            StartRoutine(Step(), "Step");
        }
    };
    auto* caption = world.CreateObject("Caption")->AddComponent<Caption>();
    caption->StartRoutine(caption->Step(), "Step");
    runner.RunFrames(40);
    // 40 frames are about 0.67 s, room for six steps of 0.1 s at most; asking for 5 allows for the
    // frames lost between steps.
    EXPECT_GE(caption->dots, 5);
    EXPECT_EQ(world.routines().runningCount(), 1u);
}

TEST_F(RoutineTest, StopWhenOwnerIsDestroyedOrHidden) {
    owner->StartRoutine(CountFrames(*owner));
    runner.RunFrame();
    owner->gameObject().SetActive(false);
    // Hiding the owner ends its routines at once, without waiting for a frame.
    EXPECT_EQ(world.routines().runningCount(), 0u);
    owner->gameObject().SetActive(true);
    runner.RunFrames(3);
    EXPECT_EQ(owner->steps, 2);  // not resumed after being shown again

    owner->StartRoutine(CountFrames(*owner));
    world.Destroy(&owner->gameObject());
    // The destroyed owner is checked after a frame, unlike the hidden one above.
    runner.RunFrame();
    EXPECT_EQ(world.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, HiddenOwnerCannotStartARoutine) {
    engine::LogCapture log;
    owner->gameObject().SetActive(false);
    // The refused start returns false and not even the first step runs: calling CountFrames only
    // creates the routine, so steps stays 0.
    EXPECT_FALSE(owner->StartRoutine(CountFrames(*owner), "Count"));
    EXPECT_EQ(owner->steps, 0);
    EXPECT_TRUE(log.ContainsPart("is hidden"));
}

}  // namespace
