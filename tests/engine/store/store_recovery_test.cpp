// Files the store cannot read are set aside whole, never overwritten; files it merely cannot use
// right now are left alone.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/key_value_store.h"
#include "tests/support/sql_connection.h"
#include "tests/support/files.h"

namespace engine {
namespace {

using test_support::SqlConnection;
using test_support::ReadFile;
using test_support::TempFolder;
using test_support::WriteFile;

// The fixed seed makes the bytes the same on every run, so a failing case can be repeated;
// different seeds keep files distinguishable.
std::string RandomBytes(size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xff);
    return bytes;
}

// 2000 values of 40 bytes are 80,000 bytes before keys, comfortably past the 20,480 that the
// damaged-pages case needs. The store closes on return, before the caller reads the file.
void WriteRealStoreWithManyKeys(const std::filesystem::path& file) {
    auto store = KeyValueStore::OpenFile(file);
    for (int i = 0; i < 2000; ++i)
        store->SetString("key_" + std::to_string(i), std::string(40, 'v'));
}

// The set-aside databases, without the logs that moved with them.
std::vector<std::filesystem::path> SetAsideDatabases(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    // Directory order is unspecified, so callers must not rely on which database comes first.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("store.db.corrupt-") && !name.ends_with("-wal"))
            found.push_back(entry.path());
    }
    return found;
}

// The name becomes part of the test's name, so it must be unique and alphanumeric.
struct UnreadableCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// UnreadableCase.
void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.name;
}

class UnreadableStoreFileTest : public ::testing::TestWithParam<UnreadableCase> {
protected:
    // Declared before file_, whose initializer uses it.
    TempFolder folder_;
    std::filesystem::path file_ = folder_.path() / "store.db";
};

TEST_P(UnreadableStoreFileTest, IsMovedAsideUnchangedAndAnEmptyStoreStarts) {
    GetParam().make(file_);
    // Read before the store opens, because afterwards this path holds a new database.
    const std::string original = ReadFile(file_);

    LogCapture log;
    {
        // The inner scope closes the store, committing "fresh" before the folder is examined.
        auto store = KeyValueStore::OpenFile(file_);
        EXPECT_FALSE(store->HasKey("key_1"));
        store->SetInt("fresh", 5);
    }

    const auto aside = SetAsideDatabases(folder_.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), original);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    const std::string& message = log.entries().back().text;
    // The quotes matter: the plain path is a prefix of the set-aside path, so without the closing
    // quote the second name alone would satisfy this check.
    EXPECT_NE(message.find("\"" + file_.string() + "\""), std::string::npos) << message;
    EXPECT_NE(message.find("\"" + aside[0].string() + "\""), std::string::npos) << message;

    // Drops the first open's error so that the zero below counts only the reopening.
    log.Clear();
    EXPECT_EQ(KeyValueStore::OpenFile(file_)->GetInt("fresh"), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableStoreFileTest,
    ::testing::Values(
        UnreadableCase{"RandomBytes", [](const auto& f) { WriteFile(f, RandomBytes(4096, 1)); }},
        UnreadableCase{"FewRandomBytes", [](const auto& f) { WriteFile(f, RandomBytes(7, 2)); }},
        UnreadableCase{"Text", [](const auto& f) { WriteFile(f, "not a database\n"); }},
        UnreadableCase{"AnotherProgramsDatabase",
                       [](const auto& f) { SqlConnection(f).Exec("CREATE TABLE scores (x)"); }},
        UnreadableCase{"OurTableWithOtherColumns",
                       [](const auto& f) {
                           SqlConnection(f).Exec("CREATE TABLE store (key TEXT PRIMARY KEY, v)");
                       }},
        UnreadableCase{"DamagedPages",
                       [](const auto& f) {
                           WriteRealStoreWithManyKeys(f);
                           std::string bytes = ReadFile(f);
                           // The replaced range ends at byte 5 * 4096 = 20480, so the file must be
                           // longer for the damage to fall wholly inside it.
                           ASSERT_GT(bytes.size(), 5u * 4096u);
                           // Overwrites bytes 8192 to 20479 and keeps the length. The header at
                           // the start stays intact, so the file still looks like a database.
                           bytes.replace(2 * 4096, 3 * 4096, RandomBytes(3 * 4096, 3));
                           WriteFile(f, bytes);
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreRecovery, UnreadableFileMovesWithItsLogUnderItsOwnName) {
    TempFolder folder;
    const auto file = folder.path() / "store.db";
    for (unsigned round = 0; round < 2; ++round) {
        // In the second round this overwrites the fresh store from the first, forcing a second
        // set-aside under another name.
        WriteFile(file, RandomBytes(4096, round));
        WriteFile(file.string() + "-wal", RandomBytes(4096, 10 + round));
        LogCapture log;
        // The temporary store closes at the end of this statement, before the next round replaces
        // its file.
        KeyValueStore::OpenFile(file)->SetInt("round", static_cast<int>(round));
    }
    // Both broken files are kept, each with its own log; the fresh store is untouched by either.
    const auto aside = SetAsideDatabases(folder.path());
    ASSERT_EQ(aside.size(), 2u);
    // The logs were made from seeds 10 and 11, so equal contents would mean one had replaced the
    // other.
    EXPECT_NE(ReadFile(aside[0].string() + "-wal"), ReadFile(aside[1].string() + "-wal"));
    for (const auto& path : aside) EXPECT_EQ(ReadFile(path.string() + "-wal").size(), 4096u);
    LogCapture log;
    EXPECT_EQ(KeyValueStore::OpenFile(file)->GetInt("round", -1), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST(StoreRecovery, BusyFileIsLeftAloneAndTheStoreRunsFromMemory) {
    TempFolder folder;
    const auto file = folder.path() / "store.db";
    KeyValueStore::OpenFile(file)->SetInt("progress", 9);
    {
        SqlConnection other(file);
        // In WAL mode BEGIN EXCLUSIVE alone still admits readers; exclusive locking mode shuts
        // them out too.
        other.Exec("PRAGMA locking_mode = EXCLUSIVE");
        other.Exec("BEGIN EXCLUSIVE");
        LogCapture log;
        auto store = KeyValueStore::OpenFile(file);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.ContainsPart(file.string()));
        EXPECT_TRUE(SetAsideDatabases(folder.path()).empty());
        store->SetInt("session", 1);
        EXPECT_EQ(store->GetInt("session"), 1);
        other.Exec("ROLLBACK");
    }
    // Opened only after the block has closed the other connection, since exclusive locking mode
    // can hold the lock beyond the rollback.
    auto store = KeyValueStore::OpenFile(file);
    EXPECT_EQ(store->GetInt("progress"), 9);
}

}  // namespace
}  // namespace engine
