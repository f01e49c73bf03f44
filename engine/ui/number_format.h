#pragma once
// Number texts the screens show: rewards as "+ 25", times as "mm:ss" and "hh:mm:ss", large
// counts with a thousands separator.
#include <cstdint>
#include <string>

namespace engine {

// "+ 25", "- 25"; zero is "+ 0".
std::string FormatSigned(int64_t value);
// Whole seconds, truncated; negative and NaN times show as zero. Minutes are not capped, so 75
// minutes read "75:00".
std::string FormatMinutesSeconds(double seconds);
std::string FormatHoursMinutesSeconds(double seconds);
// 1234567 with ' ' gives "1 234 567".
std::string FormatThousands(int64_t value, char separator = ' ');

}  // namespace engine
