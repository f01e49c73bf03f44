// The part lists: the ball always goes on to the first part ahead, and parts go after the
// game's delays, never in the frame they were asked to go, without taking their passengers.
#include "games/road_core/road_parts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/world.h"
#include "games/road_core/road_part.h"
#include "platform/headless/headless_runner.h"

namespace road_core {
namespace {

// Runs a job in its next per-frame step, as the game asks parts to go: inside a frame.
class InFrame : public engine::Component {
public:
    std::function<void()> job;
    void Update() override {
        if (job) std::exchange(job, nullptr)();
    }
};

class PartListsTest : public ::testing::Test {
protected:
    // Asks in a frame of its own; the frames counted after it are the ones the part lives on.
    void AskInAFrame(std::function<void()> job) {
        world.CreateObject("Asker")->AddComponent<InFrame>()->job = std::move(job);
        runner.RunFrame();
    }
    RoadPart& MakePart(const std::string& name) {
        return *world.CreateObject(name)->AddComponent<RoadPart>();
    }
    // How many frames of 1/60 s after asking the part lives on (it dies at a frame's end).
    int FramesLived(const engine::Handle<RoadPart>& part, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            runner.RunFrame();
            if (!part) return frame;
        }
        return -1;
    }

    engine::World world;
    platform::HeadlessRunner runner{world};
    PartLists<RoadPart> lists;
};

TEST_F(PartListsTest, TheBallGoesOnToTheFirstPartLeft) {
    RoadPart& a = MakePart("a");
    RoadPart& b = MakePart("b");
    RoadPart& c = MakePart("c");
    lists.parts = {&a, &b, &c};
    EXPECT_EQ(lists.BallNeedNextPart(nullptr), &a) << "the first step keeps the first part";
    EXPECT_EQ(lists.BallNeedNextPart(&a), &b);
    EXPECT_EQ(lists.parts.size(), 2u) << "parts starts with the ball's part";
    world.DestroyImmediate(&c.gameObject());
    EXPECT_EQ(lists.BallNeedNextPart(&b), nullptr) << "a destroyed part is no part";
    EXPECT_TRUE(lists.parts.empty());
}

TEST_F(PartListsTest, DestroyPartWaitsItsDelayButNeverGoesInTheFrameAsked) {
    lists.delays.destroyPart = 0.01f;
    RoadPart& part = MakePart("left");
    lists.parts = {&part};
    const engine::Handle<RoadPart> handle(&part);
    AskInAFrame([&] { lists.DestroyPart(part); });
    EXPECT_TRUE(lists.parts.empty());
    EXPECT_TRUE(handle) << "still there after the frame it was asked in";
    EXPECT_EQ(FramesLived(handle, 10), 1) << "0.01 s is over within the next frame";
}

TEST_F(PartListsTest, DestroyAllPartsGoesAtOnceOrAfterAboutTwoSeconds) {
    engine::RandomStream random(3);
    for (bool immediately : {true, false}) {
        std::vector<engine::Handle<RoadPart>> made;
        for (int i = 0; i < 20; ++i) {
            RoadPart& part = MakePart("p" + std::to_string(i));
            (i % 2 ? lists.parts : lists.forDelete).emplace_back(&part);
            made.emplace_back(&part);
        }
        int hooked = 0;
        AskInAFrame(
            [&] { lists.DestroyAllParts(immediately, random, [&](RoadPart&) { ++hooked; }); });
        EXPECT_EQ(hooked, 10) << "only the parts ahead break their rings";
        EXPECT_TRUE(lists.parts.empty());
        EXPECT_TRUE(lists.forDelete.empty());
        int shortest = 1000, longest = 0;
        for (int frame = 1; frame <= 200; ++frame) {
            runner.RunFrame();
            const int alive = static_cast<int>(
                std::count_if(made.begin(), made.end(), [](auto& h) { return bool(h); }));
            if (alive < 20 && shortest == 1000) shortest = frame;
            if (alive == 0) {
                longest = frame;
                break;
            }
        }
        if (immediately) {
            EXPECT_EQ(shortest, 1);
            EXPECT_EQ(longest, 1);
        } else {
            // 2 ± 0.3 seconds at 60 frames a second, counted from the frame that asked: from
            // frame 101 to frame 138 after it.
            EXPECT_GE(shortest, 101);
            EXPECT_LE(longest, 138);
            EXPECT_GT(longest, shortest) << "each part draws its own delay";
        }
    }
}

TEST_F(PartListsTest, APartThatGoesLeavesItsPassengersBehind) {
    engine::Object* home = world.CreateObject("Home");
    RoadPart& part = MakePart("carrier");
    part.transform().SetLocalPosition(glm::vec3(5.0f, 0.0f, 0.0f));
    engine::Object* rider = world.CreateObject("Chase point");
    rider->AddComponent<Passenger>()->home = home;
    rider->SetParent(&part.gameObject(), false);
    rider->transform().SetLocalPosition(glm::vec3(0.0f, 1.0f, 0.5f));
    engine::Object* cargo = part.gameObject().CreateChild("Ring");
    const engine::Handle<engine::Object> riderHandle(rider), cargoHandle(cargo);
    lists.parts = {&part};
    lists.DestroyPart(part);
    runner.RunFrames(2);
    ASSERT_TRUE(riderHandle) << "the passenger goes on";
    EXPECT_EQ(rider->parent(), home);
    EXPECT_EQ(rider->transform().position(), glm::vec3(5.0f, 1.0f, 0.5f)) << "where it was";
    EXPECT_FALSE(cargoHandle) << "what belongs to the part goes with it";
}

}  // namespace
}  // namespace road_core
