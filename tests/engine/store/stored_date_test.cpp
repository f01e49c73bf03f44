#include "engine/store/stored_date.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <ostream>

#include "tests/engine/store/zone_guard.h"

namespace engine {

std::ostream& operator<<(std::ostream& out, const CalendarParts& p) {
    return out << p.year << '-' << p.month << '-' << p.day << ' ' << p.hour << ':' << p.minute
               << ':' << p.second << " weekday " << p.dayOfWeek;
}

namespace {

using store_test::kMoscow;
using store_test::kNewYork;
using store_test::kUtc;
using store_test::ZoneGuard;

// The stored vectors below were worked out by hand from one known point,
// 2024-01-01T00:00:00Z = 638396640000000000 ticks, with 1 h = 36000000000 ticks,
// 1 day = 864000000000 ticks and the local-time bit 2^63 = 9223372036854775808:
//   Moscow (UTC+3) 2024-01-01 00:00 is 2023-12-31 21:00Z:
//     638396640000000000 - 3 * 36000000000 = 638396532000000000;
//     with bit 63, as signed: 638396532000000000 - 2^63 = -8584975504854775808.
//   New York winter 2024-01-15 08:30 EST (UTC-5) is 13:30Z:
//     638396640000000000 + 14 * 864000000000 + 13.5 * 36000000000 = 638409222000000000;
//     - 2^63 = -8584962814854775808.
//   New York summer 2024-07-01 12:00 EDT (UTC-4) is 16:00Z; Jan..Jun 2024 = 182 days:
//     638396640000000000 + 182 * 864000000000 + 16 * 36000000000 = 638554464000000000;
//     - 2^63 = -8584817572854775808.
//   New York 2024-11-03 01:30 happens twice (Jan..Oct 2024 = 305 days, + 2 = 307 days):
//     as EDT it is 05:30Z: 638396640000000000 + 307 * 864000000000 + 5.5 * 36000000000
//       = 638662086000000000; - 2^63 = -8584709950854775808;
//     as EST it is 06:30Z: one hour later, 638662122000000000; - 2^63 = -8584709914854775808.
//   UTC 2024-01-01 00:00: 638396640000000000 - 2^63 = -8584975396854775808.
//   Moscow 0001-01-01 00:00 is 3 h before tick 0: -108000000000, stored wrapped below 2^62:
//     -108000000000 + 4611686018427387904 = 4611685910427387904; - 2^63 = -4611686126427387904.
struct Vector {
    const char* zone;
    CalendarParts local;
    std::int64_t utcTicks;
    const char* stored;
};

const Vector kVectors[] = {
    {kMoscow, {2024, 1, 1, 0, 0, 0, 1}, 638396532000000000, "-8584975504854775808"},
    {kNewYork, {2024, 1, 15, 8, 30, 0, 1}, 638409222000000000, "-8584962814854775808"},
    {kNewYork, {2024, 7, 1, 12, 0, 0, 1}, 638554464000000000, "-8584817572854775808"},
    {kUtc, {2024, 1, 1, 0, 0, 0, 1}, 638396640000000000, "-8584975396854775808"},
    {kMoscow, {1, 1, 1, 0, 0, 0, 1}, -108000000000, "-4611686126427387904"},
};

TEST(StoredDate, VectorsEncodeAndDecodeInTheirZone) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(std::string(v.zone) + " " + v.stored);
        ZoneGuard zone(v.zone);
        const CalendarParts& l = v.local;
        const StoredDate date =
            StoredDate::FromLocal(l.year, l.month, l.day, l.hour, l.minute, l.second);
        EXPECT_EQ(date.UtcTicks(), v.utcTicks);
        EXPECT_EQ(date.ToStoredText(), v.stored);
        EXPECT_EQ(StoredDate::FromUtcTicks(v.utcTicks).ToStoredText(), v.stored);
        const auto read = StoredDate::FromStoredText(v.stored);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->UtcTicks(), v.utcTicks);
        EXPECT_EQ(read->Local(), v.local);
    }
}

TEST(StoredDate, KnownUtcInstant) {
    const StoredDate date = StoredDate::FromUtcTicks(638396640000000000);
    EXPECT_EQ(date.Utc(), (CalendarParts{2024, 1, 1, 0, 0, 0, 1}));
    EXPECT_EQ(StoredDate::FromUtc(2024, 1, 1, 0, 0, 0), date);
}

TEST(StoredDate, RepeatedHourStaysTwoMoments) {
    ZoneGuard zone(kNewYork);
    const auto summer = StoredDate::FromStoredText("-8584709950854775808");
    const auto winter = StoredDate::FromStoredText("-8584709914854775808");
    ASSERT_TRUE(summer && winter);
    EXPECT_EQ(summer->UtcTicks(), 638662086000000000);
    EXPECT_EQ(winter->UtcTicks(), 638662122000000000);
    EXPECT_EQ(summer->Local(), winter->Local());
    EXPECT_EQ(summer->Local(), (CalendarParts{2024, 11, 3, 1, 30, 0, 0}));
    EXPECT_EQ(winter->SecondsSince(*summer), 3600.0);
    EXPECT_EQ(StoredDate::FromUtcTicks(638662122000000000).ToStoredText(), "-8584709914854775808");
}

TEST(StoredDate, ReadsTheUtcAndUnspecifiedKinds) {
    ZoneGuard zone(kNewYork);
    // UTC kind: 638396640000000000 + 2^62 (4611686018427387904) = 5250082658427387904.
    EXPECT_EQ(StoredDate::FromStoredText("5250082658427387904")->UtcTicks(), 638396640000000000);
    // Unspecified kind holds New York wall-clock 2024-01-01 00:00 EST, i.e. 05:00Z:
    // 638396640000000000 + 5 * 36000000000 = 638396820000000000.
    EXPECT_EQ(StoredDate::FromStoredText("638396640000000000")->UtcTicks(), 638396820000000000);
}

struct TextCase {
    const char* zone;
    const char* text;
};

TEST(StoredDate, MalformedTextsReadAsAbsent) {
    const TextCase cases[] = {
        {kNewYork, ""},
        {kNewYork, " "},
        {kNewYork, "abc"},
        {kNewYork, "12a"},
        {kNewYork, "123 "},
        {kNewYork, " 123"},
        {kNewYork, "+123"},
        {kNewYork, "1.5"},
        {kNewYork, "0x10"},
        {kNewYork, "99999999999999999999"},   // beyond int64
        {kNewYork, "-99999999999999999999"},  // beyond int64
        // UTC kind with ticks 2^62 - 1, far past 9999-12-31.
        {kNewYork, "9223372036854775807"},
        // UTC kind with the ticks of 10000-01-01 (3155378976000000000 + 2^62).
        {kNewYork, "7767064994427387904"},
        // Unspecified kind, 10000-01-01.
        {kNewYork, "3155378976000000000"},
        // Local kind wrapping to UTC tick -1: before year 1 in New York (UTC-5)...
        {kNewYork, "-1"},
        // ...and local kind with UTC 9999-12-31 23:59:59.9999999 (3155378975999999999 - 2^63):
        // in Moscow (UTC+3) that is past year 9999.
        {kMoscow, "-6067993060854775809"},
    };
    for (const TextCase& c : cases) {
        ZoneGuard zone(c.zone);
        EXPECT_FALSE(StoredDate::FromStoredText(c.text)) << c.zone << " \"" << c.text << "\"";
    }
    // The same two edge values name real local times on the other side of UTC.
    ZoneGuard moscow(kMoscow);
    EXPECT_EQ(StoredDate::FromStoredText("-1")->Local(), (CalendarParts{1, 1, 1, 2, 59, 59, 1}));
    ZoneGuard newYork(kNewYork);
    EXPECT_EQ(StoredDate::FromStoredText("-6067993060854775809")->Local(),
              (CalendarParts{9999, 12, 31, 18, 59, 59, 5}));
}

TEST(StoredDate, ArithmeticAndRange) {
    ZoneGuard zone(kNewYork);
    const StoredDate start = StoredDate::FromLocal(2024, 3, 9, 12, 0, 0);
    EXPECT_EQ(start.AddSeconds(1.5).SecondsSince(start), 1.5);
    EXPECT_EQ(start.AddSeconds(-90).SecondsSince(start), -90.0);
    EXPECT_EQ(start.AddSeconds(std::nan("")), start);
    EXPECT_EQ(start.AddSeconds(1e30).UtcTicks(), StoredDate::kMaxUtcTicks);
    EXPECT_EQ(start.AddSeconds(-1e30).UtcTicks(), StoredDate::kMinUtcTicks);
    EXPECT_EQ(StoredDate::FromUtcTicks(std::numeric_limits<std::int64_t>::min()).UtcTicks(),
              StoredDate::kMinUtcTicks);
    EXPECT_EQ(StoredDate::FromLocal(2024, 7, 1, 9, 5, 3).FormatLocal(), "2024-07-01-090503");
}

TEST(StoredDate, WholeDaysCountLocalWallClockDays) {
    ZoneGuard zone(kNewYork);
    struct Case {
        StoredDate earlier, later;
        int days;
    };
    const Case cases[] = {
        // 23 real hours over the spring change are one local day.
        {StoredDate::FromLocal(2024, 3, 9, 12, 0, 0), StoredDate::FromLocal(2024, 3, 10, 12, 0, 0),
         1},
        // Almost 25 real hours over the autumn change are not yet one.
        {StoredDate::FromLocal(2024, 11, 2, 12, 0, 0),
         StoredDate::FromLocal(2024, 11, 3, 11, 59, 59), 0},
        // From an expiry midnight: still that day, then the next.
        {StoredDate::FromLocal(2018, 10, 1, 0, 0, 0),
         StoredDate::FromLocal(2018, 10, 1, 23, 59, 59), 0},
        {StoredDate::FromLocal(2018, 10, 1, 0, 0, 0), StoredDate::FromLocal(2018, 10, 2, 0, 0, 0),
         1},
        {StoredDate::FromLocal(2018, 10, 3, 0, 0, 0), StoredDate::FromLocal(2018, 10, 1, 0, 0, 0),
         -2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StoredDate::WholeDaysBetween(c.earlier, c.later), c.days)
            << c.earlier.FormatLocal() << " -> " << c.later.FormatLocal();
    }
    EXPECT_EQ(cases[0].later.SecondsSince(cases[0].earlier), 23 * 3600.0);
}

TEST(StoredDate, NowIsTheSystemClock) {
    // The precise clock on both sides: std::time reads a coarse clock that can lag it by a tick.
    const auto secondsNow = [] {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const double before = secondsNow();
    const StoredDate now = StoredDate::Now();
    const double after = secondsNow();
    const StoredDate unixEpoch = StoredDate::FromUtc(1970, 1, 1, 0, 0, 0);
    // A microsecond covers the 100 ns ticks and the rounding of doubles this far from 1970.
    EXPECT_GE(now.SecondsSince(unixEpoch), before - 1e-6);
    EXPECT_LE(now.SecondsSince(unixEpoch), after + 1e-6);
}

TEST(StoredDate, ParsesHttpDates) {
    ZoneGuard zone(kNewYork);  // the result must not depend on the zone
    // 2015-10-21 07:28:00Z is Unix time 1445412480: 1445412480 * 10^7 + 621355968000000000.
    EXPECT_EQ(StoredDate::ParseHttpDate("Wed, 21 Oct 2015 07:28:00 GMT")->UtcTicks(),
              635810092800000000);
    const StoredDate rfcExample = StoredDate::FromUtc(1994, 11, 6, 8, 49, 37);
    EXPECT_EQ(StoredDate::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), rfcExample);
    EXPECT_EQ(StoredDate::ParseHttpDate("Sunday, 06-Nov-94 08:49:37 GMT"), rfcExample);
    EXPECT_EQ(StoredDate::ParseHttpDate("Sun Nov  6 08:49:37 1994"), rfcExample);
    EXPECT_EQ(StoredDate::ParseHttpDate("Thu, 29 Feb 2024 23:59:59 GMT"),
              StoredDate::FromUtc(2024, 2, 29, 23, 59, 59));

    const char* const malformed[] = {
        "",
        "Wed, 21 Oct 2015 07:28:00",
        "Wed, 21 Oct 2015 07:28:00 UTC",
        "Thu, 21 Oct 2015 07:28:00 GMT",  // the day name does not fit
        "Wed, 32 Oct 2015 07:28:00 GMT",
        "Wed, 21 Foo 2015 07:28:00 GMT",
        "Wed, 21 Oct 2015 24:00:00 GMT",
        "Wed, 21 Oct 2015 07:60:00 GMT",
        "Wed, 21 Oct 2015 07:28:60 GMT",
        "Wed, 1 Oct 2015 07:28:00 GMT",
        "Wed, 21 Oct 15 07:28:00 GMT",
        "Wed, 21 Oct 2015 07:28:00 GMT ",
        " Wed, 21 Oct 2015 07:28:00 GMT",
        "wed, 21 oct 2015 07:28:00 gmt",
        "Wed, 29 Feb 2023 07:28:00 GMT",
        "Sun Nov 6 08:49:37 1994",
        "Sunday, 06-Nov-1994 08:49:37 GMT",
    };
    for (const char* text : malformed) {
        EXPECT_FALSE(StoredDate::ParseHttpDate(text)) << "\"" << text << "\"";
    }
}

TEST(StoredDate, ParsesMonthDayYearAsLocalMidnight) {
    ZoneGuard zone(kNewYork);
    // 2025-12-31 00:00 EST is 05:00Z; 2024-01-01T00:00:00Z + 730 days (2024 is a leap year, so
    // 366 + 364 to Dec 31, 2025) + 5 h: 638396640000000000 + 730 * 864000000000 + 5 * 36000000000.
    EXPECT_EQ(StoredDate::ParseMonthDayYear("12.31.2025")->UtcTicks(), 639027540000000000);
    EXPECT_EQ(StoredDate::ParseMonthDayYear("1.2.2026")->Local(),
              (CalendarParts{2026, 1, 2, 0, 0, 0, 5}));
    EXPECT_EQ(StoredDate::ParseMonthDayYear("10.1.2018"),
              StoredDate::FromLocal(2018, 10, 1, 0, 0, 0));
    EXPECT_EQ(StoredDate::ParseMonthDayYear("02.29.2024"),
              StoredDate::FromLocal(2024, 2, 29, 0, 0, 0));

    const char* const malformed[] = {
        "",          "2.29.2025", "13.1.2025", "0.1.2025",   "1.0.2025",  "1.32.2025",
        "4.31.2025", "1.2.26",    "1.2.02026", "001.2.2026", "1-2-2026",  "1.2.2026 ",
        " 1.2.2026", "a.b.cccc",  "1..2026",   "1.2.0000",   "-1.2.2026",
    };
    for (const char* text : malformed) {
        EXPECT_FALSE(StoredDate::ParseMonthDayYear(text)) << "\"" << text << "\"";
    }
}

}  // namespace
}  // namespace engine
