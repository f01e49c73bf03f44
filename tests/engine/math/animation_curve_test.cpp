/*
 * Checks how a curve turns its keys into a value at a given time. Each key is written as time,
 * value, arriving slope and leaving slope, and the value between two keys comes from a cubic
 * Hermite blend of the earlier key's leaving slope and the later key's arriving slope. Outside the
 * keys the nearest end value holds.
 */
#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(AnimationCurve, EmptyAndSingleKey) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    // The key's slopes are 1, yet times before and after it give 7: the curve does not extend
    // along its end slopes.
    const AnimationCurve single({{2.0f, 7.0f, 1.0f, 1.0f}});
    for (const float t : {-5.0f, 2.0f, 9.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f) << "t " << t;
}

TEST(AnimationCurve, PresetsAtKeysBetweenAndOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(1.0f, 10.0f, 3.0f, 20.0f);
    const AnimationCurve constant = AnimationCurve::Constant(1.0f, 3.0f, 4.0f);
    // The ease column has flat ends: at 1.5 the fraction is 0.25, the eased fraction 3 * 0.25^2 -
    // 2 * 0.25^3 = 0.15625, and the value 10 + 10 * 0.15625 = 11.5625.
    const struct {
        float t, linear, ease;
    } cases[] = {
        {0.0f, 10.0f, 10.0f},  {1.0f, 10.0f, 10.0f},    {1.5f, 12.5f, 11.5625f},
        {2.0f, 15.0f, 15.0f},  {2.5f, 17.5f, 18.4375f}, {3.0f, 20.0f, 20.0f},
        {10.0f, 20.0f, 20.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(linear.Evaluate(c.t), c.linear) << "t " << c.t;
        EXPECT_FLOAT_EQ(ease.Evaluate(c.t), c.ease) << "t " << c.t;
        EXPECT_FLOAT_EQ(constant.Evaluate(c.t), 4.0f) << "t " << c.t;
    }
    // Zero-length line: no division by zero.
    EXPECT_EQ(AnimationCurve::Linear(1.0f, 2.0f, 1.0f, 5.0f).Evaluate(1.0f), 2.0f);
}

TEST(AnimationCurve, HermiteUsesEachSidesTangent) {
    // Leaving 0 with slope 2 and arriving at 1 with slope 0 (the other two slopes are unused);
    // at the middle:
    // h00*0 + h10*1*2 + h01*1 + h11*1*0 = 0.125*2 + 0.5.
    const AnimationCurve curve({{1.0f, 1.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 9.0f, 2.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.75f);
    EXPECT_EQ(curve.keys().front().time, 0.0f);  // sorted
}

TEST(AnimationCurve, ThreeKeysPickTheRightSegment) {
    // The middle key arrives with slope 1 and leaves with slope -2, each matching its straight
    // segment. Taking the wrong segment or slope would bend the line and miss the values at 0.5
    // and 1.5.
    const AnimationCurve curve(
        {{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, -2.0f}, {2.0f, -1.0f, -2.0f, -2.0f}});
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 0.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), -1.0f);
}

TEST(AnimationCurve, InfiniteTangentHoldsTheEarlierValue) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite slope must be caught before the blend, where it would give infinity or NaN. The
    // step happens exactly at the later key's time.
    const AnimationCurve stepped({{0.0f, 3.0f, 0.0f, inf}, {1.0f, 8.0f, 0.0f, 0.0f}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 3.0f);
    EXPECT_EQ(stepped.Evaluate(1.0f), 8.0f);
}

TEST(AnimationCurve, NaNInputIsHandled) {
    // The capture has to exist before the curve, because the warning is logged while the curve is
    // built.
    LogCapture capture;
    const AnimationCurve curve({{std::nanf(""), 5.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 0.0f, 0.0f}});
    EXPECT_EQ(curve.keys().size(), 1u);
    EXPECT_TRUE(capture.Contains("AnimationCurve: dropped keys whose time is not a number"));
    // A NaN time gives the first key's value, not NaN.
    EXPECT_EQ(AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 2.0f).Evaluate(std::nanf("")), 1.0f);
}

}  // namespace
}  // namespace engine
