/*
 * Checks that a date written to the key-value store reads back equal, and how reading fails. Dates
 * are kept as ordinary string entries, so text that is no date and entries of another type can
 * both turn up under a key.
 */
#include "engine/store/date_values.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace engine {
namespace {

TEST(StoreDateValues, WrittenDateReadsBackAndBadOnesReadAsAbsent) {
    auto store = KeyValueStore::InMemory();
    // The quarter second makes sure the stored text keeps fractions.
    const StoredDate date = StoredDate::FromUtc(2024, 5, 6, 7, 8, 9).AddSeconds(0.25);
    WriteDate(*store, "timebaseditem_3", date);
    EXPECT_EQ(store->GetString("timebaseditem_3"), date.ToStoredText());

    LogCapture log;
    EXPECT_EQ(ReadDate(*store, "timebaseditem_3"), date);
    EXPECT_FALSE(ReadDate(*store, "absent"));
    // A missing key is a normal case and stays silent, while the unreadable values below each give
    // a warning.
    EXPECT_EQ(log.entries().size(), 0u);

    store->SetString("junk", "yesterday");
    store->SetFloat("seconds_instead", 12.5f);
    EXPECT_FALSE(ReadDate(*store, "junk"));
    EXPECT_FALSE(ReadDate(*store, "seconds_instead"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(log.ContainsPart("\"junk\""));
    EXPECT_TRUE(log.ContainsPart("\"seconds_instead\""));
}

}  // namespace
}  // namespace engine
