/*
 * Pins the exact text of formatted rewards, times and grouped numbers, including spacing,
 * truncation and extreme input.
 */
#include "engine/ui/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(NumberFormat, SignedRewards) {
    EXPECT_EQ(engine::FormatSigned(25), "+ 25");
    EXPECT_EQ(engine::FormatSigned(0), "+ 0");
    EXPECT_EQ(engine::FormatSigned(-150), "- 150");
    // The positive counterpart of this value does not fit in int64_t, so plain negation would
    // overflow.
    EXPECT_EQ(engine::FormatSigned(std::numeric_limits<int64_t>::min()), "- 9223372036854775808");
}

TEST(NumberFormat, TimesTruncateAndShowBadTimesAsZero) {
    struct Case {
        double seconds;
        const char* mmss;
        const char* hhmmss;
    };
    // 7265 s is 2 * 3600 + 1 * 60 + 5: the short form lets minutes pass 59 and gives 121:05, the
    // long one carries them into hours.
    const Case cases[] = {
        {0, "00:00", "00:00:00"},
        {59.9, "00:59", "00:00:59"},
        {125, "02:05", "00:02:05"},
        {4500, "75:00", "01:15:00"},
        {7265, "121:05", "02:01:05"},
        {-3, "00:00", "00:00:00"},
        {std::nan(""), "00:00", "00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FormatMinutesSeconds(c.seconds), c.mmss) << c.seconds;
        EXPECT_EQ(engine::FormatHoursMinutesSeconds(c.seconds), c.hhmmss) << c.seconds;
    }
}

TEST(NumberFormat, Thousands) {
    EXPECT_EQ(engine::FormatThousands(999), "999");
    EXPECT_EQ(engine::FormatThousands(1000), "1 000");
    EXPECT_EQ(engine::FormatThousands(1234567, ','), "1,234,567");
    // The sign is no digit: six digits make two full groups, with no separator after the minus.
    EXPECT_EQ(engine::FormatThousands(-100000), "-100 000");
}

}  // namespace
