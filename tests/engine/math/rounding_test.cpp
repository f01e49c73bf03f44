/*
 * Checks the conversions from float to int or to one decimal, and the remainders that wrap a value
 * into a range. The tables concentrate on ties, signs, values too large for an int and results
 * that rounding could push onto a limit. NaN input to the int conversions and lengths that are not
 * positive give 0 with a warning.
 */
#include "engine/math/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    // 0.49999997 is the float just below a half: adding 0.5 and flooring would round the sum up to
    // 1 and give 1. 8388609 has the same trouble, as floats that large have no halves. Values
    // beyond the int range stop at its ends.
    const struct {
        float in;
        int out;
    } cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {3.5f, 4},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {0.49999997f, 0},
        {0.50000006f, 1},
        {-0.50000006f, -1},
        {2.4f, 2},
        {2.6f, 3},
        {-2.6f, -3},
        {0.0f, 0},
        {-0.0f, 0},
        {8388609.0f, 8388609},
        {16777216.0f, 16777216},
        {1e9f, 1000000000},
        {3e9f, kIntMax},
        {-3e9f, kIntMin},
        {std::numeric_limits<float>::infinity(), kIntMax},
    };
    for (const auto& c : cases) EXPECT_EQ(RoundHalfEven(c.in), c.out) << "input " << c.in;
}

TEST(RoundHalfEvenTo1Decimal, RoundsTheDecimalTheFloatPrintsAs) {
    // The tie is judged on the printed decimal, not on the stored binary value. 0.35f is stored
    // slightly below 0.35 but prints as 0.35, so it is a tie and goes to the even digit, 0.4;
    // 0.45f goes to 0.4 for the same reason.
    const struct {
        float in;
        float out;
    } cases[] = {
        {0.25f, 0.2f},    {0.35f, 0.4f},   {0.45f, 0.4f},
        {0.15f, 0.2f},    {0.05f, 0.0f},   {0.051f, 0.1f},
        {-0.25f, -0.2f},  {-0.35f, -0.4f}, {9.95f, 10.0f},
        {-9.95f, -10.0f}, {1.0f, 1.0f},    {2.3f, 2.3f},
        {2.34f, 2.3f},    {2.36f, 2.4f},   {123.45f, 123.4f},
        {0.004f, 0.0f},   {1e-30f, 0.0f},  {8388607.5f, 8388607.5f},
        {1e20f, 1e20f},   {1.17715f, 1.2f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEvenTo1Decimal(c.in), c.out) << "input " << c.in;
    }
}

// The float's text is written without a terminator; digits left on the stack by an earlier call
// must not run into its exponent.
[[gnu::noinline]] void LeaveDigitsOnTheStack() {
    volatile char digits[256];
    for (char& d : const_cast<char(&)[256]>(digits)) d = '9';
}

TEST(RoundHalfEvenTo1Decimal, IgnoresWhateverFollowsTheWrittenText) {
    for (int i = 0; i < 100; ++i) {
        LeaveDigitsOnTheStack();
        // The same input gives 1.2 in the table above, so another result here would depend on what
        // earlier calls left behind.
        ASSERT_EQ(RoundHalfEvenTo1Decimal(1.17715f), 1.2f);
    }
}

TEST(RoundHalfEvenTo1Decimal, NonFiniteAndNegativeZeroResults) {
    // NaN is not equal to itself, so isnan is needed where EXPECT_EQ would fail.
    EXPECT_TRUE(std::isnan(RoundHalfEvenTo1Decimal(std::nanf(""))));
    EXPECT_EQ(RoundHalfEvenTo1Decimal(std::numeric_limits<float>::infinity()),
              std::numeric_limits<float>::infinity());
    // A small negative value rounds to plain zero, which prints without a minus sign.
    EXPECT_FALSE(std::signbit(RoundHalfEvenTo1Decimal(-0.04f)));
}

TEST(TruncateToInt, GoesTowardZeroAndSaturates) {
    // The fraction is dropped on both sides of zero, so -2.9 gives -2, where flooring would give
    // -3.
    const struct {
        float in;
        int out;
    } cases[] = {
        {2.9f, 2}, {-2.9f, -2},        {0.99f, 0},      {-0.99f, 0},
        {7.0f, 7}, {1e9f, 1000000000}, {3e9f, kIntMax}, {-3e9f, kIntMin},
    };
    for (const auto& c : cases) EXPECT_EQ(TruncateToInt(c.in), c.out) << "input " << c.in;
}

TEST(FloatToInt, NaNGivesZeroWithAWarning) {
    LogCapture capture;
    EXPECT_EQ(RoundHalfEven(std::nanf("")), 0);
    EXPECT_EQ(TruncateToInt(std::nanf("")), 0);
    EXPECT_TRUE(capture.Contains("RoundHalfEven: NaN has no integer value; using 0"));
    EXPECT_TRUE(capture.Contains("TruncateToInt: NaN has no integer value; using 0"));
}

TEST(FmodDividendSign, KeepsTheSignOfTheDividend) {
    // The sign follows x and ignores the sign of y. A zero divisor gives 0 here, while std::fmod
    // would give NaN.
    const struct {
        float x, y, out;
    } cases[] = {
        {5.5f, 2.0f, 1.5f}, {-5.5f, 2.0f, -1.5f}, {5.5f, -2.0f, 1.5f}, {-5.5f, -2.0f, -1.5f},
        {4.0f, 2.0f, 0.0f}, {1.0f, 3.0f, 1.0f},   {3.0f, 0.0f, 0.0f},  {-3.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FmodDividendSign(c.x, c.y), c.out) << c.x << " fmod " << c.y;
    }
}

TEST(Repeat, WrapsIntoZeroToLength) {
    const struct {
        float t, length, out;
    } cases[] = {
        {370.0f, 360.0f, 10.0f}, {-10.0f, 360.0f, 350.0f}, {360.0f, 360.0f, 0.0f},
        {-360.0f, 360.0f, 0.0f}, {-0.0f, 360.0f, 0.0f},    {725.0f, 360.0f, 5.0f},
        {0.25f, 1.0f, 0.25f},    {-1.75f, 1.0f, 0.25f},
    };
    for (const auto& c : cases) {
        const float wrapped = Repeat(c.t, c.length);
        EXPECT_EQ(wrapped, c.out) << "t " << c.t;
        // -0.0 compares equal to 0.0, so the sign bit is checked separately for inputs such as
        // -360 and -0.0.
        EXPECT_FALSE(std::signbit(wrapped)) << "t " << c.t;
    }
    // The remainder is tiny and negative, and adding the length rounds up to the length itself.
    const float tiny = Repeat(-1e-6f, 360.0f);
    // Floats just below 360 are about 3e-5 apart, so 360 - 1e-6 rounds to 360. The result must
    // still stay below the length.
    EXPECT_GE(tiny, 0.0f);
    EXPECT_LT(tiny, 360.0f);
}

TEST(PositiveModulo, NegativeValuesWrapAround) {
    // C++ remainders take the sign of a, so a negative one needs n added: the lowest int leaves -2
    // for 7, which becomes 5. A remainder of zero must stay 0, as with -4 and 4.
    const struct {
        int a, n, out;
    } cases[] = {
        {7, 3, 1},
        {-1, 4, 3},
        {-4, 4, 0},
        {-5, 4, 3},
        {0, 5, 0},
        {kIntMin, 7, 5},
        {kIntMax, kIntMax, 0},
        {-1, kIntMax, kIntMax - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(PositiveModulo(c.a, c.n), c.out) << c.a << " mod " << c.n;
}

TEST(PositiveLengths, ZeroOrNegativeGiveZeroWithAWarning) {
    LogCapture capture;
    EXPECT_EQ(PositiveModulo(5, 0), 0);
    EXPECT_EQ(PositiveModulo(5, -3), 0);
    EXPECT_EQ(Repeat(5.0f, 0.0f), 0.0f);
    EXPECT_EQ(Repeat(5.0f, std::nanf("")), 0.0f);
    EXPECT_TRUE(capture.Contains("PositiveModulo: divisor must be positive; using 0"));
    EXPECT_TRUE(capture.Contains("Repeat: length must be positive; using 0"));
    // Contains is satisfied by one match, so the count shows that each of the four calls warned,
    // including the NaN length.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 4u);
}

}  // namespace
}  // namespace engine
