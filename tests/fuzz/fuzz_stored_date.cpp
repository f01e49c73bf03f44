// The stored-date readers on any text: none crashes, and whatever a reader accepts is a date
// that is written and read back as the same instant (the clock is UTC, so no local hour is
// ambiguous).
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "engine/store/stored_date.h"

namespace {

void ExpectWrittenAndReadBack(const engine::StoredDate& date) {
    const std::string text = date.ToStoredText();
    const std::optional<engine::StoredDate> again = engine::StoredDate::FromStoredText(text);
    if (!again || again->UtcTicks() != date.UtcTicks() || again->ToStoredText() != text) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("TZ", "UTC", 1);
    tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& read : {engine::StoredDate::FromStoredText, engine::StoredDate::ParseHttpDate,
                             engine::StoredDate::ParseMonthDayYear}) {
        if (const std::optional<engine::StoredDate> date = read(text)) {
            ExpectWrittenAndReadBack(*date);
        }
    }
    return 0;
}
