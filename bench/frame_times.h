#pragma once
// Frame costs as a player feels them: a game that is smooth on average but stalls one frame in a
// hundred is not smooth. Each frame benchmark times every frame and reports the median, the 99th
// percentile and the worst, in milliseconds, beside the library's mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace bench {

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    // Times one frame; returns its seconds.
    template <class Frame>
    double Time(Frame&& frame) {
        const Clock::time_point start = Clock::now();
        frame();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        seconds_.push_back(seconds);
        return seconds;
    }

    // A frame timed by the caller (the slime's frame leaves its copy out of the time).
    void Add(double seconds) { seconds_.push_back(seconds); }

    // Counters "<name>_median_ms", "<name>_p99_ms" and "<name>_worst_ms".
    void Report(benchmark::State& state, const std::string& name = "frame") {
        if (seconds_.empty()) return;
        std::vector<double> sorted = seconds_;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](size_t i) { return 1e3 * sorted[std::min(i, sorted.size() - 1)]; };
        state.counters[name + "_median_ms"] = at(sorted.size() / 2);
        state.counters[name + "_p99_ms"] = at(sorted.size() * 99 / 100);
        state.counters[name + "_worst_ms"] = 1e3 * sorted.back();
    }

private:
    std::vector<double> seconds_;
};

}  // namespace bench
