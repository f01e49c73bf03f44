#pragma once
// Work run in a forked copy of the test process that reports numbers through a pipe and is then
// killed with no chance to clean up, so the test sees only what reached the disk.
#include <sys/types.h>

#include <functional>

namespace test_support {

class ReportingChild {
public:
    using Report = std::function<void(int)>;

    // `work` runs in the child and reports through the function it is given; once it returns,
    // the child waits to be killed. Work that holds a store must not return: closing the store
    // commits what it holds.
    explicit ReportingChild(const std::function<void(const Report&)>& work);
    // Kills the child if it still runs.
    ~ReportingChild();
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;

    // Waits for the next number reported; false once the child can report no more.
    bool Next(int& value);
    // Kills the child at once and returns the last number it had reported by then, or `none`.
    int KillAndDrain(int none = 0);

private:
    pid_t pid_ = -1;
    int reports_ = -1;  // the read end of the pipe
};

}  // namespace test_support
