/*
 * Turns the JSON text of the three helix tables into plain structs, with built-in values wherever
 * the text can't be used. Each parser makes a FieldReader, lets it check the root object, fetches
 * its list and reads the entries field by field, with Indexed building the path for the log. A bad
 * field that has a default costs just that field; an unusable theme or ball is left out, and an
 * unusable tower kind keeps its built-in widths.
 */
#include "games/helix/helix_tables.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace helix {
namespace {

using nlohmann::json;

// Reads fields of one file, logging each problem with the file and the field's path.
class FieldReader {
public:
    explicit FieldReader(std::string_view fileName) : file_(fileName) {}

    bool Parse(std::string_view text, json& out) const {
        // With exceptions switched off, broken JSON gives a discarded value instead of a throw,
        // which is why the next test asks for it.
        out = json::parse(text, nullptr, false);
        if (out.is_discarded() || !out.is_object()) {
            engine::log::Error(file_ + ": not a JSON object; using the built-in table");
            return false;
        }
        return true;
    }

    void Problem(const std::string& field, std::string_view what) const {
        engine::log::Error(file_ + ": field \"" + field + "\" " + std::string(what));
    }

    // The value if present and an integer of at least minimum, else the fallback.
    int Int(const json& parent, const std::string& key, const std::string& path, int fallback,
            int minimum) const {
        // A missing key is not a problem and isn't logged. The check must come first, because
        // operator[] on a const json must not be used with a key that is absent.
        if (!parent.contains(key)) return fallback;
        const json& value = parent[key];
        // A number written with a decimal point, such as 15.0, is stored as floating point and is
        // refused here too.
        if (!value.is_number_integer()) {
            Problem(path, "is not a whole number; using " + std::to_string(fallback));
            return fallback;
        }
        const long long v = value.get<long long>();
        // Tested while still a long long, so the cast to int below can't overflow.
        if (v < minimum || v > 1000000) {
            Problem(path, "is out of range; using " + std::to_string(fallback));
            return fallback;
        }
        return static_cast<int>(v);
    }

    glm::vec4 Color(const json& parent, const std::string& key, const std::string& path,
                    glm::vec4 fallback) const {
        if (!parent.contains(key)) return fallback;
        const json& value = parent[key];
        glm::vec4 color;
        // The type test must stand before get, which throws for a value that isn't a string. color
        // has no value of its own until ParseColor succeeds, so the failing branch returns the
        // fallback.
        if (!value.is_string() || !ParseColor(value.get<std::string>(), color)) {
            Problem(path, "is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"; using the default");
            return fallback;
        }
        return color;
    }

    bool Bool(const json& parent, const std::string& key, const std::string& path,
              bool fallback) const {
        if (!parent.contains(key)) return fallback;
        if (!parent[key].is_boolean()) {
            Problem(path, "is not true or false; using the default");
            return fallback;
        }
        return parent[key].get<bool>();
    }

    // There is no fallback: missing, mistyped and empty values all come back as an empty string,
    // which the caller has to test for.
    std::string String(const json& parent, const std::string& key, const std::string& path) const {
        if (!parent.contains(key) || !parent[key].is_string() ||
            parent[key].get<std::string>().empty()) {
            Problem(path, "must be a name");
            return {};
        }
        return parent[key].get<std::string>();
    }

    // A list, or null (logged) when the field is missing or of another type.
    const json* Array(const json& parent, const std::string& key) const {
        if (parent.contains(key) && parent[key].is_array() && !parent[key].empty()) {
            // Points into parent, so the parsed root must outlive each use of the list.
            return &parent[key];
        }
        Problem(key, "must be a list that is not empty; using the built-in one");
        return nullptr;
    }

private:
    std::string file_;
};

// Indexed("kinds", 1, "minAngleUnit") gives "kinds[1].minAngleUnit"; without a field it names the
// entry itself.
std::string Indexed(std::string_view list, size_t i, std::string_view field = {}) {
    std::string path = std::string(list) + "[" + std::to_string(i) + "]";
    if (!field.empty()) path += "." + std::string(field);
    return path;
}

}  // namespace

bool ParseColor(std::string_view text, glm::vec4& out) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Pairs start at offsets 1, 3, 5 and, for nine characters, 7. With seven characters the loop
    // ends after three channels and alpha keeps its 1. "#FF8000" gives 1, 128/255 or about 0.5, 0
    // and alpha 1.
    for (size_t c = 0; c * 2 + 1 < text.size(); ++c) {
        unsigned value = 0;
        const char* first = text.data() + 1 + c * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // Comparing end catches a half-read pair: "4G" parses as 4 without an error but stops
        // after one character.
        if (error != std::errc() || end != first + 2) return false;
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    // Written only once every channel has parsed, so on failure the caller's colour is unchanged.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

TowerTable ParseTowerTable(std::string_view text, std::string_view fileName) {
    const FieldReader reader(fileName);
    TowerTable table;
    json root;
    if (!reader.Parse(text, root)) return table;

    const int angle = reader.Int(root, "anglePerUnit", "anglePerUnit", table.anglePerUnit, 1);
    // The minimum of 1 passed to Int keeps this from dividing by zero. 20 passes, as 360 / 20 is
    // 18 sectors; 25 leaves a remainder of 10 and the built-in unit stays.
    if (360 % angle == 0) {
        table.anglePerUnit = angle;
    } else {
        reader.Problem("anglePerUnit",
                       "must divide 360; using " + std::to_string(table.anglePerUnit));
    }

    const json* kinds = reader.Array(root, "kinds");
    // An accepted anglePerUnit is kept even when the kinds are not.
    if (!kinds) return table;
    if (kinds->size() != kKindCount) {
        reader.Problem("kinds",
                       "must list the three kinds Empty, Basic, Death; using the built-in ones");
        return table;
    }
    for (size_t k = 0; k < kKindCount; ++k) {
        const json& kind = (*kinds)[k];
        // A reference into the table: until the assignment at the end of the loop it still holds
        // the built-in widths, so each continue leaves them whole.
        PartWidths& widths = table.widths[k];
        if (!kind.is_object()) {
            reader.Problem(Indexed("kinds", k), "is not an object; using the built-in widths");
            continue;
        }
        const int min = reader.Int(kind, "minAngleUnit", Indexed("kinds", k, "minAngleUnit"),
                                   widths.minAngleUnit, 1);
        const int max = reader.Int(kind, "maxAngleUnit", Indexed("kinds", k, "maxAngleUnit"),
                                   widths.maxAngleUnit, 1);
        // Checked after the fallbacks are filled in, as one given value can clash with a built-in
        // one: a first kind with only minAngleUnit 6 meets the built-in maximum 5 and is refused
        // as a pair.
        if (max < min) {
            reader.Problem(Indexed("kinds", k, "maxAngleUnit"),
                           "is below minAngleUnit; using the built-in widths");
            continue;
        }
        widths = {min, max};
    }
    return table;
}

std::vector<ThemeColors> ParseThemeTable(std::string_view text, std::string_view fileName) {
    const FieldReader reader(fileName);
    const std::vector<ThemeColors> builtIn{ThemeColors{"Default"}};
    json root;
    if (!reader.Parse(text, root)) return builtIn;
    const json* themes = reader.Array(root, "themes");
    if (!themes) return builtIn;

    std::vector<ThemeColors> table;
    for (size_t i = 0; i < themes->size(); ++i) {
        const json& t = (*themes)[i];
        if (!t.is_object()) {
            reader.Problem(Indexed("themes", i), "is not an object; left out");
            continue;
        }
        ThemeColors theme;
        theme.name = t.value("name", "Theme " + std::to_string(i));
        // Each colour is its own fallback, so a theme may give just the colours it changes.
        theme.ball = reader.Color(t, "ball", Indexed("themes", i, "ball"), theme.ball);
        theme.tower = reader.Color(t, "tower", Indexed("themes", i, "tower"), theme.tower);
        theme.basic = reader.Color(t, "basic", Indexed("themes", i, "basic"), theme.basic);
        theme.death = reader.Color(t, "death", Indexed("themes", i, "death"), theme.death);
        theme.backgroundTop = reader.Color(
            t, "backgroundTop", Indexed("themes", i, "backgroundTop"), theme.backgroundTop);
        theme.backgroundBottom =
            reader.Color(t, "backgroundBottom", Indexed("themes", i, "backgroundBottom"),
                         theme.backgroundBottom);
        table.push_back(std::move(theme));
    }
    return table.empty() ? builtIn : table;
}

BallTable ParseBallTable(std::string_view text, std::string_view fileName,
                         const std::vector<std::string>& knownModels) {
    const FieldReader reader(fileName);
    const BallTable builtIn;
    json root;
    if (!reader.Parse(text, root)) return builtIn;
    const json* items = reader.Array(root, "items");
    if (!items) return builtIn;

    BallTable table;
    // A new BallTable already holds the built-in sphere, which would otherwise stay in front of
    // the file's items.
    table.items.clear();
    for (size_t i = 0; i < items->size(); ++i) {
        const json& it = (*items)[i];
        if (!it.is_object()) {
            reader.Problem(Indexed("items", i), "is not an object; left out");
            continue;
        }
        BallChoice choice;
        choice.name = reader.String(it, "name", Indexed("items", i, "name"));
        choice.model = reader.String(it, "model", Indexed("items", i, "model"));
        // Tested after both reads, so an item lacking both name and model gets both problems
        // logged.
        if (choice.name.empty() || choice.model.empty()) continue;
        if (std::find(knownModels.begin(), knownModels.end(), choice.model) == knownModels.end()) {
            reader.Problem(Indexed("items", i, "model"), "names no ball model; left out");
            continue;
        }
        choice.unlockLevel =
            reader.Int(it, "unlockLevel", Indexed("items", i, "unlockLevel"), 0, 0);
        choice.isNeedUseBasicColor =
            reader.Bool(it, "useThemeColor", Indexed("items", i, "useThemeColor"), true);
        choice.color = reader.Color(it, "color", Indexed("items", i, "color"), choice.color);
        // The position in this list becomes the ball's model index in RegisterHelixTemplates, so
        // leaving an item out moves the later ones down by one.
        table.items.push_back(std::move(choice));
    }
    if (table.items.empty()) return builtIn;
    // Looks at the first item that was kept, which need not be the first one in the file.
    if (table.items.front().unlockLevel > 0) {
        reader.Problem("items[0].unlockLevel", "must be 0: the first ball is always open; using 0");
        table.items.front().unlockLevel = 0;
    }
    return table;
}

}  // namespace helix
