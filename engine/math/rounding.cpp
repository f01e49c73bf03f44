#include "engine/math/rounding.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Float values at or above 2^23 have no fractional part.
constexpr float kFirstFloatWithoutFraction = 8388608.0f;

int SaturateToInt(double integral, const char* caller) {
    if (std::isnan(integral)) {
        log::Warning(std::string(caller) + ": NaN has no integer value; using 0");
        return 0;
    }
    if (integral >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (integral <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(integral);
}

// Exact for every float (a double holds any float and the difference to its floor exactly), and
// independent of the floating-point rounding mode, unlike std::nearbyint.
double RoundHalfEvenExact(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction > 0.5) return below + 1.0;
    if (fraction < 0.5) return below;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

}  // namespace

int RoundHalfEven(float value) {
    return SaturateToInt(RoundHalfEvenExact(value), "RoundHalfEven");
}

float RoundHalfEvenTo1Decimal(float value) {
    if (!std::isfinite(value) || std::fabs(value) >= kFirstFloatWithoutFraction) return value;

    // The shortest text that reads back as this float, in the form "d.ddde-X".
    char text[32];
    const auto written =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
    const std::string_view shortest(text, written.ptr - text);
    const size_t exponentMark = shortest.find('e');
    // to_chars writes no terminator, so the exponent is read within the written text only.
    int exponent = 0;
    std::from_chars(shortest.data() + exponentMark + 1 + (shortest[exponentMark + 1] == '+'),
                    shortest.data() + shortest.size(), exponent);
    std::string digits;
    for (char c : shortest.substr(0, exponentMark)) {
        if (c != '.') digits.push_back(c);
    }

    // digits[i] stands for digits[i] * 10^(exponent - i); keep those down to the tenths.
    const int keep = exponent + 2;
    if (keep >= static_cast<int>(digits.size())) return value;
    if (keep < 0) return 0.0f;

    int64_t tenths = 0;
    for (int i = 0; i < keep; ++i) tenths = tenths * 10 + (digits[i] - '0');
    const int roundingDigit = digits[keep] - '0';
    const bool moreAfter = digits.find_first_not_of('0', keep + 1) != std::string::npos;
    const bool roundUp =
        roundingDigit > 5 || (roundingDigit == 5 && (moreAfter || tenths % 2 == 1));
    if (roundUp) ++tenths;
    if (tenths == 0) return 0.0f;

    // Reading "<tenths>e-1" back gives the float nearest to the rounded decimal; dividing by ten
    // in binary could be one unit off.
    const std::string rounded = std::to_string(tenths) + "e-1";
    float magnitude = 0.0f;
    std::from_chars(rounded.data(), rounded.data() + rounded.size(), magnitude);
    return value < 0.0f ? -magnitude : magnitude;
}

int TruncateToInt(float value) {
    return SaturateToInt(std::trunc(static_cast<double>(value)), "TruncateToInt");
}

float FmodDividendSign(float x, float y) {
    if (y == 0.0f) return 0.0f;
    return std::fmod(x, y);
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) {
        log::Warning("Repeat: length must be positive; using 0");
        return 0.0f;
    }
    float wrapped = std::fmod(t, length);
    if (wrapped < 0.0f) wrapped += length;
    // A tiny negative remainder plus length can round up to length itself; also turns -0 into 0.
    if (wrapped >= length || wrapped == 0.0f) return 0.0f;
    return wrapped;
}

int PositiveModulo(int a, int n) {
    if (n <= 0) {
        log::Warning("PositiveModulo: divisor must be positive; using 0");
        return 0;
    }
    const int remainder = a % n;
    return remainder < 0 ? remainder + n : remainder;
}

}  // namespace engine
