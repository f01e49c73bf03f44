#pragma once
// The game's texts in the player's language: Russian when the system language is Russian, English
// for every other one. Screens ask for a text by its key; the table comes from
// assets/data/language_texts.json.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language_text.h"
#include "engine/core/component.h"

namespace engine {
class World;
}

namespace core {

class LanguageTexts final : public engine::Component {
public:
    std::vector<LanguageText> texts;
    // The row found by the last GetText; empty when that key had none.
    LanguageText tempText;

    static LanguageTexts* Instance();

    // Made before the screens, which may ask for texts as they are created.
    int CreationPriority() const override { return -50; }
    void Awake() override;

    // The text of `name` in the player's language. An unknown key is logged and comes back as
    // itself, so a label shows something a tester can report.
    std::string GetText(std::string_view name);
    // The first row with exactly this key.
    const LanguageText* GetTextByName(std::string_view name) const;
};

// The text of `key` from the scene's text service, or `fallback` in a scene without one (a screen
// built on its own, as in a test).
std::string TextOr(std::string_view key, std::string_view fallback);

// The rows of a text table file; nullopt (with the file and the field in the log) when the file
// is missing or broken, so a bad table never half-replaces the texts.
std::optional<std::vector<LanguageText>> LoadLanguageTextTable(const std::filesystem::path& file);

// The text service of a scene with the table of assets/data/language_texts.json. It answers at
// once, so the screens built after it can take their texts while they are built.
LanguageTexts& BuildLanguageTexts(engine::World& world);

}  // namespace core
