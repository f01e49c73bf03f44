// The road's path and roll, worked by hand: every step one segment long, the wander clamped, the
// last seven bending toward the ramp; the bank wandering by the draws, fading over the last five
// segments, never past 15 degrees.
#include "games/road_core/road_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/random.h"
#include "games/road_core/road_segment.h"

namespace road_core {
namespace {

constexpr PathShape kShape{0.03f, 0.027f, glm::vec3(0.0f, 0.5f, 5.0f)};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float within = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
    EXPECT_NEAR(actual.z, expected.z, within);
}

TEST(RoadPath, EachStepIsTheOneBeforePlusItsOffsetClampedAndOneSegmentLong) {
    // Offsets of 0.01 a step to the right: the wander passes the 0.03 clamp on step 3.
    int calls = 0;
    const std::vector<glm::vec3> path = RoadPath(10, kShape, [&](int) {
        ++calls;
        return glm::vec3(0.01f, 0.0f, 0.0f);
    });
    ASSERT_EQ(path.size(), 10u);
    EXPECT_EQ(calls, 2) << "offsets only for 0 < i < n - 7";
    ExpectNear(path[0], {0.0f, 0.0f, 0.2f});
    // Step 1: (0, 0, 0.2) + (0.01, 0, 0) made 0.2 long.
    const float l1 = std::sqrt(0.01f * 0.01f + 0.2f * 0.2f);
    ExpectNear(path[1], glm::vec3(0.01f, 0.0f, 0.2f) * (0.2f / l1));
    // Step 2 adds to step 1 as it was stored.
    const glm::vec3 s2 = path[1] + glm::vec3(0.01f, 0.0f, 0.0f);
    ExpectNear(path[2], s2 * (0.2f / glm::length(s2)));
    // Steps 3 to 9 bend: lerp(normalised previous, normalised (0, 0.5, 5), 0.3), 0.2 long.
    const glm::vec3 bend = glm::normalize(glm::vec3(0.0f, 0.5f, 5.0f));
    const glm::vec3 s3 = glm::normalize(path[2]) * 0.7f + bend * 0.3f;
    ExpectNear(path[3], s3 * (0.2f / glm::length(s3)));
    for (const glm::vec3& step : path) EXPECT_NEAR(glm::length(step), 0.2f, 1e-6f);
    // Bent seven times at 0.3 the road points almost at the ramp's direction.
    EXPECT_NEAR(glm::dot(glm::normalize(path[9]), bend), 1.0f, 1e-3f);
}

TEST(RoadPath, TheWanderStaysInsideItsClamps) {
    const std::vector<glm::vec3> path =
        RoadPath(50, kShape, [](int) { return glm::vec3(0.04f, 0.05f, 0.0f); });
    for (int i = 1; i < 43; ++i) {
        // Clamped to (0.03, 0.027, z) before it was made one segment long: the ratio keeps the
        // clamp, and the length barely moves it.
        const glm::vec3 s = path[static_cast<size_t>(i)];
        EXPECT_NEAR(s.x / s.y, 0.03f / 0.027f, 1e-4f) << "step " << i;
        EXPECT_LE(std::abs(s.x), 0.0301f) << "step " << i;
    }
}

struct RollCase {
    float roll;
    int k;
    int n;
    float draw;  // what the stream gives in [-2, 2]; ignored when nothing is drawn
    float expected;
    bool draws;
};

TEST(NextRoll, WandersByTheDrawFadesOverTheLastFiveAndIsClamped) {
    // The stream's first draw, worked out once: the same seed gives the same value everywhere.
    engine::RandomStream probe(5);
    const float first = probe.Range(-2.0f, 2.0f);
    const RollCase cases[] = {
        {0.0f, 0, 50, first, first, true},
        {14.5f, 10, 50, first, std::min(14.5f + first, 15.0f), true},
        {10.0f, 45, 50, 0.0f, 6.0f, false},    // k + 5 = n: 40 percent goes
        {-10.0f, 49, 50, 0.0f, -6.0f, false},  // the ramp's
        {-15.0f, 44, 50, first, std::max(-15.0f + first, -15.0f), true},
    };
    for (const RollCase& c : cases) {
        engine::RandomStream random(5);
        EXPECT_FLOAT_EQ(NextRoll(c.roll, c.k, c.n, random), c.expected) << "k " << c.k;
        engine::RandomStream fresh(5);
        EXPECT_EQ(random.State() != fresh.State(), c.draws) << "k " << c.k;
    }
}

TEST(SegmentRotation, PointsAlongTheStepAndRollsAboutTheWorldForwardsComponents) {
    // Straight ahead the axis is the segment's own forward: a pure bank.
    const glm::quat banked = SegmentRotation(glm::vec3(0.0f, 0.0f, 0.2f), 10.0f);
    ExpectNear(banked * glm::vec3(0, 0, 1), {0.0f, 0.0f, 1.0f});
    ExpectNear(banked * glm::vec3(1, 0, 0),
               {std::cos(glm::radians(10.0f)), std::sin(glm::radians(10.0f)), 0.0f});
    // Turned 90 degrees to the right, the world forward (0, 0, 1)... is (1, 0, 0) in world terms,
    // whose components taken in the segment's own frame name its right axis: the roll turns the
    // segment about its own x, pitching it, not banking it.
    const glm::quat turned = SegmentRotation(glm::vec3(0.2f, 0.0f, 0.0f), 90.0f);
    ExpectNear(turned * glm::vec3(1, 0, 0), {0.0f, 0.0f, -1.0f}, 1e-5f);
    ExpectNear(turned * glm::vec3(0, 0, 1), {0.0f, -1.0f, 0.0f}, 1e-5f);
}

}  // namespace
}  // namespace road_core
