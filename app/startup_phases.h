#pragma once
// Where the time to the first frame goes: each phase of start-up is marked as it ends, and the
// list goes to the log once the first frame is on screen, so a slow start shows its cause
// (bench/startup_time.sh prints it).
#include <chrono>
#include <string>
#include <vector>

namespace app {

class StartupPhases {
public:
    using Clock = std::chrono::steady_clock;

    StartupPhases() : last_(Clock::now()), start_(last_) {}

    // Ends the phase that ran since the previous mark (or since the program started).
    void Mark(std::string phase);
    // "start-up phases: window 12.0 ms, ..., total 140.0 ms".
    std::string Summary() const;

private:
    struct Phase {
        std::string name;
        double milliseconds;
    };
    std::vector<Phase> phases_;
    Clock::time_point last_;
    Clock::time_point start_;
};

}  // namespace app
