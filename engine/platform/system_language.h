#pragma once
// The language of the game's texts: Russian when the system language is Russian, English for
// every other one. The back end reports the system's locale ("ru", "ru_RU.UTF-8", "en-US"); the
// program's --lang flag forces a language over it. Texts follow onChange.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class Language { English, Russian };

// "ru", "ru_RU", "ru-RU.UTF-8", "RU" are Russian; anything else (empty included) is English.
inline Language LanguageFromLocale(std::string_view locale) {
    if (locale.size() < 2) return Language::English;
    const char a = static_cast<char>(locale[0] | 0x20);
    const char b = static_cast<char>(locale[1] | 0x20);
    const bool russian = a == 'r' && b == 'u' &&
                         (locale.size() == 2 || locale[2] == '_' || locale[2] == '-' ||
                          locale[2] == '.' || locale[2] == '@');
    return russian ? Language::Russian : Language::English;
}

// "en" or "ru", the values of --lang.
inline std::optional<Language> ParseLanguageCode(std::string_view code) {
    if (code == "en") return Language::English;
    if (code == "ru") return Language::Russian;
    return std::nullopt;
}

class SystemLanguage {
public:
    static void SetSystemLocale(std::string locale) {
        const Language before = Current();
        State().locale = std::move(locale);
        NotifyIfChanged(before);
    }
    static const std::string& systemLocale() { return State().locale; }
    // nullopt goes back to following the system.
    static void Force(std::optional<Language> language) {
        const Language before = Current();
        State().forced = language;
        NotifyIfChanged(before);
    }
    static Language Current() {
        const auto& s = State();
        return s.forced ? *s.forced : LanguageFromLocale(s.locale);
    }
    static bool IsRussian() { return Current() == Language::Russian; }
    static Event<Language>& onChange() { return State().changed; }

private:
    struct Settings {
        std::string locale;
        std::optional<Language> forced;
        Event<Language> changed;
    };
    static Settings& State() {
        static Settings settings;
        return settings;
    }
    static void NotifyIfChanged(Language before) {
        if (Current() != before) State().changed.Raise(Current());
    }
};

}  // namespace engine
