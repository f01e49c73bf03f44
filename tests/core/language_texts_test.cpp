/*
 * Exercises the lookup of game texts by name in the device's language, the loading of their table
 * from JSON, and labels that switch their own text. The lookup tests give a LanguageTexts
 * component three rows by hand and set the locale through DeviceLocale; that setting is shared by
 * the whole process, so it has to be put back when each scope ends. The loader tests read both the
 * returned rows and the captured log, since a bad row is reported there and dropped while the
 * others survive. The last tests run a LanguageChanger over labels in a headless world.
 */
#include "core/language_texts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/system_language.h"
#include "engine/scene/data_folder.h"
#include "engine/ui/label.h"
#include "platform/headless/headless_runner.h"
#include "services/language_changer.h"
#include "tests/support/files.h"
#include "tests/support/headless_world.h"

namespace {

// Sets the device's locale for one test and puts the real one back.
class DeviceLocale {
public:
    // The member initialiser runs before the body, so previous_ holds the locale from before the
    // change.
    explicit DeviceLocale(std::string locale) : previous_(engine::SystemLanguage::systemLocale()) {
        // Clears a language forced earlier, so that the locale set next decides the language.
        engine::SystemLanguage::Force(std::nullopt);
        engine::SystemLanguage::SetSystemLocale(std::move(locale));
    }
    ~DeviceLocale() { engine::SystemLanguage::SetSystemLocale(previous_); }

private:
    std::string previous_;
};

class LanguageTextsTest : public ::testing::Test {
protected:
    LanguageTextsTest() {
        texts = world.CreateObject("Texts")->AddComponent<core::LanguageTexts>();
        // Each row is name, English, Russian. "Twice" is repeated on purpose: the rows are
        // assigned directly, so the loader's check for repeated names plays no part and the lookup
        // itself has to choose.
        texts->texts = {{"Completed", "Completed", "пройдено"},
                        {"Twice", "first", "первый"},
                        {"Twice", "second", "второй"}};
    }
    engine::World world;
    core::LanguageTexts* texts = nullptr;
};

TEST_F(LanguageTextsTest, RussianOnlyOnARussianDeviceEnglishOnEveryOther) {
    // "rue" starts with the letters of "ru" but is another language code, so a bare prefix
    // comparison would fail here. An empty locale counts as not Russian.
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {
        {"ru_RU.UTF-8", "пройдено"}, {"ru", "пройдено"}, {"en_US", "Completed"},
        {"de_DE", "Completed"},      {"", "Completed"},  {"rue", "Completed"},
    };
    for (const auto& c : cases) {
        // Destroyed at the end of each pass, so every case starts from the device's own locale.
        DeviceLocale device(c.locale);
        EXPECT_EQ(texts->GetText("Completed"), c.text) << c.locale;
        // A lookup also leaves the row it found in tempText, whichever language was returned.
        EXPECT_EQ(texts->tempText.name, "Completed");
    }
}

TEST_F(LanguageTextsTest, TheFirstRowOfANameWinsAndNamesMatchExactly) {
    DeviceLocale device("en");
    EXPECT_EQ(texts->GetText("Twice"), "first");
    // Differs from the row's name only in its first letter's case; a name that is not found gives
    // a null row.
    EXPECT_EQ(texts->GetTextByName("completed"), nullptr);
    EXPECT_EQ(core::LanguageTexts::Instance(), texts);
}

TEST_F(LanguageTextsTest, AnUnknownNameIsLoggedAndShownAsItself) {
    engine::LogCapture log;
    // Fills tempText with a real row first, so the last check can tell a cleared row from one
    // never set.
    texts->GetText("Completed");
    EXPECT_EQ(texts->GetText("NoSuchText"), "NoSuchText");
    // The doubled spaces belong to the expected message, which is compared as written.
    EXPECT_TRUE(log.Contains("Text With Name  NoSuchText  Dont Found"));
    EXPECT_TRUE(texts->tempText.name.empty());  // not the row of the lookup before
}

TEST_F(LanguageTextsTest, ScreensAskTheServiceAndFallBackOnlyWhereThereIsNone) {
    DeviceLocale device("en");
    EXPECT_EQ(core::TextOr("Completed", "fallback"), "Completed");
    // A service that lacks the name answers with the name itself; the fallback is not used for
    // that.
    EXPECT_EQ(core::TextOr("NoSuchText", "fallback"), "NoSuchText");
    // Destroyed at once because no frame runs before the next check. The texts pointer must not be
    // used after this.
    world.DestroyImmediate(&texts->gameObject());
    EXPECT_EQ(core::TextOr("Completed", "fallback"), "fallback");
}

TEST(LanguageTextTableTest, TheShippedTableHasEveryTextTheGameAsksForInBothLanguages) {
    engine::LogCapture log;
    const auto rows = core::LoadLanguageTextTable(engine::DataFile("language_texts.json"));
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0u);
    std::vector<std::string> needed = {
        "LevelPassed_01",   "LevelPassed_02",      "Completed",      "Achievements_Title",
        "Achievement_Take", "Achievements_Button", "ZodGame_Colour", "ZodGame_Stiffness",
        "ZodGame_Sounds",   "ZodGame_BounceBack",  "ZodGame_Stretch"};
    // Covers Achievement_0 to Achievement_18.
    for (int i = 0; i < 19; ++i) needed.push_back("Achievement_" + std::to_string(i));
    for (const std::string& name : needed) {
        const auto row = std::find_if(rows->begin(), rows->end(),
                                      [&](const core::LanguageText& t) { return t.name == name; });
        // Has to be an ASSERT: it leaves the test before the lines below dereference the end
        // iterator.
        ASSERT_NE(row, rows->end()) << name;
        EXPECT_FALSE(row->english.empty()) << name;
        EXPECT_FALSE(row->russian.empty()) << name;
    }
}

TEST(LanguageTextTableTest, ABrokenFileOrRowIsNamedInTheLogAndLosesOnlyThatRow) {
    test_support::TempFolder folder;
    // Each call overwrites the same file. The temporary stream closes at the end of its statement,
    // so the text is on disk before the path is returned.
    const auto write = [&](const char* text) {
        const auto file = folder.path() / "texts.json";
        std::ofstream(file) << text;
        return file;
    };
    engine::LogCapture log;
    // JSON cut short gives no value at all, which differs from a table with no rows.
    EXPECT_FALSE(core::LoadLanguageTextTable(write("{\"texts\": [")).has_value());
    EXPECT_TRUE(log.ContainsPart("texts.json: [json.exception.parse_error"));
    EXPECT_TRUE(log.Contains("texts.json: no texts"));
    EXPECT_FALSE(core::LoadLanguageTextTable(folder.path() / "missing.json").has_value());
    EXPECT_TRUE(log.ContainsPart("missing.json: cannot read the file"));

    // Row B has a number where a text belongs. It costs only that row, so C moves from index 1 + 1
    // = 2 in the file to index 1 in the result.
    const auto rows = core::LoadLanguageTextTable(write(R"({"texts": [
        {"name": "A", "english": "a", "russian": "а"},
        {"name": "B", "english": 5, "russian": "б"},
        {"name": "C", "english": "c", "russian": "ц"}]})"));
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1].name, "C");
    // Two messages are expected for one bad field: the first names the field, the second the row
    // lost with it. Both use the index in the file.
    EXPECT_TRUE(log.Contains("texts.json: texts[1].english: expected a text"));
    EXPECT_TRUE(log.Contains("texts.json: texts[1]: the row is left out"));
}

TEST(LanguageTextTableTest, ANameGivenTwiceIsAnErrorNamingItAndTheFirstRowStands) {
    test_support::TempFolder folder;
    const auto file = folder.path() / "texts.json";
    std::ofstream(file) << R"({"texts": [
        {"name": "Play", "english": "Play", "russian": "Играть"},
        {"name": "Shop", "english": "Shop", "russian": "Магазин"},
        {"name": "Play", "english": "Go", "russian": "Вперёд"}]})";
    engine::LogCapture log;
    const auto rows = core::LoadLanguageTextTable(file);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0].english, "Play");
    EXPECT_EQ((*rows)[1].name, "Shop");
    // The message points at the later row, index 2 in the file, and not at the first one, which is
    // kept.
    EXPECT_TRUE(
        log.Contains("texts.json: texts[2].name: \"Play\" is there twice; the first one stands"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << "the name and the row left out";

    // Two rows folded into one by a merge: the first row's texts stand, the second's are named.
    std::ofstream(file) << R"({"texts": [
        {"name": "Play", "english": "Play", "russian": "Играть",
         "name": "Shop", "english": "Shop", "russian": "Магазин"}]})";
    log.Clear();
    const auto folded = core::LoadLanguageTextTable(file);
    ASSERT_TRUE(folded.has_value());
    // A key repeated inside one object does not cost the row, unlike a name repeated across rows:
    // the first values are kept and each repeated key is logged.
    ASSERT_EQ(folded->size(), 1u);
    EXPECT_EQ((*folded)[0].name, "Play");
    EXPECT_EQ((*folded)[0].russian, "Играть");
    for (const char* key : {"name", "english", "russian"}) {
        EXPECT_TRUE(log.Contains("texts.json: texts[0]." + std::string(key) +
                                 ": is given twice in one object; the first one stands"))
            << key;
    }
}

// A label with texts in both languages, one with no Russian text and one with no widget.
class LanguageChangerTest : public test_support::HeadlessTest {
protected:
    LanguageChangerTest() {
        engine::Object* screen = world.CreateObject("Screen");
        both = screen->CreateChild("Both")->AddComponent<engine::Label>();
        englishOnly = screen->CreateChild("EnglishOnly")->AddComponent<engine::Label>();
        // "scene" stands for the text a label was saved with; seeing it later means the changer
        // left that label alone.
        both->text = englishOnly->text = "scene";
        changer = screen->AddComponent<services::LanguageChanger>();
        // Here the Russian text comes before the English one, the reverse of the rows in
        // LanguageTexts.
        changer->labelsLanguageInfo = {
            {both, "Играть", "Play"}, {englishOnly, "", "Shop"}, {nullptr, "Нет", "None"}};
    }
    engine::Label* both = nullptr;
    engine::Label* englishOnly = nullptr;
    services::LanguageChanger* changer = nullptr;
};

TEST_F(LanguageChangerTest, FirstRunShowsTheDevicesLanguageAndSkipsMissingTexts) {
    DeviceLocale device("ru_RU");
    // Nothing calls the changer directly: its first frame applies the language, and the entry with
    // a null label must pass without stopping the others.
    runner.RunFrame();
    EXPECT_EQ(both->text, "Играть");
    EXPECT_EQ(englishOnly->text, "scene");
}

TEST_F(LanguageChangerTest, EnglishOnEveryOtherDeviceAndWhenDebugInvertsARussianOne) {
    // Inverting turns a Russian device to English, but the en_GB case shows that it does not turn
    // an English one to Russian.
    const struct {
        const char* locale;
        bool inverse;
    } cases[] = {{"de_DE", false}, {"ru_RU", true}, {"en_GB", true}};
    for (const auto& c : cases) {
        DeviceLocale device(c.locale);
        // One changer serves all the cases, so the flag is set anew each time, before the call
        // that reads it.
        changer->IsDebugInverseLanguages = c.inverse;
        changer->ApplyCurrentlanguage();
        EXPECT_EQ(both->text, "Play") << c.locale;
        EXPECT_EQ(englishOnly->text, "Shop") << c.locale;
    }
}

}  // namespace
