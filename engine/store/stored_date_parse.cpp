// Reading dates written by other programs: HTTP date headers and the "M.d.yyyy" day form.
#include <array>
#include <span>

#include "engine/store/stored_date.h"

namespace engine {
namespace {

// Sunday comes first so that an index equals CalendarParts::dayOfWeek, which ParseHttpDate
// compares it with.
constexpr std::array<std::string_view, 7> kShortDays{"Sun", "Mon", "Tue", "Wed",
                                                     "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 7> kLongDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                    "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Consumes a text from the front; every step fails without consuming when the text does not fit.
class TextCursor {
public:
    explicit TextCursor(std::string_view text) : rest_(text) {}

    bool Literal(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    // Between minCount and maxCount decimal digits, as many as there are.
    bool Digits(int minCount, int maxCount, int& out) {
        // Stops at maxCount even if more digits follow: two digits of "2015" take "20" and leave
        // "15" for the next step to reject. Callers ask for at most four digits, so the value
        // cannot overflow.
        int count = 0;
        int value = 0;
        while (count < maxCount && count < static_cast<int>(rest_.size()) && rest_[count] >= '0' &&
               rest_[count] <= '9') {
            value = value * 10 + (rest_[count] - '0');
            ++count;
        }
        if (count < minCount) return false;
        rest_.remove_prefix(count);
        out = value;
        return true;
    }

    // The position in `names` of the name the text starts with.
    bool Name(std::span<const std::string_view> names, int& index) {
        for (size_t i = 0; i < names.size(); ++i) {
            // Matching is case-sensitive and by prefix, so "Wed" also matches the start of
            // "Wednesday"; the separator expected next tells the two forms apart.
            if (Literal(names[i])) {
                index = static_cast<int>(i);
                return true;
            }
        }
        return false;
    }

    bool AtEnd() const { return rest_.empty(); }

private:
    std::string_view rest_;
};

struct DateFields {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int dayOfWeek = 0;
};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table. IsCalendarDay checks that before calling.
int DaysInMonth(int year, int month) {
    constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool IsCalendarDay(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// Checks only the shape, so "99:99:99" passes here; ParseHttpDate checks the ranges.
bool ReadTime(TextCursor& in, DateFields& f) {
    return in.Digits(2, 2, f.hour) && in.Literal(":") && in.Digits(2, 2, f.minute) &&
           in.Literal(":") && in.Digits(2, 2, f.second);
}

bool ReadMonth(TextCursor& in, DateFields& f) {
    if (!in.Name(kMonths, f.month)) return false;
    // Name gives a position from 0, while months count from 1.
    ++f.month;
    return true;
}

// "Sun, 06 Nov 1994 08:49:37 GMT"
bool ReadImfFixdate(TextCursor in, DateFields& f) {
    // The cursor is a copy, but the fields are shared, so a failed attempt may leave some of them
    // set. That does no harm, because each format that succeeds writes every field.
    return in.Name(kShortDays, f.dayOfWeek) && in.Literal(", ") && in.Digits(2, 2, f.day) &&
           in.Literal(" ") && ReadMonth(in, f) && in.Literal(" ") && in.Digits(4, 4, f.year) &&
           in.Literal(" ") && ReadTime(in, f) && in.Literal(" GMT") && in.AtEnd();
}

// A two-digit year is the one with those digits nearest now, never more than 50 years ahead.
int FullYear(int twoDigits) {
    // The window runs from 49 years back to 50 ahead. If the year is 2024, lowest is 1975; for 94
    // the remainder of -1881 is -81, which becomes 19 and gives 1994. Adding 100 is needed because
    // % keeps the sign.
    const int lowest = StoredDate::Now().Utc().year - 49;
    return lowest + ((twoDigits - lowest) % 100 + 100) % 100;
}

// "Sunday, 06-Nov-94 08:49:37 GMT"
bool ReadRfc850(TextCursor in, DateFields& f) {
    int twoDigitYear = 0;
    if (!(in.Name(kLongDays, f.dayOfWeek) && in.Literal(", ") && in.Digits(2, 2, f.day) &&
          in.Literal("-") && ReadMonth(in, f) && in.Literal("-") && in.Digits(2, 2, twoDigitYear) &&
          in.Literal(" ") && ReadTime(in, f) && in.Literal(" GMT") && in.AtEnd())) {
        return false;
    }
    f.year = FullYear(twoDigitYear);
    return true;
}

// "Sun Nov  6 08:49:37 1994"
bool ReadAsctime(TextCursor in, DateFields& f) {
    if (!(in.Name(kShortDays, f.dayOfWeek) && in.Literal(" ") && ReadMonth(in, f) &&
          in.Literal(" "))) {
        return false;
    }
    // A one-digit day is padded with a second space: "Nov  6" takes this space and one digit, "Nov
    // 16" takes two digits.
    const bool dayRead = in.Literal(" ") ? in.Digits(1, 1, f.day) : in.Digits(2, 2, f.day);
    return dayRead && in.Literal(" ") && ReadTime(in, f) && in.Literal(" ") &&
           in.Digits(4, 4, f.year) && in.AtEnd();
}

}  // namespace

std::optional<StoredDate> StoredDate::ParseHttpDate(std::string_view text) {
    DateFields f;
    if (!ReadImfFixdate(TextCursor(text), f) && !ReadRfc850(TextCursor(text), f) &&
        !ReadAsctime(TextCursor(text), f)) {
        return std::nullopt;
    }
    // Must come before FromUtc, which would silently roll 30 February into March. A leap second
    // written as 60 is refused too.
    if (!IsCalendarDay(f.year, f.month, f.day) || f.hour > 23 || f.minute > 59 || f.second > 59) {
        return std::nullopt;
    }
    const StoredDate date = FromUtc(f.year, f.month, f.day, f.hour, f.minute, f.second);
    // The weekday is worked out again from the date: 6 November 1994 was a Sunday, so "Mon, 06 Nov
    // 1994" is rejected.
    if (date.Utc().dayOfWeek != f.dayOfWeek) return std::nullopt;
    return date;
}

std::optional<StoredDate> StoredDate::ParseMonthDayYear(std::string_view text) {
    TextCursor in(text);
    int month = 0, day = 0, year = 0;
    // Month and day may have one or two digits, but the year needs exactly four, so "1.2.26"
    // fails.
    if (!(in.Digits(1, 2, month) && in.Literal(".") && in.Digits(1, 2, day) && in.Literal(".") &&
          in.Digits(4, 4, year) && in.AtEnd())) {
        return std::nullopt;
    }
    // Without this check mktime would turn 2.30.2026 into 2 March.
    if (!IsCalendarDay(year, month, day)) return std::nullopt;
    return FromLocal(year, month, day, 0, 0, 0);
}

}  // namespace engine
