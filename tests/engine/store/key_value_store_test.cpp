/*
 * Checks the key-value store, mostly against a real SQLite file. Writes and deletes change memory
 * at once and mark their keys dirty; Flush, a Tick once the oldest change is a second old, or the
 * end of the store's life then commits them in one transaction. Tests therefore close a store or
 * open a second one to see what reached the file, and use a plain SQL connection to plant bad rows
 * or make saves fail. A failed save keeps its changes for a retry, and a value that cannot be read
 * is kept aside under another key.
 */
#include "engine/store/key_value_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "tests/support/files.h"
#include "tests/support/sql_connection.h"

namespace engine {
namespace {

using test_support::SqlConnection;
using test_support::TempFolder;

class StoreFileTest : public ::testing::Test {
protected:
    // Each call makes a separate store on the same file. In a statement such as
    // Open()->SetInt(...) the store dies at the semicolon, which saves the write.
    std::unique_ptr<KeyValueStore> Open() { return KeyValueStore::OpenFile(file_); }

    TempFolder folder_;
    // A folder that does not exist yet: the store makes it.
    std::filesystem::path file_ = folder_.path() / "data" / "store.db";
};

// Text that breaks careless storage: quotes and SQL that would end a pasted statement, a line
// break, a two-byte UTF-8 letter and a nul. The nul is added as a string of length one, because a
// string built from a plain literal would stop at it.
const std::string kAwkwardText =
    std::string("quote ' \"; DROP TABLE store; --\n\xD0\xAF ") + std::string(1, '\0') + "after nul";

// Holds the limits of each type and values that simple code confuses: zero and the empty string
// with absence, negative zero with zero. The last two lines use an empty and an awkward key, as
// keys must survive as well as values.
void WriteEveryKind(KeyValueStore& store) {
    store.SetInt("int_min", std::numeric_limits<int>::min());
    store.SetInt("int_max", std::numeric_limits<int>::max());
    store.SetInt("int_zero", 0);
    store.SetFloat("float_small", 0.1f);
    store.SetFloat("float_negative_zero", -0.0f);
    store.SetFloat("float_infinite", std::numeric_limits<float>::infinity());
    store.SetFloat("float_nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("string_empty", "");
    store.SetString("string_awkward", kAwkwardText);
    store.SetString("", "empty key");
    store.SetInt(kAwkwardText, 7);
}

// Must match WriteEveryKind key for key. Where a stored value equals the usual default, another
// default is passed, so a missing key cannot pass for a stored zero or empty string.
void ExpectEveryKind(const KeyValueStore& store) {
    EXPECT_EQ(store.GetInt("int_min", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("int_max", 1), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetInt("int_zero", 1), 0);
    EXPECT_EQ(store.GetFloat("float_small"), 0.1f);
    // Negative zero compares equal to zero, so only its sign bit shows that it was kept; NaN is
    // unequal even to itself and needs isnan.
    EXPECT_TRUE(std::signbit(store.GetFloat("float_negative_zero", 1)));
    EXPECT_EQ(store.GetFloat("float_infinite"), std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(store.GetFloat("float_nan")));
    EXPECT_TRUE(store.HasKey("string_empty"));
    EXPECT_EQ(store.GetString("string_empty", "default"), "");
    EXPECT_EQ(store.GetString("string_awkward"), kAwkwardText);
    EXPECT_EQ(store.GetString(""), "empty key");
    EXPECT_EQ(store.GetInt(kAwkwardText), 7);
}

TEST(KeyValueStore, InMemoryKeepsEveryKindOfValue) {
    auto store = KeyValueStore::InMemory();
    WriteEveryKind(*store);
    ExpectEveryKind(*store);
}

TEST_F(StoreFileTest, EveryKindOfValueSurvivesReopening) {
    LogCapture log;
    // No Flush is called: the first store saves as it is destroyed, before the second one opens
    // the file.
    WriteEveryKind(*Open());
    ExpectEveryKind(*Open());
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(StoreFileTest, ReadingAsAnotherTypeGivesTheDefaultAlsoAfterReopening) {
    {
        auto store = Open();
        store->SetInt("int", 5);
        store->SetFloat("float", 1.5f);
        store->SetString("string", "12");
        store->SetInt("retyped", 1);
        // The second write replaces the type along with the value, so the old number must not
        // answer GetInt afterwards.
        store->SetString("retyped", "now text");
    }
    auto store = Open();
    EXPECT_EQ(store->GetFloat("int", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("int", "d"), "d");
    EXPECT_EQ(store->GetInt("float", 7), 7);
    EXPECT_EQ(store->GetString("float", "d"), "d");
    EXPECT_EQ(store->GetInt("string", -1), -1);
    EXPECT_EQ(store->GetFloat("string", -1), -1);
    EXPECT_EQ(store->GetInt("retyped", -1), -1);
    EXPECT_EQ(store->GetString("retyped"), "now text");
    EXPECT_EQ(store->GetInt("missing", 42), 42);
    EXPECT_FALSE(store->HasKey("missing"));
}

TEST_F(StoreFileTest, DeletesReachTheFile) {
    {
        auto store = Open();
        store->SetInt("kept", 1);
        store->SetInt("deleted_later", 2);
        store->SetInt("deleted_before_flush", 3);
        // This key is gone before any save, while "deleted_later" already has a row in the file,
        // which the closing save must remove.
        store->DeleteKey("deleted_before_flush");
        EXPECT_FALSE(store->HasKey("deleted_before_flush"));
        EXPECT_EQ(store->GetInt("deleted_before_flush", -1), -1);
        store->Flush();
        store->DeleteKey("deleted_later");
    }
    auto store = Open();
    EXPECT_TRUE(store->HasKey("kept"));
    EXPECT_FALSE(store->HasKey("deleted_later"));
    EXPECT_FALSE(store->HasKey("deleted_before_flush"));
}

TEST_F(StoreFileTest, DeleteAllEmptiesTheFileButKeepsLaterWrites) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetString("b", "x");
        store->Flush();
        store->SetInt("c", 3);
        // Has to drop two flushed rows and the pending "c" together, yet leave the write that
        // follows it alone.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("after", 4);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("after"), 4);
}

TEST_F(StoreFileTest, FlushCommitsEveryDirtyKey) {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("a", 2);
    store->SetInt("b", 3);
    store->DeleteKey("c");
    // Keys are counted, not calls: two writes to "a" make one. Deleting "c" counts although it
    // never existed.
    EXPECT_EQ(store->DirtyCount(), 3u);
    store->Flush();
    EXPECT_EQ(store->DirtyCount(), 0u);
    // A second connection sees exactly what was committed while the store is still open.
    auto reader = Open();
    EXPECT_EQ(reader->GetInt("a"), 2);
    EXPECT_EQ(reader->GetInt("b"), 3);
}

TEST_F(StoreFileTest, TickCommitsOnceTheOldestWriteIsASecondOld) {
    auto store = Open();
    store->Tick(10.0);
    // Dated by the last tick, 10.0, so it falls due at 11.0. Counted from the younger write to
    // "b", the save would wait until 11.5.
    store->SetInt("a", 1);
    store->Tick(10.5);
    store->SetInt("b", 2);  // a younger write does not hold back the older one
    store->Tick(10.999);
    EXPECT_EQ(store->DirtyCount(), 2u);
    // A store opened now reads only the file, so it shows that nothing has been committed yet.
    EXPECT_FALSE(Open()->HasKey("a"));
    store->Tick(11.0);
    EXPECT_EQ(store->DirtyCount(), 0u);
    EXPECT_EQ(Open()->GetInt("b"), 2);

    // Nothing pending: ticks commit nothing, and the next write starts a new second.
    store->Tick(20.0);
    store->SetInt("c", 3);
    store->Tick(20.9);
    EXPECT_EQ(store->DirtyCount(), 1u);
    store->Tick(21.0);
    EXPECT_EQ(store->DirtyCount(), 0u);
}

// The store knows the time only from Tick. A write made before the first one counts as made at
// that tick, here 5.0, and is due at 6.0.
TEST_F(StoreFileTest, WriteBeforeTheFirstTickIsCommittedASecondAfterThatTick) {
    auto store = Open();
    store->SetInt("a", 1);
    store->Tick(5.0);
    store->Tick(5.9);
    EXPECT_EQ(store->DirtyCount(), 1u);
    store->Tick(6.0);
    EXPECT_EQ(store->DirtyCount(), 0u);
}

TEST_F(StoreFileTest, FailedCommitWritesNothingAndIsRetriedASecondLater) {
    auto store = Open();
    store->SetInt("a", 1);
    store->Flush();
    SqlConnection sql(file_);
    // The trigger makes SQLite abort inserts but lets deletes through, so a save can fail halfway.
    sql.Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'disk says no'); "
        "END");

    LogCapture log;
    // Sets the clock, so both changes below are dated 0 and the tick at 1.0 tries to save them.
    store->Tick(0.0);
    store->DeleteKey("a");
    store->SetInt("b", 2);
    store->Tick(1.0);
    ASSERT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart("disk says no"));
    EXPECT_TRUE(log.ContainsPart(file_.string()));
    // Both changes stay pending, and reads still answer from memory.
    EXPECT_EQ(store->DirtyCount(), 2u);
    EXPECT_EQ(store->GetInt("b"), 2);
    // One transaction: the delete that ran before the refused insert was rolled back too.
    EXPECT_EQ(sql.Query("SELECT value FROM store WHERE key = 'a'"), "1");

    // Half a second after the failure is too early for another try, so no second error appears;
    // the next try comes at 2.0.
    store->Tick(1.5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    sql.Exec("DROP TRIGGER refuse");
    store->Tick(2.0);
    EXPECT_EQ(store->DirtyCount(), 0u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    auto reader = Open();
    EXPECT_FALSE(reader->HasKey("a"));
    EXPECT_EQ(reader->GetInt("b"), 2);
}

TEST_F(StoreFileTest, UnreadableRowIsReportedKeptAndClearedOnlyByDeletes) {
    // Besides giving one good value, this creates the table that the planted rows go into.
    Open()->SetInt("good", 1);
    {
        SqlConnection sql(file_);
        // Three ways to be unreadable: a type the store does not know, a number above the int
        // limit of 2147483647, and text in a row marked as a number.
        sql.Exec("INSERT INTO store VALUES ('from_the_future', 9, x'00')");
        sql.Exec("INSERT INTO store VALUES ('int_too_big', 0, 5000000000)");
        sql.Exec("INSERT INTO store VALUES ('int_as_text', 0, 'five')");
    }
    {
        LogCapture log;
        auto store = Open();
        EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
        EXPECT_TRUE(log.ContainsPart("\"from_the_future\""));
        EXPECT_FALSE(store->HasKey("from_the_future"));
        EXPECT_EQ(store->GetInt("int_too_big", -1), -1);
        EXPECT_EQ(store->GetInt("good"), 1);
        EXPECT_TRUE(log.ContainsPart(
            "key \"int_too_big\" holds an unreadable value (type 0); it reads as absent and stays "
            "in the file, kept aside as \"int_too_big.unreadable\""));
        // One readable key is overwritten, one unreadable key is overwritten and another is
        // deleted; the third is left alone. The copies set aside must outlive all of this.
        store->SetInt("good", 2);
        store->SetInt("int_too_big", 7);
        store->DeleteKey("int_as_text");
    }
    {
        SqlConnection sql(file_);
        EXPECT_EQ(sql.Query("SELECT value FROM store WHERE key = 'int_too_big.unreadable'"),
                  "5000000000")
            << "the value the game wrote over is kept aside";
        // One copy for each bad row, also for the one whose original was deleted.
        EXPECT_EQ(sql.Query("SELECT count(*) FROM store WHERE key LIKE '%unreadable%'"), "3");
    }
    {
        LogCapture log;
        auto store = Open();
        // The row from the future again (its copy is there already); the copies are kept quietly.
        EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
        EXPECT_EQ(store->GetInt("good"), 2);
        EXPECT_EQ(store->GetInt("int_too_big"), 7);
        // Clears the copies and the row the store could not read as well, so the final count is
        // zero.
        store->DeleteAll();
    }
    SqlConnection sql(file_);
    EXPECT_EQ(sql.Query("SELECT count(*) FROM store"), "0");
}

TEST_F(StoreFileTest, ASaveThatKeepsFailingIsReportedOnceThenOnceAMinuteWithItsCount) {
    // Makes the table first, since a trigger can only be attached to one that exists.
    Open()->SetInt("a", 1);
    SqlConnection(file_).Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'disk says no'); "
        "END");
    LogCapture log;
    {
        auto store = Open();
        // A write every second for a little over two minutes, each save refused.
        for (int second = 0; second <= 130; ++second) {
            store->SetInt("a", second);
            store->Tick(second);
        }
        ASSERT_EQ(log.Count(LogLevel::Error), 3u);
        EXPECT_TRUE(log.ContainsPart("saving 1 changes failed (disk says no); they are kept"));
        EXPECT_TRUE(log.ContainsPart("saving failed 60 more times in the last minute"));
        SqlConnection(file_).Exec("DROP TRIGGER refuse");
        // No new write is made: the pending value 130 from the loop is what gets saved.
        store->Tick(131);
        EXPECT_TRUE(
            log.ContainsPart("saving works again after 130 failed tries; nothing was lost"));
    }
    EXPECT_EQ(Open()->GetInt("a"), 130);
}

TEST_F(StoreFileTest, AFinalSaveThatCannotBeWrittenSaysThatTheChangesAreLost) {
    Open()->SetInt("a", 1);
    SqlConnection(file_).Exec(
        "CREATE TRIGGER refuse BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'disk full'); "
        "END");
    LogCapture log;
    // This store dies at the semicolon with its save refused. No later tick can retry, so the
    // message must speak of loss instead of changes kept, and the file still holds 1.
    Open()->SetInt("a", 2);
    EXPECT_TRUE(log.ContainsPart("the last 1 changes were not saved (disk full) and are lost"));
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(StoreFileTest, AnEmptyFileIsSaidToHoldNoProgress) {
    // No store has been opened yet to make the folder, so the test must do it before it can plant
    // the file.
    std::filesystem::create_directories(file_.parent_path());
    // SQLite opens a file of zero bytes as a new database without complaint, so lost progress
    // would go unnoticed if the store did not mention it.
    test_support::WriteFile(file_, "");
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(log.ContainsPart("is an empty file (0 bytes), so there is no progress to load"));
    store->SetInt("a", 1);
    store->Flush();
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(StoreFileTest, AValueKeptAsideTakesTheFirstFreeName) {
    auto store = Open();
    store->SetString("coins", "lots");
    // Copies the value to a new key and returns that key's name. An equal copy is reused, a
    // different value takes the next number, and a missing key gives an empty name.
    EXPECT_EQ(store->KeepAside("coins"), "coins.unreadable");
    EXPECT_EQ(store->KeepAside("coins"), "coins.unreadable") << "the same value is kept once";
    store->SetString("coins", "more");
    EXPECT_EQ(store->KeepAside("coins"), "coins.unreadable-2");
    EXPECT_EQ(store->KeepAside("none"), "");
    EXPECT_EQ(store->GetString("coins.unreadable"), "lots");
    EXPECT_TRUE(IsAsideKey("coins.unreadable-2"));
    // The suffix must end in a number, so a game key that merely looks similar is not taken for a
    // copy.
    EXPECT_FALSE(IsAsideKey("coins.unreadable-x"));
}

TEST_F(StoreFileTest, StoreThatCannotMakeItsFolderWorksFromMemory) {
    test_support::WriteFile(folder_.path() / "plain_file", "x");
    // The path leads through a plain file, so making the folder must fail.
    const auto blocked = folder_.path() / "plain_file" / "sub" / "store.db";
    LogCapture log;
    auto store = KeyValueStore::OpenFile(blocked);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsPart(blocked.string()));
    store->SetInt("a", 1);
    store->Flush();
    EXPECT_EQ(store->GetInt("a"), 1);
    // With no file behind it a flush still clears the dirty keys, so they do not pile up.
    EXPECT_EQ(store->DirtyCount(), 0u);
}

}  // namespace
}  // namespace engine
