// The save under faults, through the program itself: what a person sees is the program's words,
// its exit status and what the save holds afterwards.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/headless_world.h"
#include "tests/support/program_run.h"
#include "tests/support/sql_connection.h"

namespace {

int Occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST(SaveFaults, AnEmptySaveFileIsSaidToHoldNoProgress) {
    test_support::ProgramRun run;
    ASSERT_TRUE(test_support::WriteFile(run.dataFolder() / test_support::kSaveFile, ""));
    ASSERT_TRUE(run.Run({"--headless", "--frames", "3"}));
    EXPECT_NE(run.output().find("is an empty file (0 bytes), so there is no progress to load"),
              std::string::npos)
        << run.output();
}

// A balance that is text, or a number past what the wallet counts in, is no balance the game can
// use; it is kept under a name of its own before the first coin writes the balance anew.
TEST(SaveFaults, AnUnreadableBalanceIsKeptAsideBeforeTheWalletWritesOverIt) {
    const struct {
        const char* name;
        const char* row;  // the balance's row as the file holds it
        const char* value;
        const char* said;
        // A balance the store cannot read at all reads as none, and the wallet writes the
        // starting balance over it at once.
        bool writtenOver;
    } cases[] = {
        {"text", "('shopcurrency', 2, 'lots')", "lots", "kept as \"shopcurrency.unreadable\"",
         false},
        {"past the int range", "('shopcurrency', 0, 1099511627776)", "1099511627776",
         "kept aside as \"shopcurrency.unreadable\"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::ProgramRun run;
        run.OpenSave()->SetInt("other", 1);
        const std::filesystem::path save = run.dataFolder() / test_support::kSaveFile;
        test_support::SqlConnection(save).Exec(std::string("INSERT INTO store VALUES ") + c.row);
        ASSERT_TRUE(run.Run({"--headless", "--frames", "30"}));
        EXPECT_NE(run.output().find(c.said), std::string::npos) << run.output();
        test_support::SqlConnection sql(save);
        EXPECT_EQ(sql.Query("SELECT value FROM store WHERE key = 'shopcurrency.unreadable'"),
                  c.value)
            << "the old balance is kept as it was";
        if (c.writtenOver) {
            EXPECT_GT(run.OpenSave()->GetInt("shopcurrency", -1), 0) << "the wallet's balance";
        }
    }
}

// Every save refused, as on a read-only or full disk, for two and a half minutes of play.
TEST(SaveFaults, ASaveThatCannotBeWrittenIsReportedOnceAMinuteAndTheLostChangesAreNamed) {
    test_support::ProgramRun run;
    run.OpenSave()->SetInt("other", 1);
    test_support::SqlConnection(run.dataFolder() / test_support::kSaveFile)
        .Exec(
            "CREATE TRIGGER refuse BEFORE INSERT ON store BEGIN "
            "SELECT RAISE(ABORT, 'attempt to write a readonly database'); END");
    ASSERT_TRUE(run.Run({"--headless", "--fixed-dt", "0.5", "--frames", "300"}));
    const std::string& said = run.output();
    // The first failure, one report a minute after it and another a minute later, and the last
    // words at exit.
    EXPECT_EQ(Occurrences(said, "(attempt to write a readonly database)"), 4) << said;
    EXPECT_EQ(Occurrences(said, "more times in the last minute"), 2) << said;
    EXPECT_NE(said.find("changes were not saved (attempt to write a readonly database) and are "
                        "lost"),
              std::string::npos)
        << said;
}

// The player's settings file is there but is no file the program can read (a folder stands for
// any unreadable file, as root reads through permissions): it is said, not taken for missing,
// and the game starts on the shipped settings.
TEST(SaveFaults, ASettingsFileThatCannotBeReadIsSaidAndTheGameStarts) {
    test_support::ProgramRun run;
    const std::filesystem::path settings = run.File("settings.json");
    std::filesystem::create_directories(settings);
    const test_support::ScopedEnvironment own("SQUISHBOX_SETTINGS", settings.string());
    ASSERT_TRUE(run.Run({"--headless", "--frames", "3"}));
    EXPECT_NE(run.output().find("settings.json\": cannot read the file"), std::string::npos)
        << run.output();
    EXPECT_NE(run.output().find("settings.json\": its values are ignored"), std::string::npos)
        << run.output();
}

}  // namespace
