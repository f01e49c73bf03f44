// A process killed at any moment leaves a store file that opens cleanly and holds every commit it
// reported.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using store_test::TempFolder;

// Reads one reported number; false at the end of the pipe.
bool ReadReport(int fd, int& value) {
    char* into = reinterpret_cast<char*>(&value);
    size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = read(fd, into + got, sizeof value - got);
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

struct Child {
    pid_t pid;
    int reports;  // read end of the pipe the child reports on
};

// Runs `work` in a child process that reports numbers through `report`. The work must not return
// (a store it holds would be closed, which commits), so it ends waiting to be killed.
template <typename Work>
Child StartChild(Work work) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        auto report = [fd = fds[1]](int value) {
            if (write(fd, &value, sizeof value) != sizeof value) _exit(2);
        };
        work(report);
        _exit(3);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Kills the child and returns the last number it reported.
int KillAndDrain(const Child& child) {
    kill(child.pid, SIGKILL);
    int status = 0;
    waitpid(child.pid, &status, 0);
    int last = 0;
    for (int value; ReadReport(child.reports, value);) last = value;
    close(child.reports);
    return last;
}

TEST(StoreCrash, KilledWriterLeavesEveryReportedCommit) {
    TempFolder folder;
    const auto file = folder.path() / "store.db";
    std::mt19937 random(7);
    for (int round = 0; round < 5; ++round) {
        const int start = KeyValueStore::OpenFile(file)->GetInt("n");
        Child child = StartChild([&](auto report) {
            auto store = KeyValueStore::OpenFile(file);
            for (int i = start + 1;; ++i) {
                store->SetInt("n", i);
                store->SetInt("k_" + std::to_string(i), i);
                store->Flush();
                report(i);
            }
        });
        // Let it run a while, then kill it at an arbitrary point of its loop.
        int reported = 0;
        while (reported < start + 50 && ReadReport(child.reports, reported)) {
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        const int last = std::max(reported, KillAndDrain(child));

        LogCapture log;
        auto store = KeyValueStore::OpenFile(file);
        EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
        const int n = store->GetInt("n");
        EXPECT_GE(n, last) << "round " << round;
        for (int j = 1; j <= n; ++j) {
            ASSERT_EQ(store->GetInt("k_" + std::to_string(j), -1), j) << "round " << round;
        }
        // "n" and its "k_" key are one commit: neither is ever seen without the other.
        EXPECT_FALSE(store->HasKey("k_" + std::to_string(n + 1)));
    }
}

TEST(StoreCrash, OnlyWritesNotYetCommittedAreLost) {
    TempFolder folder;
    const auto file = folder.path() / "store.db";
    Child child = StartChild([&](auto report) {
        auto store = KeyValueStore::OpenFile(file);
        store->SetInt("committed", 1);
        store->Flush();
        store->SetInt("pending", 2);
        store->Tick(0.0);
        store->Tick(0.5);
        report(1);
        for (;;) pause();
    });
    int reported = 0;
    ASSERT_TRUE(ReadReport(child.reports, reported));
    KillAndDrain(child);

    auto store = KeyValueStore::OpenFile(file);
    EXPECT_EQ(store->GetInt("committed"), 1);
    EXPECT_FALSE(store->HasKey("pending"));

    // A store closed normally commits what is pending.
    store->SetInt("pending", 2);
    store.reset();
    EXPECT_EQ(KeyValueStore::OpenFile(file)->GetInt("pending"), 2);
}

}  // namespace
}  // namespace engine
