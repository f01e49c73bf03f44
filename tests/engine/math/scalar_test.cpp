/*
 * Checks the scalar helpers for clamping, blending, stepping and comparing floats, including
 * angles in degrees. The cases cover fractions outside 0 to 1, reversed or equal ends, steps
 * longer than the distance left, and angles that cross 0 or 360.
 */
#include "engine/math/scalar.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Clamp, KeepsValuesInsideTheRange) {
    EXPECT_EQ(Clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(Clamp(-5.0f, 0.0f, 3.0f), 0.0f);
    EXPECT_EQ(Clamp(1.5f, 0.0f, 3.0f), 1.5f);
    EXPECT_EQ(Clamp01(1.2f), 1.0f);
    EXPECT_EQ(Clamp01(-0.2f), 0.0f);
    // A reversed range is defined: min is tested first, then max.
    EXPECT_EQ(Clamp(5.0f, 3.0f, 0.0f), 0.0f);
    // 1.5 is below the min of 3, so 3 is returned without a look at the max. In the line before, 5
    // passes the min test and is then cut to the max of 0.
    EXPECT_EQ(Clamp(1.5f, 3.0f, 0.0f), 3.0f);
}

TEST(Lerp, ClampedAndUnclamped) {
    // At t = 1.5 the unclamped form goes past the end, 10 + 20 * 1.5 = 40, while the clamped one
    // stops at 30.
    const struct {
        float t, clamped, unclamped;
    } cases[] = {
        {0.0f, 10.0f, 10.0f}, {0.25f, 15.0f, 15.0f}, {1.0f, 30.0f, 30.0f},
        {1.5f, 30.0f, 40.0f}, {-0.5f, 10.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Lerp(10.0f, 30.0f, c.t), c.clamped) << "t " << c.t;
        EXPECT_FLOAT_EQ(LerpUnclamped(10.0f, 30.0f, c.t), c.unclamped) << "t " << c.t;
    }
}

TEST(InverseLerp, FindsTheFractionAndClamps) {
    EXPECT_FLOAT_EQ(InverseLerp(10.0f, 30.0f, 15.0f), 0.25f);
    // Reversed ends still work: (15 - 30) / (10 - 30) = 0.75.
    EXPECT_FLOAT_EQ(InverseLerp(30.0f, 10.0f, 15.0f), 0.75f);
    EXPECT_EQ(InverseLerp(10.0f, 30.0f, 50.0f), 1.0f);
    EXPECT_EQ(InverseLerp(10.0f, 30.0f, 0.0f), 0.0f);
    // Equal ends would divide by zero; the result is defined as 0.
    EXPECT_EQ(InverseLerp(10.0f, 10.0f, 10.0f), 0.0f);
}

TEST(SmoothStep, EasesBetweenTheEnds) {
    EXPECT_EQ(SmoothStep(2.0f, 4.0f, 0.0f), 2.0f);
    EXPECT_EQ(SmoothStep(2.0f, 4.0f, 1.0f), 4.0f);
    EXPECT_FLOAT_EQ(SmoothStep(2.0f, 4.0f, 0.5f), 3.0f);
    // The eased fraction is 3 * 0.25^2 - 2 * 0.25^3 = 0.15625. Fractions outside 0 to 1 are
    // clamped first, as the last two checks show.
    EXPECT_FLOAT_EQ(SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f);
    EXPECT_EQ(SmoothStep(2.0f, 4.0f, 7.0f), 4.0f);
    EXPECT_EQ(SmoothStep(2.0f, 4.0f, -7.0f), 2.0f);
}

TEST(MoveTowards, StepsWithoutOvershooting) {
    EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // Only 1 is left and the step is 3, so the target itself is returned.
    EXPECT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_EQ(MoveTowards(10.0f, 10.0f, 3.0f), 10.0f);
    // A negative step moves away from the target.
    EXPECT_EQ(MoveTowards(5.0f, 10.0f, -1.0f), 4.0f);
}

TEST(DeltaAngle, ShortestSignedDifference) {
    // Results lie above -180 and up to 180, so opposite angles give +180 in both directions. From
    // 0 to -190 the short way is 170 forwards.
    const struct {
        float current, target, delta;
    } cases[] = {
        {10.0f, 30.0f, 20.0f},   {30.0f, 10.0f, -20.0f},  {350.0f, 10.0f, 20.0f},
        {10.0f, 350.0f, -20.0f}, {0.0f, 180.0f, 180.0f},  {180.0f, 0.0f, 180.0f},
        {0.0f, 720.0f, 0.0f},    {-90.0f, 90.0f, 180.0f}, {0.0f, -190.0f, 170.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.delta)
            << c.current << " to " << c.target;
    }
}

TEST(MoveTowardsAngle, GoesTheShortWayAround) {
    // The short way is 30 degrees up through 360. The result is not wrapped, so a step of 15 gives
    // 365, not 5.
    EXPECT_FLOAT_EQ(MoveTowardsAngle(350.0f, 20.0f, 15.0f), 365.0f);
    EXPECT_FLOAT_EQ(MoveTowardsAngle(20.0f, 350.0f, 15.0f), 5.0f);
    // The step covers the 30 degrees left, so the target comes back exactly as passed in, not as
    // 380.
    EXPECT_EQ(MoveTowardsAngle(350.0f, 20.0f, 90.0f), 20.0f);
    EXPECT_EQ(MoveTowardsAngle(20.0f, 20.0f, 0.0f), 20.0f);
}

TEST(ApproxEqualFloat, RelativeToTheMagnitude) {
    const float denormMin = std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the size of the numbers: 0.5 is close enough at a million, while
    // 0.000002 is too much at 1. Next to zero only a few of the smallest float steps pass, so even
    // 1e-40 differs from 0.
    const struct {
        float a, b;
        bool equal;
    } cases[] = {
        {1.0f, 1.0f, true},        {1.0f, 1.0000005f, true},       {1.0f, 1.000002f, false},
        {1e6f, 1e6f + 0.5f, true}, {1e6f, 1e6f + 2.0f, false},     {-1.0f, 1.0f, false},
        {0.0f, 0.0f, true},        {0.0f, 4.0f * denormMin, true}, {0.0f, 1e-40f, false},
        {0.0f, 1e-6f, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ApproxEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(ApproxEqual(c.b, c.a), c.equal) << c.b << " vs " << c.a;
    }
}

}  // namespace
}  // namespace engine
