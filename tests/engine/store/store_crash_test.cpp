// A process killed at any moment leaves a store file that opens cleanly and holds every commit it
// reported.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "tests/support/files.h"
#include "tests/support/reporting_child.h"

namespace engine {
namespace {

using test_support::ReportingChild;
using test_support::TempFolder;

TEST(StoreCrash, KilledWriterLeavesEveryReportedCommit) {
    TempFolder folder;
    const auto file = folder.path() / "store.db";
    std::mt19937 random(7);
    for (int round = 0; round < 5; ++round) {
        const int start = KeyValueStore::OpenFile(file)->GetInt("n");
        ReportingChild child([&](const ReportingChild::Report& report) {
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
        while (reported < start + 50 && child.Next(reported)) {
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        const int last = std::max(reported, child.KillAndDrain());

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
    ReportingChild child([&](const ReportingChild::Report& report) {
        auto store = KeyValueStore::OpenFile(file);
        store->SetInt("committed", 1);
        store->Flush();
        store->SetInt("pending", 2);
        store->Tick(0.0);
        store->Tick(0.5);
        report(1);
        // Returning would close the store, which commits.
        for (;;) pause();
    });
    int reported = 0;
    ASSERT_TRUE(child.Next(reported));
    child.KillAndDrain();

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
