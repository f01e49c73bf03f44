// Every data table the program reads, broken in each of the ways a changed or damaged file can
// be: the program names the file and what is wrong with it, and starts all the same. A table
// joins the list once the program reads it at start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/files.h"
#include "tests/support/program_run.h"

namespace {

using Json = nlohmann::ordered_json;

// The order is a contract: the test turns the numbers 0 to 5 into these values and uses the same
// number as the index into TableCase::said. A new kind of damage needs a longer said, a higher
// loop bound in the test and one more text in every row of kTables. A row left one text short
// would still compile, with a null pointer in the gap that the search in the output cannot take.
enum class Damage { HugeNumber, WrongType, MissingKey, Truncated, Empty, Oversized };

// One table and what is expected of it. The texts are fragments looked up anywhere in the output,
// so they may leave out what varies, such as the line of a parse error or the start of the message
// about size.
struct TableCase {
    const char* file;
    // A part of what the program says for each kind of damage, in the order of Damage.
    const char* said[6];
};

// The file's own name as its messages start ("slime_kinds.json: "); the settings file is named
// by its path.
const TableCase kTables[] = {
    {"achievements.json",
     {"achievements.json: [json.exception.out_of_range.406] number overflow",
      "achievements.json: achievements[0].type: expected a text",
      "achievements.json: achievements: expected a list",
      "achievements.json: [json.exception.parse_error.101] parse error at line",
      "achievements.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"catalogue.json",
     {"catalogue.json: [json.exception.out_of_range.406] number overflow",
      "catalogue.json: modeTabs[0].name: expected a text", "catalogue.json: modeTabs: missing",
      "catalogue.json: [json.exception.parse_error.101] parse error at line",
      "catalogue.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"glass_levels.json",
     {"glass_levels.json: [json.exception.out_of_range.406] number overflow",
      "glass_levels.json: levels[0].level: expected a whole number",
      "glass_levels.json: levels: missing",
      "glass_levels.json: [json.exception.parse_error.101] parse error at line",
      "glass_levels.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"helix_balls.json",
     {"helix_balls.json: [json.exception.out_of_range.406] number overflow",
      "helix_balls.json: items[0].name: expected a text",
      "helix_balls.json: items: expected a list",
      "helix_balls.json: [json.exception.parse_error.101] parse error at line",
      "helix_balls.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"helix_themes.json",
     {"helix_themes.json: [json.exception.out_of_range.406] number overflow",
      "helix_themes.json: themes[0].name: expected a text",
      "helix_themes.json: themes: expected a list",
      "helix_themes.json: [json.exception.parse_error.101] parse error at line",
      "helix_themes.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"helix_tower.json",
     {"helix_tower.json: [json.exception.out_of_range.406] number overflow",
      "helix_tower.json: kinds[0].kind: expected a text", "helix_tower.json: kinds: missing",
      "helix_tower.json: [json.exception.parse_error.101] parse error at line",
      "helix_tower.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"language_texts.json",
     {"language_texts.json: [json.exception.out_of_range.406] number overflow",
      "language_texts.json: texts[0].name: expected a text",
      "language_texts.json: texts: expected a list",
      "language_texts.json: [json.exception.parse_error.101] parse error at line",
      "language_texts.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"maze_board.json",
     {"maze_board.json: [json.exception.out_of_range.406] number overflow",
      "maze_board.json: borders[0].name: expected a text",
      "maze_board.json: backgroundColors: expected at least one colour",
      "maze_board.json: [json.exception.parse_error.101] parse error at line",
      "maze_board.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"maze_levels.json",
     {"maze_levels.json: [json.exception.out_of_range.406] number overflow",
      "maze_levels.json: levels[0].name: expected a text",
      "maze_levels.json: levels: expected a list",
      "maze_levels.json: [json.exception.parse_error.101] parse error at line",
      "maze_levels.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"maze_skins.json",
     {"maze_skins.json: [json.exception.out_of_range.406] number overflow",
      "maze_skins.json: skins[0].name: expected a text", "maze_skins.json: skins: expected a list",
      "maze_skins.json: [json.exception.parse_error.101] parse error at line",
      "maze_skins.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"paint_pop.json",
     {"paint_pop.json: [json.exception.out_of_range.406] number overflow",
      "paint_pop.json: rings[0].positions: expected a whole number",
      "paint_pop.json: rings: missing",
      "paint_pop.json: [json.exception.parse_error.101] parse error at line",
      "paint_pop.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"paint_pop_skins.json",
     {"paint_pop_skins.json: [json.exception.out_of_range.406] number overflow",
      "paint_pop_skins.json: skins[0].name: expected a text",
      "paint_pop_skins.json: skins: missing",
      "paint_pop_skins.json: [json.exception.parse_error.101] parse error at line",
      "paint_pop_skins.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"painter_colours.json",
     {"painter_colours.json: [json.exception.out_of_range.406] number overflow",
      "painter_colours.json: plain[0].color: expected a colour",
      "painter_colours.json: plain: expected a list",
      "painter_colours.json: [json.exception.parse_error.101] parse error at line",
      "painter_colours.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"prize_wheel.json",
     {"prize_wheel.json: [json.exception.out_of_range.406] number overflow",
      "prize_wheel.json: sectors[0].type: expected a text",
      "prize_wheel.json: sectors: 0 sectors could be read",
      "prize_wheel.json: [json.exception.parse_error.101] parse error at line",
      "prize_wheel.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"promo_codes.json",
     {"promo_codes.json: [json.exception.out_of_range.406] number overflow",
      "promo_codes.json: codes[0].word", "promo_codes.json: codes",
      "promo_codes.json: [json.exception.parse_error.101] parse error at line",
      "promo_codes.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"radaz_ezuv_looks.json",
     {"radaz_ezuv_looks.json: [json.exception.out_of_range.406] number overflow",
      "radaz_ezuv_looks.json: themes[0].name: expected a text",
      "radaz_ezuv_looks.json: themes: missing",
      "radaz_ezuv_looks.json: [json.exception.parse_error.101] parse error at line",
      "radaz_ezuv_looks.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"radaz_ezuv_rules.json",
     {"radaz_ezuv_rules.json: [json.exception.out_of_range.406] number overflow",
      "radaz_ezuv_rules.json: streaks[0].text: expected a text",
      "radaz_ezuv_rules.json: streaks: missing",
      "radaz_ezuv_rules.json: [json.exception.parse_error.101] parse error at line",
      "radaz_ezuv_rules.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"settings.default.json",
     {"settings.default.json\": [json.exception.out_of_range.406] number overflow",
      "settings.default.json\": \"productName\" must be text; it is ignored",
      "The settings hold no ad SDK key; ads stay off",
      "settings.default.json\": [json.exception.parse_error.101] parse error at line",
      "settings.default.json\": [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"slime_hit.json",
     {"slime_hit.json: [json.exception.out_of_range.406] number overflow",
      "slime_hit.json: levels[0].countAttempts: expected a whole number",
      "slime_hit.json: levels: expected a list",
      "slime_hit.json: [json.exception.parse_error.101] parse error at line",
      "slime_hit.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"slime_kinds.json",
     {"slime_kinds.json: [json.exception.out_of_range.406] number overflow",
      "slime_kinds.json: kinds[0].name: expected a text",
      "slime_kinds.json: kinds: expected a list",
      "slime_kinds.json: [json.exception.parse_error.101] parse error at line",
      "slime_kinds.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
    {"slime_meshes.json",
     {"slime_meshes.json: [json.exception.out_of_range.406] number overflow",
      "slime_meshes.json: meshes[0].name: expected a text",
      "slime_meshes.json: meshes: expected a list",
      "slime_meshes.json: [json.exception.parse_error.101] parse error at line",
      "slime_meshes.json: [json.exception.parse_error.101] parse error at line 1, column 1",
      "more than the 4194304 a table may have"}},
};

// The first row of the table's main list, or the top object of a table without one (settings).
Json& FirstRow(Json& document) {
    // ordered_json keeps the keys as the file has them, so "first" means first in the file. A type
    // that sorts its keys could pick another list, and the expected messages name the exact list
    // and field that get damaged.
    for (auto& [key, value] : document.items()) {
        // Lists that are empty or hold plain values are passed over, as they have no row with
        // fields to damage. MainKey does not pass them over, which is why maze_board.json expects
        // a complaint about borders[0] for a wrong type but about backgroundColors for a missing
        // key. The result refers into the document, so a change made through it shows up when the
        // document is written out.
        if (value.is_array() && !value.empty() && value[0].is_object()) return value[0];
    }
    return document;
}

// The first field of the row whose value passes `is`, else its first field.
std::string FirstField(const Json& row, bool (Json::*is)() const) {
    // The test to apply comes in as a pointer to one of Json's own member functions, such as
    // &Json::is_number or &Json::is_string, and is called on each value in file order until one
    // passes.
    for (const auto& [key, value] : row.items()) {
        if ((value.*is)() && !value.is_boolean()) return key;
    }
    // Rows without a matching field still get damaged, in whatever field comes first. The rings of
    // paint_pop.json show it: the row has no text, so its positions number is the one made wrong.
    // The row must have at least one field, because an empty object has no first key to read.
    return row.begin().key();
}

// The table's main list, or its first group in a table without one (settings).
std::string MainKey(const Json& document) {
    // A list wins over a group even when the group stands earlier in the file, which is why there
    // are two passes instead of one.
    for (const auto& [key, value] : document.items()) {
        if (value.is_array()) return key;
    }
    // For the settings this removes a whole group, and the program's answer is the message about
    // the missing ad SDK key, not a complaint about a named list.
    for (const auto& [key, value] : document.items()) {
        if (value.is_object()) return key;
    }
    return document.begin().key();
}

// Makes the damaged text of a table from its shipped text. Three kinds change the parsed document
// and write it out again, the other three work on the raw text. The shipped text is parsed for all
// six, so it has to be valid JSON or the parse throws before any damage is done.
std::string Damaged(const std::string& text, Damage damage) {
    Json document = Json::parse(text);
    Json& row = FirstRow(document);
    switch (damage) {
        case Damage::HugeNumber: {
            // No parsed document can hold the number, so it goes in as text.
            row[FirstField(row, &Json::is_number)] = "@huge@";
            // The marker comes out of dump as a quoted string, and the search includes the quotes.
            std::string out = document.dump(1);
            // The 8 characters are the six of @huge@ and its two quotes, so the bare number 1e999
            // takes the place of the whole string. That is valid JSON syntax but beyond the
            // largest double, about 1.8e308, so the parser reports an overflow and not a syntax
            // error.
            out.replace(out.find("\"@huge@\""), 8, "1e999");
            return out;
        }
        case Damage::WrongType: {
            const std::string field = FirstField(row, &Json::is_string);
            // The new value must differ in type from the old one: a text such as a name becomes
            // the number 5, while a number picked as the fallback becomes the text "wrong".
            row[field] = row[field].is_string() ? Json(5) : Json("wrong");
            return document.dump(1);
        }
        case Damage::MissingKey:
            // Erasing from the document can move or destroy what row refers to, so row must not be
            // used after this.
            document.erase(MainKey(document));
            return document.dump(1);
        case Damage::Truncated:
            // The closing brace of the top object is at the end of the file, so the first half
            // leaves it open and cannot parse. Where the parser gives up differs from table to
            // table, so the expected text stops at "at line".
            return text.substr(0, text.size() / 2);
        case Damage::Empty:
            return "";
        case Damage::Oversized:
            // Spaces after the document are legal JSON, so size is the one thing wrong. 5 << 20 is
            // 5242880, more than the limit of 4194304 by itself, however small the table is.
            return text + std::string(5 << 20, ' ');
    }
    // Each Damage value returns inside the switch; this is for a number outside the enum.
    return text;
}

// Holds nothing of its own; it gives TEST_P the table to work on through GetParam.
class DataTables : public ::testing::TestWithParam<TableCase> {};

// Runs the program once for each kind of damage to one table. Each pass has a ProgramRun and a
// copy of all the tables of its own, so damage from one pass cannot reach the next and the shipped
// files are never written to. The other tables in the copy stay whole, which ties the expected
// message to the one that was changed.
TEST_P(DataTables, EachDamageIsNamedAndTheGameStarts) {
    const TableCase& table = GetParam();
    const std::filesystem::path shipped = test_support::SourcePath("assets/data");
    const std::string text = test_support::ReadFile(shipped / table.file);
    // An empty text would make the parse in Damaged throw, which would hide the plain reason that
    // the table could not be read or is empty.
    ASSERT_FALSE(text.empty()) << table.file;
    // The 6 is both the number of Damage values and the length of said.
    for (int d = 0; d < 6; ++d) {
        SCOPED_TRACE(std::string(table.file) + ", damage " + std::to_string(d));
        test_support::ProgramRun run;
        const std::filesystem::path data = run.File("tables");
        // The whole folder is copied because the program is pointed at a folder, not at a single
        // table.
        std::filesystem::copy(shipped, data, std::filesystem::copy_options::recursive);
        // Replaces the good copy. If this failed, the run would read an undamaged table and the
        // missing message would mislead, so the test stops here.
        ASSERT_TRUE(test_support::WriteFile(data / table.file, Damaged(text, Damage(d))));
        // It needs a name to live to the end of the pass; an unnamed object would be destroyed at
        // the end of this statement, before the program runs.
        const test_support::ScopedEnvironment tables("SQUISH_DATA_DIR", data.string());
        EXPECT_TRUE(run.Run({"--headless", "--frames", "3"}));
        EXPECT_NE(run.output().find(table.said[d]), std::string::npos) << run.output();
        // A good exit status alone would not show that the game got past loading; this line of
        // output shows that it played its three frames.
        EXPECT_NE(run.output().find("ran 3 frames"), std::string::npos) << run.output();
    }
}

// Gives each table a test name of its own, so one can be run or seen to fail alone.
INSTANTIATE_TEST_SUITE_P(EveryTableTheProgramReads, DataTables, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             std::string name = info.param.file;
                             // gtest refuses dots in these names, so the name is cut at the first
                             // one: "slime_kinds.json" ends as "slimekinds" and
                             // "settings.default.json" as "settings". The names must also be
                             // unique, so two tables may not differ merely in their underscores or
                             // in what follows the first dot.
                             name = name.substr(0, name.find('.'));
                             std::erase(name, '_');
                             return name;
                         });

}  // namespace
