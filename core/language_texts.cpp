/*
 * Fills a service component with the rows of the text table and answers lookups by walking them
 * for the key. BuildLanguageTexts has to run before the screens that take texts while being built,
 * since TextOr gives its fallback until the service is registered. When the table cannot be loaded
 * the service still stands, with no rows, and GetText logs each key and returns it.
 */
#include "core/language_texts.h"

#include <algorithm>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/system_language.h"
#include "engine/scene/data_folder.h"
#include "engine/scene/table_reader.h"

namespace core {
namespace {

constexpr const char* kTableFile = "language_texts.json";

}  // namespace

LanguageTexts* LanguageTexts::Instance() {
    return engine::Instance<LanguageTexts>::Get();
}

std::string TextOr(std::string_view key, std::string_view fallback) {
    LanguageTexts* texts = LanguageTexts::Instance();
    // The fallback covers a missing service only; with a service present, an unknown key comes
    // back as the key itself.
    return texts ? texts->GetText(key) : std::string(fallback);
}

void LanguageTexts::Awake() {
    engine::Instance<LanguageTexts>::Set(this);
}

// The pointer leads into texts, so it holds only until that vector is changed.
const LanguageText* LanguageTexts::GetTextByName(std::string_view name) const {
    for (const LanguageText& text : texts) {
        if (text.name == name) return &text;
    }
    return nullptr;
}

std::string LanguageTexts::GetText(std::string_view name) {
    const LanguageText* found = GetTextByName(name);
    if (!found) {
        tempText = {};
        engine::log::Error("Text With Name  " + std::string(name) + "  Dont Found");
        return std::string(name);
    }
    tempText = *found;
    // The language is asked on every call, and the text is returned as a copy.
    return engine::SystemLanguage::IsRussian() ? found->russian : found->english;
}

std::optional<std::vector<LanguageText>> LoadLanguageTextTable(const std::filesystem::path& file) {
    engine::TableErrors errors(file.filename().string());
    const nlohmann::json document = engine::ReadTableFile(file, errors);
    // Only a missing document gives nullopt; one whose rows were all dropped gives an empty list.
    if (document.is_null()) {
        errors.Report("", "no texts");
        return std::nullopt;
    }
    std::vector<LanguageText> rows;
    const std::span<const nlohmann::json> list = engine::TableRows(document, "texts", errors);
    for (size_t i = 0; i < list.size(); ++i) {
        engine::TableRowReader r(list[i], errors, "texts[" + std::to_string(i) + "]");
        LanguageText text;
        r.Require({"name", "english", "russian"});
        r.ReadName("name", text.name);
        r.Read("english", text.english);
        r.Read("russian", text.russian);
        // Lookups take the first row of a name, so a later one would never be shown: it is an
        // error in the table, and the first row stands.
        const bool repeated = std::any_of(
            rows.begin(), rows.end(), [&](const LanguageText& t) { return t.name == text.name; });
        if (repeated) r.Error("name", "\"" + text.name + "\" is there twice; the first one stands");
        if (!r.KeepRow()) continue;
        rows.push_back(std::move(text));
    }
    return rows;
}

LanguageTexts& BuildLanguageTexts(engine::World& world) {
    engine::Object* object = world.CreateObject("LanguageTexts");
    LanguageTexts* texts = object->AddComponent<LanguageTexts>();
    // The screens built after it in the same scene take their texts while being built, before
    // the scene's components are created.
    engine::Instance<LanguageTexts>::Set(texts);
    texts->texts =
        LoadLanguageTextTable(engine::DataFile(kTableFile)).value_or(std::vector<LanguageText>{});
    return *texts;
}

}  // namespace core
