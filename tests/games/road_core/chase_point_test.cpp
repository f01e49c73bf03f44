// The chase point: snapped to a part's start when it enters within a unit of it, kept where it
// is after a longer jump; the ball closing on it; its flight after the last ramp; slow motion.
#include "games/road_core/chase_point.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/math/euler.h"
#include "games/road_core/road_part.h"
#include "games/road_core/tween_time_scale.h"
#include "platform/headless/headless_runner.h"

namespace road_core {
namespace {

TEST(ChasePoint, EnteringWithinAUnitSnapsToThePartsStartFartherKeepsTheOffset) {
    engine::World world;
    engine::Object* part = world.CreateObject("Part");
    part->transform().SetLocalPosition(glm::vec3(2.0f, 0.0f, 10.0f));
    const struct {
        float z;  // along the part, where the point is as it enters
        float keptZ;
    } cases[] = {{0.19f, 0.0f},    {-1.0f, 0.0f},  {1.0f, 0.0f},
                 {-1.01f, -1.01f}, {-2.0f, -2.0f}, {2.2f, 2.2f}};
    for (const auto& c : cases) {
        engine::Object* point = world.CreateObject("Chase");
        point->transform().SetPosition(glm::vec3(2.3f, 0.4f, 10.0f + c.z));
        AttachChasePoint(*point, *part);
        EXPECT_EQ(point->parent(), part);
        EXPECT_NEAR(point->transform().localPosition().z, c.keptZ, 1e-5f) << "entering at " << c.z;
        EXPECT_NEAR(point->transform().localPosition().x, 0.3f, 1e-5f) << "sideways it stays";
        EXPECT_NEAR(point->transform().localPosition().y, 0.4f, 1e-5f);
    }
}

TEST(ChasePoint, DetachingPutsItUnderItsHomeWhereItWas) {
    engine::World world;
    engine::Object* home = world.CreateObject("Home");
    home->transform().SetLocalPosition(glm::vec3(-400.0f, 0.0f, 0.0f));
    engine::Object* part = world.CreateObject("Part");
    part->transform().SetLocalRotation(engine::AngleAxis(20.0f, glm::vec3(0, 1, 0)));
    engine::Object* point = world.CreateObject("Chase");
    point->AddComponent<Passenger>()->home = home;
    point->SetParent(part, false);
    point->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 1.0f));
    const glm::vec3 at = point->transform().position();
    DetachChasePoint(*point);
    EXPECT_EQ(point->parent(), home);
    EXPECT_NEAR(glm::length(point->transform().position() - at), 0.0f, 1e-4f);
}

TEST(ChasePoint, TheBallClosesOnItAndItFliesUnderAGentleGravity) {
    EXPECT_EQ(Follow(glm::vec3(0.0f), glm::vec3(1.0f, 0.0f, 2.0f), 6.0f, 0.1f),
              glm::vec3(0.6f, 0.0f, 1.2f));
    Flight flight{glm::vec3(0.0f, 1.0f, 2.0f)};
    glm::vec3 point(0.0f);
    for (int i = 0; i < 60; ++i) flight.Step(point, 1.0f / 60.0f);
    // One second: the velocity lost one unit a second of height; the point went z = 2, and
    // y = sum of (1 - i / 60) / 60 over i = 0 ... 59 = 1 - 59 / 120.
    EXPECT_NEAR(flight.velocity.y, 0.0f, 1e-5f);
    EXPECT_NEAR(point.z, 2.0f, 1e-4f);
    EXPECT_NEAR(point.y, 1.0f - 59.0f / 120.0f, 1e-4f);
}

TEST(ChasePoint, TurningTakesTheShortWayAndStopsAtTheTarget) {
    const glm::quat from(1, 0, 0, 0);
    const glm::quat to = engine::AngleAxis(90.0f, glm::vec3(0, 1, 0));
    const glm::quat half = TurnToward(from, to, 0.5f);
    EXPECT_NEAR(glm::degrees(glm::angle(half)), 45.0f, 0.01f);
    EXPECT_NEAR(glm::angle(TurnToward(from, to, 3.0f) * glm::inverse(to)), 0.0f, 1e-3f)
        << "a share above 1 is the whole way";
    // -to is the same turn: still the short way.
    EXPECT_NEAR(glm::degrees(glm::angle(TurnToward(from, -to, 0.5f))), 45.0f, 0.01f);
}

TEST(TweenTimeScale, SlowMotionComesBackToOneExactly) {
    bool done = false;
    EXPECT_FLOAT_EQ(TimeScaleStep(0.4f, 1.0f, 0.8f, 0.5f, done), 0.8f);
    EXPECT_FALSE(done);
    EXPECT_EQ(TimeScaleStep(0.95f, 1.0f, 0.8f, 0.5f, done), 1.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(TimeScaleStep(0.3f, 0.1f, 1.0f, 0.5f, done), 0.1f) << "downward too";

    engine::World world;
    platform::HeadlessRunner runner(world);
    auto* slow = world.CreateObject("Slow")->AddComponent<TweenTimeScale>();
    runner.RunFrame();
    slow->PlayTween(0.4f, 1.0f, 0.8f);
    EXPECT_EQ(world.time().timeScale, 0.4f);
    // 0.6 to climb at 0.8 a scaled second, each real frame worth less while it is slow.
    ASSERT_TRUE(runner.RunUntil([&] { return !slow->isActive; }, 200));
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

TEST(TweenTimeScale, LeavingInSlowMotionGivesNormalTimeBack) {
    engine::World world;
    platform::HeadlessRunner runner(world);
    engine::Object* object = world.CreateObject("Slow");
    auto* slow = object->AddComponent<TweenTimeScale>();
    runner.RunFrame();
    slow->PlayTween(0.4f, 1.0f, 0.8f);
    runner.RunFrames(3);
    ASSERT_LT(world.time().timeScale, 1.0f);
    world.Destroy(object);
    runner.RunFrame();
    EXPECT_EQ(world.time().timeScale, 1.0f);

    auto* again = world.CreateObject("Slow again")->AddComponent<TweenTimeScale>();
    runner.RunFrame();
    again->PlayTween(0.4f, 1.0f, 0.8f);
    again->gameObject().SetActive(false);
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

}  // namespace
}  // namespace road_core
