/*
 * Builds the game's settings by writing layer after layer into one Settings object. A single
 * table, Fields, ties each value to its place in the JSON, its environment variable, its kind and
 * the function that stores it; ApplyFile and ApplyEnvironment both walk that table. A value is
 * checked against its kind before it is stored, so a bad one costs a warning and leaves what an
 * earlier layer set. LoadSettings fixes the order of the layers, and SettingsSystem holds the
 * result for the world.
 */
#include "engine/platform/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/table_reader.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// What a value must look like. HasKind tests it, KindName words it for warnings, and
// ApplyEnvironment picks its parsing by it, so a new kind needs all three.
enum class Kind { Text, Flag, Int32, Seconds };

// Every value a settings layer may set: where it sits in the file and which variable overrides it.
struct Field {
    const char* path;  // "group.name" or "name"
    // Null when no variable can override the value.
    const char* environment;
    Kind kind;
    bool secret;
    // Converts with get<T>(), which throws on a wrong JSON type; call it only with a value that
    // fits the kind.
    std::function<void(Settings&, const Json&)> apply;
};

// Built once, on the first call. A new row is enough for a setting to be read from the files and,
// if it names a variable, from the environment.
const std::vector<Field>& Fields() {
    static const std::vector<Field> fields = {
        {"productName", "SQUISHBOX_PRODUCT_NAME", Kind::Text, false,
         [](Settings& s, const Json& v) { s.productName = v.get<std::string>(); }},
        {"ads.testMode", "SQUISHBOX_AD_TEST_MODE", Kind::Flag, false,
         [](Settings& s, const Json& v) { s.adTestMode = v.get<bool>(); }},
        {"ads.sdkKey", "SQUISHBOX_AD_SDK_KEY", Kind::Text, true,
         [](Settings& s, const Json& v) { s.sdkKey = v.get<std::string>(); }},
        {"ads.bannerId", "SQUISHBOX_AD_BANNER_ID", Kind::Text, false,
         [](Settings& s, const Json& v) { s.adUnits.banner = v.get<std::string>(); }},
        {"ads.interstitialId", "SQUISHBOX_AD_INTERSTITIAL_ID", Kind::Text, false,
         [](Settings& s, const Json& v) { s.adUnits.interstitial = v.get<std::string>(); }},
        {"ads.rewardedId", "SQUISHBOX_AD_REWARDED_ID", Kind::Text, false,
         [](Settings& s, const Json& v) { s.adUnits.rewarded = v.get<std::string>(); }},
        {"timeServer", "SQUISHBOX_TIME_SERVER", Kind::Text, false,
         [](Settings& s, const Json& v) { s.timeServer = v.get<std::string>(); }},
        {"web.timeoutSeconds", "SQUISHBOX_WEB_TIMEOUT", Kind::Seconds, false,
         [](Settings& s, const Json& v) { s.webTimeoutSeconds = v.get<double>(); }},
        {"store.host", "SQUISHBOX_STORE_HOST", Kind::Text, false,
         [](Settings& s, const Json& v) { s.storeHost = v.get<std::string>(); }},
        {"store.applicationId", "SQUISHBOX_APPLICATION_ID", Kind::Text, false,
         [](Settings& s, const Json& v) { s.applicationId = v.get<std::string>(); }},
        {"crossPromo.link", "SQUISHBOX_CROSS_PROMO_LINK", Kind::Text, false,
         [](Settings& s, const Json& v) { s.crossPromoLink = v.get<std::string>(); }},
        {"crossPromo.showType", "SQUISHBOX_CROSS_PROMO_SHOW", Kind::Text, false,
         [](Settings& s, const Json& v) { s.crossPromoShowType = v.get<std::string>(); }},
        {"allLockItemUnlockValue", nullptr, Kind::Int32, false,
         [](Settings& s, const Json& v) { s.allLockItemUnlockValue = v.get<int>(); }},
    };
    return fields;
}

bool HasKind(const Json& v, Kind kind) {
    switch (kind) {
        case Kind::Text:
            return v.is_string();
        case Kind::Flag:
            return v.is_boolean();
        case Kind::Int32:
            // 5.0 is a floating-point number in JSON and is refused. The range is compared in 64
            // bits, so 2147483648 is turned down here instead of being narrowed by get<int>()
            // later.
            return v.is_number_integer() &&
                   v.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                   v.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        case Kind::Seconds:
            // Whole numbers and fractions both count: 0.5 and 600 pass, 0 and 600.5 do not.
            return v.is_number() && v.get<double>() > 0 && v.get<double>() <= 600;
    }
    return false;
}

// Completes the sentence "... must be ...". The limits are written out here, so keep them in step
// with HasKind.
const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Text:
            return "text";
        case Kind::Flag:
            return "true or false";
        case Kind::Int32:
            return "a 32-bit whole number";
        case Kind::Seconds:
            return "a number of seconds above 0 and at most 600";
    }
    return "";
}

// Null when the path is not in the document.
const Json* Lookup(const Json& document, std::string_view path) {
    // The result points into the document, so it is valid only as long as the document is.
    const Json* at = &document;
    while (!path.empty()) {
        const size_t dot = path.find('.');
        // "ads.testMode" takes two rounds: "ads" with "testMode" left over, then "testMode" with
        // nothing left. Without a dot, find gives npos and substr takes the whole rest.
        const std::string part(path.substr(0, dot));
        // Needed before the [] below, which on a const document must not be given a missing key.
        if (!at->is_object() || !at->contains(part)) return nullptr;
        at = &(*at)[part];
        path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
    }
    return at;
}

void ApplyFile(Settings& settings, const std::filesystem::path& file, bool missingIsWorthSaying) {
    std::error_code error;
    // exists is false both for a missing file and for a failed query; only the first, with no
    // error set, returns here. A failed query goes on to the reader.
    if (!std::filesystem::exists(file, error) && !error) {
        if (missingIsWorthSaying) log::Warning("Settings file \"" + file.string() + "\" not found");
        return;
    }
    // A file that is there but cannot be read is worth saying even where a missing one is not:
    // the player's settings would be lost without a word.
    TableErrors errors("Settings file \"" + file.string() + "\"");
    const Json document = ReadTableFile(file, errors);
    // Leaves before any field is applied, so the values of earlier layers stand.
    if (document.is_null()) {
        errors.Report("", "its values are ignored");
        return;
    }
    for (const Field& field : Fields()) {
        const Json* value = Lookup(document, field.path);
        // Only an absent key is passed over silently; a key holding JSON null is found, fails
        // HasKind and is warned about.
        if (!value) continue;
        if (!HasKind(*value, field.kind)) {
            log::Warning("Settings file \"" + file.string() + "\": \"" + field.path +
                         "\" must be " + KindName(field.kind) + "; it is ignored");
            continue;
        }
        field.apply(settings, *value);
    }
}

void ApplyEnvironment(Settings& settings, const EnvironmentLookup& env) {
    for (const Field& field : Fields()) {
        if (!field.environment) continue;
        const std::optional<std::string> value = env(field.environment);
        if (!value) continue;
        if (field.kind == Kind::Flag) {
            // Only these two spellings count; "true" is refused, though the files use true and
            // false.
            if (*value != "0" && *value != "1") {
                log::Warning(std::string(field.environment) + " must be 0 or 1; it is ignored");
                continue;
            }
            field.apply(settings, Json(*value == "1"));
        } else if (field.kind == Kind::Seconds) {
            // The false turns exceptions off, so bad text gives a discarded value: "2.5" parses,
            // "10s" is discarded, and "\"10\"" parses as text and fails HasKind.
            const Json seconds = Json::parse(*value, nullptr, false);
            if (seconds.is_discarded() || !HasKind(seconds, field.kind)) {
                log::Warning(std::string(field.environment) + " must be " + KindName(field.kind) +
                             "; it is ignored");
                continue;
            }
            field.apply(settings, seconds);
        } else {
            // Taken as it stands, not parsed, so "123" stays text. Only Text fields get here,
            // because the one Int32 field names no variable; giving it one would need its own
            // branch, as its apply cannot convert a string.
            field.apply(settings, Json(*value));
        }
    }
}

// Names the value that is wrong, never the value: one of them is the SDK key.
void WarnAboutForms(const Settings& s) {
    // Only warns: a malformed value stays in the settings. An empty one counts as not set and
    // passes without a word.
    if (!s.sdkKey.empty() && !IsWellFormedSdkKey(s.sdkKey)) {
        log::Warning("The ad SDK key in the settings is not 86 letters, digits or underscores");
    }
    const std::pair<const char*, const std::string*> ids[] = {
        {"banner", &s.adUnits.banner},
        {"interstitial", &s.adUnits.interstitial},
        {"rewarded", &s.adUnits.rewarded}};
    for (const auto& [name, id] : ids) {
        if (!id->empty() && !IsWellFormedAdUnitId(*id)) {
            log::Warning(std::string("The ") + name +
                         " ad unit id in the settings is not 16 lower-case hexadecimal digits");
        }
    }
}

}  // namespace

std::optional<std::string> ProcessEnvironment(std::string_view name) {
    // getenv needs a terminating zero, which a string_view does not promise, hence the copy.
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

std::filesystem::path UserSettingsFile(std::string_view product, const EnvironmentLookup& env) {
    // At each step a variable that is set but empty counts as unset.
    if (auto file = env("SQUISHBOX_SETTINGS"); file && !file->empty()) return *file;
    std::filesystem::path folder;
    if (auto config = env("XDG_CONFIG_HOME"); config && !config->empty()) {
        folder = *config;
    } else if (auto home = env("HOME"); home && !home->empty()) {
        folder = std::filesystem::path(*home) / ".config";
    } else {
        // LoadSettings takes the empty path to mean there is no user file.
        return {};
    }
    // HOME "/home/a" and product "Box" give "/home/a/.config/Box/settings.json".
    return folder / product / "settings.json";
}

Settings LoadSettings(const std::filesystem::path& defaultsFile,
                      const std::filesystem::path& userFile, const EnvironmentLookup& env) {
    Settings settings;
    // Later calls overwrite earlier ones, so this order is the precedence: a web timeout of 10
    // here, 20 in the user file and 30 in the environment ends as 30. The form check comes last to
    // judge the final values, not ones that were overridden.
    ApplyFile(settings, defaultsFile, true);
    if (!userFile.empty()) ApplyFile(settings, userFile, false);
    ApplyEnvironment(settings, env);
    WarnAboutForms(settings);
    return settings;
}

bool IsWellFormedSdkKey(std::string_view key) {
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
           });
}

bool IsWellFormedAdUnitId(std::string_view id) {
    return id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
               // Upper-case A to F fails, so an id is not accepted in another case.
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

void SettingsSystem::Install(World& world, Settings settings) {
    if (SettingsSystem* installed = world.GetSystem<SettingsSystem>()) {
        // Replaced in place, so a reference from an earlier Of refers to the new values.
        installed->settings_ = std::move(settings);
        return;
    }
    world.AddSystem<SettingsSystem>(std::move(settings));
}

const Settings& SettingsSystem::Of(const World& world) {
    // Static, so the returned reference outlives the call. It holds the defaults of Settings, such
    // as a web timeout of 10 seconds.
    static const Settings none;
    const SettingsSystem* system = world.GetSystem<SettingsSystem>();
    return system ? system->settings() : none;
}

}  // namespace engine
