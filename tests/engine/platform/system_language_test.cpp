/*
 * Checks how a locale text selects Russian or English and how a forced language overrides it. The
 * first test is a plain table; the second works on static state, so the order of its calls
 * matters, and it removes its handler before the vector that handler writes to is gone.
 */
#include "engine/platform/system_language.h"

#include <gtest/gtest.h>

namespace {

using engine::Language;
using engine::SystemLanguage;

TEST(SystemLanguage, RussianOnlyForRussianLocales) {
    struct Case {
        const char* locale;
        Language language;
    };
    // The language code must end after two letters: "rus" begins with "ru" but gives English.
    // Upper case is accepted.
    const Case cases[] = {
        {"ru", Language::Russian},    {"ru_RU", Language::Russian},
        {"ru-RU", Language::Russian}, {"ru_RU.UTF-8", Language::Russian},
        {"RU", Language::Russian},    {"en_US", Language::English},
        {"de", Language::English},    {"rus", Language::English},
        {"", Language::English},      {"r", Language::English},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::LanguageFromLocale(c.locale), c.language) << c.locale;
}

TEST(SystemLanguage, AForcedLanguageWinsAndChangesNotify) {
    std::vector<Language> seen;
    SystemLanguage::onChange().Add(nullptr, "test", [&](Language l) { seen.push_back(l); });
    SystemLanguage::SetSystemLocale("ru_RU");
    EXPECT_TRUE(SystemLanguage::IsRussian());
    SystemLanguage::Force(engine::ParseLanguageCode("en"));
    EXPECT_EQ(SystemLanguage::Current(), Language::English);
    SystemLanguage::SetSystemLocale("uk_UA");  // no change while forced: no notification
    SystemLanguage::Force(std::nullopt);
    SystemLanguage::SetSystemLocale("");
    SystemLanguage::onChange().Remove(nullptr, "test");
    // Five calls, two entries: lifting the force falls back to uk_UA, which is English already,
    // and so is the empty locale.
    EXPECT_EQ(seen, (std::vector<Language>{Language::Russian, Language::English}));
    EXPECT_FALSE(engine::ParseLanguageCode("fr").has_value());
}

}  // namespace
