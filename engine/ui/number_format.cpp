/*
 * Builds display text from unsigned magnitudes and capped whole seconds, so extreme input stays
 * within range.
 */
#include "engine/ui/number_format.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

// |value| without overflow for the most negative number.
uint64_t Magnitude(int64_t value) {
    // Negating the lowest int64_t would overflow, while the unsigned subtraction wraps to its
    // magnitude, 2^63.
    return value < 0 ? uint64_t(0) - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
}

int64_t WholeSeconds(double seconds) {
    if (!(seconds > 0)) return 0;        // negative and NaN
    constexpr double kLongest = 9.0e15;  // far beyond any timer, still exact in a double
    // The cap comes before the cast, since infinity does not fit an int64_t.
    return static_cast<int64_t>(std::min(seconds, kLongest));
}

std::string TwoDigits(int64_t n) {
    char text[24];
    // Two digits are a minimum: 5 gives "05" and 120 gives "120".
    std::snprintf(text, sizeof text, "%02lld", static_cast<long long>(n));
    return text;
}

}  // namespace

std::string FormatSigned(int64_t value) {
    return (value < 0 ? "- " : "+ ") + std::to_string(Magnitude(value));
}

std::string FormatMinutesSeconds(double seconds) {
    const int64_t s = WholeSeconds(seconds);
    return TwoDigits(s / 60) + ":" + TwoDigits(s % 60);
}

std::string FormatHoursMinutesSeconds(double seconds) {
    const int64_t s = WholeSeconds(seconds);
    return TwoDigits(s / 3600) + ":" + TwoDigits(s / 60 % 60) + ":" + TwoDigits(s % 60);
}

std::string FormatThousands(int64_t value, char separator) {
    const std::string digits = std::to_string(Magnitude(value));
    std::string out = value < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in when the digits left are a multiple of three: 1234567 breaks at i =
        // 1 and i = 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(separator);
        out.push_back(digits[i]);
    }
    return out;
}

}  // namespace engine
