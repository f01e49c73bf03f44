/*
 * Checks how JSON tables are read and how their faults are told. ReadTableFile or ParseTable turns
 * text into a document, TableRows takes a capped list out of it, and TableRowReader copies the
 * fields of one row into variables that already hold their defaults. All of them report to a
 * shared TableErrors, which puts the file's name before each message, counts the errors and limits
 * how many are logged. Bad data leaves a default or a null document behind, so the tests check
 * both the values left and the exact message.
 */
#include "engine/scene/table_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "tests/support/files.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// One bad input: a label for failed expectations, the raw content to write, and the text the log
// must hold.
struct BrokenFile {
    const char* name;
    std::string bytes;
    const char* message;  // a fragment of the one error it gives
};

// Each broken file is refused with one clear error naming it, and nothing is thrown.
TEST(TableReader, ABrokenFileIsRefusedWithItsReason) {
    // 1e999 is well-formed JSON but larger than a double can hold, so it fails as an overflow, not
    // as a syntax error. The list parses too and is refused only for its shape.
    const BrokenFile cases[] = {
        {"huge number", R"({"kinds": [{"damping": 1e999}]})", "number overflow"},
        {"truncated", R"({"kinds": [{"damping": 1)", "parse error"},
        {"empty", "", "parse error"},
        {"a list at the top", "[1, 2]", "expected an object at the top"},
        {"garbage", std::string("{\"a\": \x01\x02\xff\xfe garbage}"), "parse error"},
    };
    // Folder, log and error counter are new for each case, so a message from an earlier case
    // cannot satisfy a later one.
    for (const BrokenFile& c : cases) {
        test_support::TempFolder folder;
        ASSERT_TRUE(test_support::WriteFile(folder / "t.json", c.bytes));
        LogCapture log;
        engine::TableErrors errors("t.json");
        EXPECT_TRUE(engine::ReadTableFile(folder / "t.json", errors).is_null()) << c.name;
        EXPECT_EQ(errors.count(), 1) << c.name;
        EXPECT_TRUE(log.ContainsPart("t.json: ")) << c.name;
        EXPECT_TRUE(log.ContainsPart(c.message)) << c.name;
    }
}

// The parser alone would keep the last of two fields of one name and say nothing.
TEST(TableReader, AFieldGivenTwiceInOneObjectIsNamedAndTheFirstStands) {
    LogCapture log;
    engine::TableErrors errors("t.json");
    // Three repeats at three depths. The second "tint" is an object, so its inner fields must be
    // dropped with it, and the second "rows" is empty, so taking it would lose both rows already
    // read.
    const nlohmann::json document = engine::ParseTable(R"({
        "rows": [
            {"name": "A", "size": 1},
            {"name": "B", "size": 2, "name": "C", "look": {"tint": 1, "tint": {"deep": 2}}}
        ],
        "rows": []
    })",
                                                       errors);
    ASSERT_TRUE(document.is_object());
    ASSERT_EQ(document["rows"].size(), 2u);
    EXPECT_EQ(document["rows"][1]["name"], "B");
    EXPECT_EQ(document["rows"][1]["look"]["tint"], 1);
    EXPECT_EQ(errors.count(), 3);
    for (const char* said :
         {"t.json: rows[1].name: is given twice in one object; the first one stands",
          "t.json: rows[1].look.tint: is given twice in one object; the first "
          "one stands",
          "t.json: rows: is given twice in one object; the first one stands"}) {
        EXPECT_TRUE(log.Contains(said)) << said;
    }
}

TEST(TableReader, TheLogNeverEchoesUnprintableBytes) {
    test_support::TempFolder folder;
    // The bytes are a control character, a terminal colour sequence and a byte that is not valid
    // UTF-8. Echoed raw, the sequence could recolour the terminal of whoever reads the log.
    ASSERT_TRUE(test_support::WriteFile(folder / "t.json", "{\"a\": \x01\x1b[31m\xff}"));
    LogCapture log;
    engine::TableErrors errors("t.json");
    engine::ReadTableFile(folder / "t.json", errors);
    // The excerpt runs up to the first bad byte, which shows as a question mark.
    EXPECT_TRUE(log.ContainsPart("near \"{\"a\": ?"));
    EXPECT_FALSE(log.ContainsPart("\x1b"));
    EXPECT_FALSE(log.ContainsPart("\xff"));
}

TEST(TableReader, AFileOverItsCapIsNotRead) {
    test_support::TempFolder folder;
    ASSERT_TRUE(test_support::WriteFile(folder / "t.json", R"({"rows": [1, 2, 3]})"));
    LogCapture log;
    // The text is 19 bytes long, so a cap of 8 refuses it although its JSON is valid.
    engine::TableErrors errors("t.json", {.maxBytes = 8});
    EXPECT_TRUE(engine::ReadTableFile(folder / "t.json", errors).is_null());
    EXPECT_TRUE(log.Contains("t.json: the file is 19 bytes, more than the 8 a table may have"));
    // A file that does not exist gives the same null document, but with its own reason.
    engine::TableErrors missing("m.json");
    EXPECT_TRUE(engine::ReadTableFile(folder / "m.json", missing).is_null());
    EXPECT_TRUE(log.ContainsPart("m.json: cannot read the file"));
}

TEST(TableReader, RowsPastTheCapAreLeftOutAndErrorsPastTheCapAreOnlyCounted) {
    LogCapture log;
    const nlohmann::json document = {{"rows", nlohmann::json::array({1, 2, 3, 4, 5})}};
    {
        // The block ends the life of the error counter before the log is checked, because the
        // summary of unshown errors can give its total only when no more reports can come.
        engine::TableErrors errors("t.json", {.maxRows = 3, .maxLoggedErrors = 2});
        EXPECT_EQ(engine::TableRows(document, "rows", errors).size(), 3u);
        EXPECT_TRUE(log.Contains(
            "t.json: rows: 5 rows, more than the 3 a table may have; the rest are left out"));
        for (int i = 0; i < 4; ++i) errors.Report("rows[0]", "bad");
    }
    // One for the rows, one of the four reports; the other three counted.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(log.Contains("t.json: 3 more errors not shown"));
}

TEST(TableReader, FieldsOfTheWrongTypeOrRangeKeepTheirDefaultsWithAnError) {
    // The count is the largest unsigned 64-bit number, which would turn into -1 if narrowed to int
    // before the range check. The speed fits a double but not a float, so it too must be checked
    // before it is narrowed.
    const nlohmann::json row = nlohmann::json::parse(R"({
        "name": 5, "on": "yes", "count": 18446744073709551615, "small": -3,
        "speed": 1e300, "where": [1, "a", 3], "extra": 1})");
    LogCapture log;
    engine::TableErrors errors("t.json");
    // The last argument is just the path put into messages; the row itself does not come from a
    // list here.
    engine::TableRowReader r(row, errors, "rows[2]");
    std::string name = "kept";
    bool on = true;
    int count = 7, small = 1;
    float speed = 2;
    glm::vec3 where{1, 2, 3};
    r.Read("name", name);
    r.Read("on", on);
    r.Read("count", count, 0, 100);
    r.Read("small", small, 0, 10);
    r.Read("speed", speed, 0, 1e30f);
    // One bad element spoils the vector: the good 1 and 3 are not copied on their own.
    r.Read("where", where);
    // A field is unknown when no read has asked for it, so this must come after the last read.
    // Called earlier, it would report good fields too.
    r.ReportUnknownFields();
    EXPECT_EQ(name, "kept");
    EXPECT_TRUE(on);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(small, 1);
    EXPECT_EQ(speed, 2);
    EXPECT_EQ(where, glm::vec3(1, 2, 3));
    // Six fields with bad values and one unknown field.
    EXPECT_EQ(errors.count(), 7);
    EXPECT_TRUE(log.Contains("t.json: rows[2].name: expected a text"));
    EXPECT_TRUE(log.Contains("t.json: rows[2].count: 18446744073709551615 is outside 0 ... 100"));
    EXPECT_TRUE(log.Contains("t.json: rows[2].small: -3 is outside 0 ... 10"));
    EXPECT_TRUE(log.Contains("t.json: rows[2].where: expected three numbers"));
    EXPECT_TRUE(log.Contains("t.json: rows[2].extra: unknown field"));
}

TEST(TableReader, ListsInsideARowAreGivenOnlyAsLists) {
    const nlohmann::json row = nlohmann::json::parse(R"({"rows": [1, 2], "single": 3})");
    LogCapture log;
    engine::TableErrors errors("t.json");
    engine::TableRowReader r(row, errors, "pages[0]");
    const nlohmann::json* rows = r.List("rows");
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->size(), 2u);
    EXPECT_EQ(r.List("single"), nullptr);
    // An absent list is no error, unlike a field of the wrong type, so the count below stays at
    // one.
    EXPECT_EQ(r.List("absent"), nullptr);
    r.ReportUnknownFields();
    EXPECT_EQ(errors.count(), 1);
    EXPECT_TRUE(log.Contains("t.json: pages[0].single: expected a list or null"));
}

TEST(TableReader, RequiredFieldsNamesChoicesColoursAndListsOfNumbers) {
    const nlohmann::json row = nlohmann::json::parse(R"({
        "name": "", "kind": "Cube", "tint": "#ff800080", "shade": "#ff80",
        "steps": [1, 2.5, 3], "rewards": [1, 2], "picks": [1, -4], "each": [1, 2, 3, 4]})");
    LogCapture log;
    engine::TableErrors errors("t.json", {.maxRows = 3});
    engine::TableRowReader r(row, errors, "rows[1]");
    // Require asks only whether the fields are there. "name" passes although it is empty, and
    // ReadName refuses it afterwards; "icon" fails here.
    r.Require({"name", "icon"});
    std::string name = "kept";
    r.ReadName("name", name);
    static constexpr const char* kKinds[] = {"Sphere", "Cube"};
    int kind = 0;
    // The result is the position of the text in the list of choices, so "Cube" gives 1.
    r.ReadChoice("kind", kKinds, kind);
    glm::vec4 tint{0}, shade{0};
    r.Read("tint", tint);
    r.Read("shade", shade);
    float steps[3] = {};
    // The fillers differ from all numbers in the row, so a partly copied list would show.
    int rewards[3] = {9, 9, 9}, picks[2] = {7, 7};
    r.Read("steps", steps, 0, 10);
    r.Read("rewards", rewards, 0, 10);
    r.Read("picks", picks, 0, 10);
    // The row cap holds for lists inside a row too: four items come back as three.
    EXPECT_EQ(r.Items("each").size(), 3u);
    // Turning the row down is itself reported, which makes the seventh error after icon, name,
    // shade, rewards, picks and each.
    EXPECT_FALSE(r.KeepRow());

    EXPECT_EQ(name, "kept");
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(tint, glm::vec4(1, 128 / 255.0f, 0, 128 / 255.0f));
    EXPECT_EQ(shade, glm::vec4(0));
    EXPECT_EQ(steps[1], 2.5f);
    EXPECT_EQ(rewards[0], 9) << "a list of the wrong length changes nothing";
    EXPECT_EQ(picks[0], 7) << "a list with one bad number changes nothing";
    EXPECT_TRUE(log.Contains("t.json: rows[1].icon: missing"));
    EXPECT_TRUE(log.Contains("t.json: rows[1].name: expected a name that is not empty"));
    EXPECT_TRUE(
        log.Contains("t.json: rows[1].shade: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""));
    EXPECT_TRUE(log.Contains("t.json: rows[1].rewards: expected a list of 3 whole numbers"));
    EXPECT_TRUE(log.Contains("t.json: rows[1].picks[1]: -4 is outside 0 ... 10"));
    EXPECT_TRUE(log.Contains(
        "t.json: rows[1].each: 4 items, more than the 3 a table may have; the rest are left out"));
    EXPECT_TRUE(log.Contains("t.json: rows[1]: the row is left out"));
    EXPECT_EQ(errors.count(), 7);
}

TEST(TableReader, Colours) {
    glm::vec4 c;
    EXPECT_TRUE(engine::ParseColour("#ff8000", c));
    // Six digits leave the alpha at 1; each pair of digits is divided by 255, so 80 in hex gives
    // 128 / 255.
    EXPECT_EQ(c, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    // In turn: no hash sign, too few digits, letters that are not hex, seven digits, a sign that
    // common number parsers would accept, and nothing at all.
    for (const char* bad : {"ff8000", "#ff80", "#gg8000", "#ff8000f", "#+f8000", ""}) {
        EXPECT_FALSE(engine::ParseColour(bad, c)) << bad;
    }
}

}  // namespace
