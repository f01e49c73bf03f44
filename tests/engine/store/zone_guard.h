#pragma once
// Switches the process's local time zone for a test and restores it afterwards.
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

namespace store_test {

// POSIX zone rules need no zone database on the machine.
inline constexpr const char* kMoscow = "MSK-3";                    // UTC+3, no summer time
inline constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";  // UTC-5, summer UTC-4
inline constexpr const char* kUtc = "UTC0";

class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::optional<std::string> previous_;
};

}  // namespace store_test
