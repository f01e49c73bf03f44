/*
 * Checks the conversions between Euler degrees, axis and angle, look directions and quaternions.
 * The tests mostly turn known axes and compare where they land, so they pin down the left-handed
 * frame and the turn order rather than raw quaternion components. Angles go through a round trip
 * and are compared both axis by axis and as whole rotations. Input without a usable direction must
 * give no rotation and a warning.
 */
#include "engine/math/euler.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/math/scalar.h"

namespace engine {
namespace {

// The frame has +x right, +y up and +z forward; the expected results below all rest on these
// three.
const glm::vec3 kRight(1.0f, 0.0f, 0.0f);
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
const glm::vec3 kForward(0.0f, 0.0f, 1.0f);

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "actual (" << actual.x << ", " << actual.y << ", " << actual.z << ") expected ("
        << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Rotations equal as rotations (q and -q are the same turn).
void ExpectSameRotation(glm::quat a, glm::quat b) {
    // For unit quaternions the dot product is the cosine of half the angle between the rotations,
    // and abs makes q and -q count as equal. The limit of 1 - 1e-6 allows a difference of about
    // 0.16 degrees.
    EXPECT_GT(std::abs(glm::dot(a, b)), 1.0f - 1e-6f);
}

TEST(Rotation, PositiveTurnAboutYTakesForwardToRight) {
    ExpectNear(AngleAxis(90.0f, kUp) * kForward, kRight);
    ExpectNear(FromEulerDegrees(glm::vec3(0.0f, 90.0f, 0.0f)) * kForward, kRight);
    // +90 about x tips forward down; +90 about z takes right to up.
    ExpectNear(FromEulerDegrees(glm::vec3(90.0f, 0.0f, 0.0f)) * kForward, -kUp);
    ExpectNear(FromEulerDegrees(glm::vec3(0.0f, 0.0f, 90.0f)) * kRight, kUp);
}

TEST(Rotation, EulerAppliesZThenXThenY) {
    const glm::vec3 degrees(30.0f, 50.0f, 70.0f);
    // In a quaternion product the rightmost factor acts first, so z stands last.
    const glm::quat expected =
        AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
    ExpectSameRotation(FromEulerDegrees(degrees), expected);
    // A vector is turned by z first, then by x, then by y.
    const glm::vec3 v(0.3f, -0.2f, 0.9f);
    ExpectNear(
        FromEulerDegrees(degrees) * v,
        AngleAxis(50.0f, kUp) * (AngleAxis(30.0f, kRight) * (AngleAxis(70.0f, kForward) * v)));
}

TEST(Rotation, EulerRoundTripsIntoZeroTo360) {
    // Each x is less than 90 degrees from level once wrapped (280 is -80), because only there do
    // the three angles come back as the ones put in.
    const glm::vec3 cases[] = {
        {0.0f, 0.0f, 0.0f},           {10.0f, 20.0f, 30.0f},  {-10.0f, -20.0f, -30.0f},
        {80.0f, 200.0f, 300.0f},      {280.0f, 359.0f, 1.0f}, {45.0f, 90.0f, 180.0f},
        {0.0f, 720.0f + 15.0f, 0.0f}, {89.0f, 10.0f, 20.0f},  {-89.0f, 10.0f, 20.0f},
    };
    for (const glm::vec3& degrees : cases) {
        const glm::quat q = FromEulerDegrees(degrees);
        const glm::vec3 back = ToEulerDegrees(q);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
            // The result is wrapped, so -10 comes back as 350 and 735 as 15. DeltaAngle compares
            // them as angles, where a plain difference would be off by whole turns.
            EXPECT_NEAR(DeltaAngle(back[axis], degrees[axis]), 0.0f, 2e-3f)
                << "axis " << axis << " of (" << degrees.x << ", " << degrees.y << ", " << degrees.z
                << ")";
        }
        ExpectSameRotation(FromEulerDegrees(back), q);
    }
}

TEST(Rotation, EulerStraightUpOrDownReportsTheTurnAsY) {
    for (const float x : {90.0f, -90.0f}) {
        // With x at 90 or -90 the y and z turns share one axis, so only their combination can be
        // recovered. At x = 90 it is 40 - 25 = 15 degrees, at -90 it is 40 + 25 = 65.
        const glm::quat q = FromEulerDegrees(glm::vec3(x, 40.0f, 25.0f));
        const glm::vec3 back = ToEulerDegrees(q);
        EXPECT_NEAR(DeltaAngle(back.x, x), 0.0f, 1e-3f);
        // The whole combined turn goes into y, leaving z exactly zero. Comparing the rotations
        // then shows that nothing was lost.
        EXPECT_EQ(back.z, 0.0f);
        ExpectSameRotation(FromEulerDegrees(back), q);
    }
}

TEST(Rotation, AngleAxisNormalisesTheAxisAndRejectsZero) {
    ExpectSameRotation(AngleAxis(90.0f, glm::vec3(0.0f, 5.0f, 0.0f)), AngleAxis(90.0f, kUp));
    LogCapture capture;
    // The quaternion constructor takes w first, so this expected value is the identity.
    ExpectSameRotation(AngleAxis(90.0f, glm::vec3(0.0f)), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(capture.Contains("AngleAxis: the axis is zero; using no rotation"));
}

TEST(Rotation, LookRotationTurnsForwardAndKeepsUp) {
    // The last two cases have a forward that is not of unit length, and the third has an up that
    // is not at right angles to it. The function has to normalise the first and straighten the
    // second.
    const struct {
        glm::vec3 forward, up;
    } cases[] = {
        {kForward, kUp},
        {kRight, kUp},
        {glm::vec3(1.0f, 1.0f, -1.0f), kUp},
        {glm::vec3(0.0f, 0.0f, -3.0f), glm::vec3(1.0f, 1.0f, 0.0f)},
    };
    for (const auto& c : cases) {
        const glm::quat q = LookRotation(c.forward, c.up);
        const glm::vec3 forward = glm::normalize(c.forward);
        ExpectNear(q * kForward, forward);
        const glm::vec3 up = q * kUp;
        EXPECT_NEAR(glm::dot(up, forward), 0.0f, 1e-5f);
        // The turned up leans toward the requested up.
        EXPECT_GT(glm::dot(up, c.up), 0.0f);
    }
    // The checks in the loop test directions; this one ties the result to a known turn.
    ExpectSameRotation(LookRotation(kRight, kUp), AngleAxis(90.0f, kUp));
}

TEST(Rotation, LookRotationDegenerateInput) {
    // Looking along up: the shortest turn from +z, still a unit quaternion.
    const glm::quat up = LookRotation(kUp, kUp);
    ExpectNear(up * kForward, kUp);
    EXPECT_NEAR(glm::length(up), 1.0f, 1e-6f);
    // Forward is opposite to both up and +z here, so many half turns are equally short. Only the
    // direction reached is checked, not which axis was used.
    ExpectNear(LookRotation(-kForward, kForward) * kForward, -kForward);

    LogCapture capture;
    ExpectSameRotation(LookRotation(glm::vec3(0.0f), kUp), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(capture.Contains("LookRotation: the forward vector is zero; using no rotation"));
}

}  // namespace
}  // namespace engine
