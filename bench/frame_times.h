#pragma once
// Frame costs as a player feels them: a game that is smooth on average but stalls one frame in a
// hundred is not smooth. Each frame benchmark times every frame and reports the median, the 99th
// percentile and the worst, in milliseconds, beside the library's mean, and how many heap
// allocations a frame made (a steady frame should make none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/allocation_count.h"

namespace bench {

class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    // Times one frame; returns its seconds.
    template <class Frame>
    double Time(Frame&& frame) {
        const uint64_t allocationsBefore = AllocationsSoFar();
        const Clock::time_point start = Clock::now();
        frame();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        lastAllocations_ = AllocationsSoFar() - allocationsBefore;
        CountAllocations(lastAllocations_);
        seconds_.push_back(seconds);
        return seconds;
    }

    // The allocations of the frame Time() timed last.
    uint64_t lastAllocations() const { return lastAllocations_; }

    // A frame timed by the caller (the slime's frame leaves its copy out of the time), with the
    // allocations it made.
    void Add(double seconds, uint64_t allocations) {
        CountAllocations(allocations);
        seconds_.push_back(seconds);
    }

    // Counters "<name>_median_ms", "<name>_p99_ms", "<name>_worst_ms", and
    // "<name>_allocations" (per frame, on average) with "<name>_allocations_most".
    void Report(benchmark::State& state, const std::string& name = "frame") {
        if (seconds_.empty()) return;
        std::vector<double> sorted = seconds_;
        std::sort(sorted.begin(), sorted.end());
        const auto at = [&](size_t i) { return 1e3 * sorted[std::min(i, sorted.size() - 1)]; };
        state.counters[name + "_median_ms"] = at(sorted.size() / 2);
        state.counters[name + "_p99_ms"] = at(sorted.size() * 99 / 100);
        state.counters[name + "_worst_ms"] = 1e3 * sorted.back();
        state.counters[name + "_allocations"] =
            static_cast<double>(allocations_) / static_cast<double>(seconds_.size());
        state.counters[name + "_allocations_most"] = static_cast<double>(mostAllocations_);
    }

private:
    void CountAllocations(uint64_t allocations) {
        allocations_ += allocations;
        mostAllocations_ = std::max(mostAllocations_, allocations);
    }

    std::vector<double> seconds_;
    uint64_t allocations_ = 0;
    uint64_t mostAllocations_ = 0;
    uint64_t lastAllocations_ = 0;
};

}  // namespace bench
