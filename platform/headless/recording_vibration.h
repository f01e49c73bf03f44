#pragma once
// A vibrator that only writes down what it was asked, for tests and headless runs.
#include <string>
#include <vector>

#include "engine/platform/vibrator.h"

namespace platform {

class RecordingVibration final : public engine::Vibrator {
public:
    struct Call {
        enum class Kind { Default, Duration, Pattern, Cancel };
        Kind kind;
        long milliseconds = 0;
        std::vector<long> pattern;
        int repeat = -1;
    };

    void Vibrate() override;
    void Vibrate(long milliseconds) override;
    void Vibrate(std::span<const long> pattern, int repeat) override;
    void Cancel() override;

    const std::vector<Call>& calls() const { return calls_; }
    void Clear() { calls_.clear(); }

private:
    std::vector<Call> calls_;
};

}  // namespace platform
