/*
 * Turns UTC tick counts into calendar fields, local time and the signed decimal stored text, and
 * back again. Ticks are split into whole seconds and a remainder, the C library converts the
 * seconds, and the remainder is added back where an instant is rebuilt. The zone matters only on
 * the local paths, which go through localtime_r and mktime. Results of the factories and of
 * arithmetic are clamped, so later sums of ticks stay far from the int64 limits.
 */
#include "engine/store/stored_date.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr std::uint64_t kLocalKindBit = 0x8000'0000'0000'0000;
constexpr std::uint64_t kUtcKindBit = 0x4000'0000'0000'0000;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFF;
// A local value whose UTC ticks fell before 0001-01-01 is stored wrapped below this ceiling.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000;
// 719,162 days of 864,000,000,000 ticks each.
constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

std::int64_t Clamped(std::int64_t utcTicks) {
    return std::clamp(utcTicks, StoredDate::kMinUtcTicks, StoredDate::kMaxUtcTicks);
}

struct SplitTime {
    std::time_t seconds;      // since 1970-01-01
    std::int64_t subseconds;  // ticks, 0 … kTicksPerSecond - 1
};

// Rounds toward the past, so the remainder is never negative. One tick before 1970 divides to
// second 0 with remainder -1, which becomes second -1 with remainder 9,999,999. Plain division
// would put that moment in the wrong second.
SplitTime Split(std::int64_t ticks) {
    const std::int64_t sinceEpoch = ticks - kUnixEpochTicks;
    std::int64_t seconds = sinceEpoch / StoredDate::kTicksPerSecond;
    std::int64_t subseconds = sinceEpoch % StoredDate::kTicksPerSecond;
    if (subseconds < 0) {
        subseconds += StoredDate::kTicksPerSecond;
        --seconds;
    }
    return {static_cast<std::time_t>(seconds), subseconds};
}

std::int64_t Join(std::time_t seconds, std::int64_t subseconds) {
    return kUnixEpochTicks + static_cast<std::int64_t>(seconds) * StoredDate::kTicksPerSecond +
           subseconds;
}

std::tm LocalTm(std::int64_t utcTicks) {
    const std::time_t seconds = Split(utcTicks).seconds;
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return tm;
}

// Shifts the instant by the zone offset in force at that moment, so the result counts wall-clock
// ticks and is no longer a UTC value. At one hour east of UTC this adds 36,000,000,000 ticks.
std::int64_t LocalTicks(std::int64_t utcTicks) {
    return utcTicks +
           static_cast<std::int64_t>(LocalTm(utcTicks).tm_gmtoff) * StoredDate::kTicksPerSecond;
}

// The local wall-clock fields of `tm` as a UTC instant.
std::int64_t UtcTicksOfLocal(std::tm tm, std::int64_t subseconds) {
    tm.tm_isdst = -1;  // let the zone decide whether summer time applies
    return Join(std::mktime(&tm), subseconds);
}

// gmtime_r serves here only to break a wall-clock count into fields without any zone shift; mktime
// then applies the zone. In a zone one hour ahead, ticks reading 12:00 give 11:00 UTC.
std::int64_t UtcTicksOfLocalTicks(std::int64_t localTicks) {
    const SplitTime split = Split(localTicks);
    std::tm tm{};
    gmtime_r(&split.seconds, &tm);
    return UtcTicksOfLocal(tm, split.subseconds);
}

std::tm FieldsTm(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

CalendarParts PartsOf(const std::tm& tm) {
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
            tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

}  // namespace

StoredDate StoredDate::Now() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    // Floor drops anything finer than a tick, so the result is never later than the clock.
    const auto sinceEpoch =
        std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return StoredDate(Clamped(kUnixEpochTicks + sinceEpoch.count()));
}

StoredDate StoredDate::FromUtcTicks(std::int64_t ticks) {
    return StoredDate(Clamped(ticks));
}

StoredDate StoredDate::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    return StoredDate(
        Clamped(UtcTicksOfLocal(FieldsTm(year, month, day, hour, minute, second), 0)));
}

StoredDate StoredDate::FromUtc(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm = FieldsTm(year, month, day, hour, minute, second);
    return StoredDate(Clamped(Join(timegm(&tm), 0)));
}

std::string StoredDate::ToStoredText() const {
    // A negative count would set the kind bits, so it is moved up by 2^62 first: -1 becomes
    // 0x3FFFFFFFFFFFFFFF. FromStoredText undoes this.
    const std::int64_t ticks = utcTicks_ < 0 ? utcTicks_ + kTicksCeiling : utcTicks_;
    return std::to_string(
        static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalKindBit));
}

std::optional<StoredDate> StoredDate::FromStoredText(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Rejects empty text, a leading space or plus sign, a number too large for int64, and anything
    // left after the digits.
    if (error != std::errc{} || stop != end) return std::nullopt;

    const auto bits = static_cast<std::uint64_t>(value);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // Tested before the UTC bit, so a value with both bits set is read as local. Either way the
    // ticks are already UTC.
    if (bits & kLocalKindBit) {
        // Counts within a day of the ceiling are wrapped negatives. Real dates end near 3.16e18
        // and the wrapped range starts near 4.61e18, so the two cannot be confused.
        const std::int64_t utc =
            ticks > kTicksCeiling - kTicksPerDay ? ticks - kTicksCeiling : ticks;
        const std::int64_t local = LocalTicks(utc);
        // The range applies to the local date, so a UTC count slightly below zero is accepted when
        // the zone offset lifts it to 0001-01-01 or later.
        if (local < 0 || local > kMaxTicks) return std::nullopt;
        return StoredDate(utc);
    }
    if (ticks > kMaxTicks) return std::nullopt;
    if (bits & kUtcKindBit) return StoredDate(ticks);
    // With neither kind bit set the ticks are wall-clock time, so the instant depends on the zone
    // in force when the text is read.
    return StoredDate(Clamped(UtcTicksOfLocalTicks(ticks)));
}

CalendarParts StoredDate::Local() const {
    return PartsOf(LocalTm(utcTicks_));
}

CalendarParts StoredDate::Utc() const {
    const std::time_t seconds = Split(utcTicks_).seconds;
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    return PartsOf(tm);
}

std::string StoredDate::FormatLocal() const {
    const CalendarParts p = Local();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", p.year, p.month, p.day, p.hour,
                  p.minute, p.second);
    return text;
}

double StoredDate::SecondsSince(StoredDate earlier) const {
    // Subtracts as integers before converting. Present-day tick counts exceed what a double holds
    // exactly, so converting each one first would lose small differences.
    return static_cast<double>(utcTicks_ - earlier.utcTicks_) / kTicksPerSecond;
}

StoredDate StoredDate::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) return *this;
    // Beyond the whole range either way the result is clamped anyway; this keeps llround defined.
    constexpr double kSpan = static_cast<double>(kMaxUtcTicks - kMinUtcTicks) / kTicksPerSecond;
    // Rounds to the nearest tick. Infinite input is clamped to the span, and adding the span to a
    // value in range still fits in int64.
    const std::int64_t delta = std::llround(std::clamp(seconds, -kSpan, kSpan) * kTicksPerSecond);
    return StoredDate(Clamped(utcTicks_ + delta));
}

int StoredDate::WholeDaysBetween(StoredDate earlier, StoredDate later) {
    // Compares wall-clock ticks: midnight to midnight across a 23-hour day still gives 1, while
    // 23:00 to 22:00 two days later is 47 hours and also gives 1.
    return static_cast<int>((LocalTicks(later.utcTicks_) - LocalTicks(earlier.utcTicks_)) /
                            kTicksPerDay);
}

}  // namespace engine
