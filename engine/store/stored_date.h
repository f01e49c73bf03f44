#pragma once
// A moment as the game stores it. Saved dates are text holding the 64-bit binary date form: ticks
// of 100 ns since 0001-01-01 00:00:00 with the kind in the top two bits (bit 63 = local time,
// bit 62 = UTC, neither = unspecified wall-clock time), written as a signed decimal. Saves from
// earlier versions of the game use that form, so it is kept bit for bit.
//
// A StoredDate holds the UTC instant, so an hour that repeats when the clocks go back stays two
// different moments. Local time follows the C library's zone data, i.e. TZ.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CalendarParts {
    int year = 1;
    int month = 1;  // 1 … 12
    int day = 1;    // 1 … 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 1;  // 0 = Sunday … 6 = Saturday

    bool operator==(const CalendarParts&) const = default;
};

class StoredDate {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the last moment the stored form can name.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // A StoredDate keeps its UTC ticks within a day of the stored range, so that the local time of
    // the first and last day is reachable in every zone; anything further is clamped.
    static constexpr std::int64_t kMinUtcTicks = -kTicksPerDay;
    static constexpr std::int64_t kMaxUtcTicks = kMaxTicks + kTicksPerDay;

    StoredDate() = default;  // 0001-01-01 00:00:00 UTC

    static StoredDate Now();
    static StoredDate FromUtcTicks(std::int64_t ticks);
    // Fields out of range roll over as mktime does (month 13 is January of the next year). A local
    // time skipped by a clock change is taken as mktime takes it.
    static StoredDate FromLocal(int year, int month, int day, int hour, int minute, int second);
    static StoredDate FromUtc(int year, int month, int day, int hour, int minute, int second);

    // The stored form, always of the local kind.
    std::string ToStoredText() const;
    // Reads any of the three kinds; empty when the text is not exactly a decimal int64 or names a
    // time outside 0001-01-01 … 9999-12-31.
    static std::optional<StoredDate> FromStoredText(std::string_view text);

    // An HTTP date header: "Wed, 21 Oct 2015 07:28:00 GMT", or the obsolete
    // "Wednesday, 21-Oct-15 07:28:00 GMT" and "Wed Oct 21 07:28:00 2015". The day name must fit
    // the date. Empty when malformed.
    static std::optional<StoredDate> ParseHttpDate(std::string_view text);
    // "M.d.yyyy" (month first, "12.31.2025", "1.2.2026") as local midnight; empty when malformed or
    // not a day of the calendar.
    static std::optional<StoredDate> ParseMonthDayYear(std::string_view text);

    std::int64_t UtcTicks() const { return utcTicks_; }
    CalendarParts Local() const;
    CalendarParts Utc() const;
    // Local time as "yyyy-MM-dd-HHmmss".
    std::string FormatLocal() const;

    // Real seconds elapsed, negative when `earlier` is later.
    double SecondsSince(StoredDate earlier) const;
    StoredDate AddSeconds(double seconds) const;
    // Whole days of local wall-clock time from `earlier` to `later`, truncated toward zero: a day
    // with a clock change still counts as one, and from a local midnight it is the number of
    // midnights passed.
    static int WholeDaysBetween(StoredDate earlier, StoredDate later);

    auto operator<=>(const StoredDate&) const = default;

private:
    explicit StoredDate(std::int64_t utcTicks) : utcTicks_(utcTicks) {}

    std::int64_t utcTicks_ = 0;
};

}  // namespace engine
