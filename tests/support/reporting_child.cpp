/*
 * Forks a child that sends ints through a pipe until the parent kills it. KillAndDrain kills first
 * and reads afterwards, so numbers already in the pipe still count.
 */
#include "tests/support/reporting_child.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

ReportingChild::ReportingChild(const std::function<void(const Report&)>& work) {
    int fds[2];
    if (pipe(fds) != 0) {
        ADD_FAILURE() << "no pipe for the child process";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        work([fd = fds[1]](int value) {
            if (write(fd, &value, sizeof value) != sizeof value) _exit(2);
        });
        // Keeps the child from returning into the test program and running the tests a second
        // time.
        for (;;) pause();
    }
    // While the parent held a write end, read would never report the end of the pipe.
    close(fds[1]);
    reports_ = fds[0];
    if (pid_ < 0) ADD_FAILURE() << "the child process could not be started";
}

ReportingChild::~ReportingChild() {
    KillAndDrain();
}

bool ReportingChild::Next(int& value) {
    if (reports_ < 0) return false;
    char* into = reinterpret_cast<char*>(&value);
    size_t got = 0;
    while (got < sizeof value) {
        // A read may bring part of an int: after 1 byte of 4, the next asks for 3.
        const ssize_t n = read(reports_, into + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

int ReportingChild::KillAndDrain(int none) {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    int last = none;
    for (int value; Next(value);) last = value;
    if (reports_ >= 0) close(reports_);
    reports_ = -1;
    return last;
}

}  // namespace test_support
