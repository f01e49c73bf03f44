#include "core/language_texts.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/system_language.h"
#include "engine/scene/data_folder.h"

namespace core {
namespace {

constexpr const char* kTableFile = "language_texts.json";

bool ReadText(const nlohmann::json& row, const char* field, const std::string& where,
              std::string& out) {
    const auto it = row.find(field);
    if (it == row.end() || !it->is_string()) {
        engine::log::Error(where + "." + field + ": must be a text; the row is left out");
        return false;
    }
    out = it->get<std::string>();
    return true;
}

}  // namespace

LanguageTexts* LanguageTexts::Instance() {
    return engine::Instance<LanguageTexts>::Get();
}

std::string TextOr(std::string_view key, std::string_view fallback) {
    LanguageTexts* texts = LanguageTexts::Instance();
    return texts ? texts->GetText(key) : std::string(fallback);
}

void LanguageTexts::Awake() {
    engine::Instance<LanguageTexts>::Set(this);
}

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
    return engine::SystemLanguage::IsRussian() ? found->russian : found->english;
}

std::optional<std::vector<LanguageText>> LoadLanguageTextTable(const std::filesystem::path& file) {
    const std::string fileName = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::Error(fileName + ": cannot be read (" + file.string() + "); no texts");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const nlohmann::json root = nlohmann::json::parse(buffer.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::log::Error(fileName + ": not a JSON object; no texts");
        return std::nullopt;
    }
    const auto list = root.find("texts");
    if (list == root.end() || !list->is_array()) {
        engine::log::Error(fileName + ": field \"texts\" must be a list; no texts");
        return std::nullopt;
    }
    std::vector<LanguageText> rows;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& row = (*list)[i];
        const std::string where = fileName + ": texts[" + std::to_string(i) + "]";
        if (!row.is_object()) {
            engine::log::Error(where + ": must be an object; the row is left out");
            continue;
        }
        LanguageText text;
        if (!ReadText(row, "name", where, text.name) ||
            !ReadText(row, "english", where, text.english) ||
            !ReadText(row, "russian", where, text.russian)) {
            continue;
        }
        if (text.name.empty()) {
            engine::log::Error(where + ".name: must not be empty; the row is left out");
            continue;
        }
        // Lookups take the first row of a name, so a later one would never be shown.
        const bool repeated = std::any_of(
            rows.begin(), rows.end(), [&](const LanguageText& r) { return r.name == text.name; });
        if (repeated) engine::log::Warning(where + ".name: \"" + text.name + "\" is there twice");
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
