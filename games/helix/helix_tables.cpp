/*
 * Reads the tower, theme and ball tables from JSON into plain structs, reporting each problem
 * under the file's name. Every loader starts from built-in values and returns something playable
 * even if nothing could be read. The tower has a fixed shape, so its fields and kinds fall back
 * one by one, while themes and balls are lists whose bad rows are dropped. The order of the balls
 * that remain matters, since a ball's position becomes its model index.
 */
#include "games/helix/helix_tables.h"

#include <algorithm>

#include "engine/scene/table_reader.h"

namespace helix {
namespace {

using nlohmann::json;

// Serves as the bound for widths and for degrees per unit, and as the full circle in the divisor
// test: at the smallest unit of one degree, a ring has 360 units.
constexpr int kMaxUnits = 360;
// Small enough to stay exact when the chooser item stores the level as a float.
constexpr int kMaxUnlockLevel = 1000000;

std::string Indexed(std::string_view list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// Reads into a copy and hands it over only if the row had no error, so a kind never ends up with
// one new bound and one old one.
void ReadWidths(const json& row, engine::TableErrors& errors, size_t k, PartWidths& widths) {
    static constexpr const char* kKindNames[kKindCount] = {"Empty", "Basic", "Death"};
    engine::TableRowReader r(row, errors, Indexed("kinds", k));
    // The label only says which kind a row is for; the rows stand in the kinds' order.
    int kind = static_cast<int>(k);
    r.ReadChoice("kind", kKindNames, kind);
    // A row labelled Death at index 1 is reported as "expected Basic" and its widths are not
    // taken, rather than being moved to the kind it names.
    if (kind != static_cast<int>(k)) r.Error("kind", std::string("expected ") + kKindNames[k]);
    PartWidths read = widths;
    r.Read("minAngleUnit", read.minAngleUnit, 1, kMaxUnits);
    r.Read("maxAngleUnit", read.maxAngleUnit, 1, kMaxUnits);
    // Compares the values after fallback. If a Basic row gives only a minimum of 6, the maximum is
    // still the shipped 5, and the row is refused.
    if (read.maxAngleUnit < read.minAngleUnit) {
        r.Error("maxAngleUnit", "is below minAngleUnit");
    }
    r.ReportUnknownFields();
    if (!r.hadErrors()) widths = read;
}

// The theme starts with the default colours, so a colour that is not given keeps its default. The
// fallback name uses the row's index in the file.
ThemeColors ReadTheme(engine::TableRowReader& r, size_t i) {
    ThemeColors theme;
    theme.name = "Theme " + std::to_string(i);
    r.ReadName("name", theme.name);
    r.Read("ball", theme.ball);
    r.Read("tower", theme.tower);
    r.Read("basic", theme.basic);
    r.Read("death", theme.death);
    r.Read("backgroundTop", theme.backgroundTop);
    r.Read("backgroundBottom", theme.backgroundBottom);
    return theme;
}

BallChoice ReadBall(engine::TableRowReader& r, const std::vector<std::string>& knownModels) {
    BallChoice choice;
    r.Require({"name", "model"});
    r.ReadName("name", choice.name);
    r.ReadName("model", choice.model);
    // An empty model is not looked up, which avoids a second message about a shape with no name.
    if (!choice.model.empty() &&
        std::find(knownModels.begin(), knownModels.end(), choice.model) == knownModels.end()) {
        r.Error("model", "\"" + choice.model + "\" names no ball model");
    }
    r.Read("unlockLevel", choice.unlockLevel, 0, kMaxUnlockLevel);
    r.Read("useThemeColor", choice.isNeedUseBasicColor);
    r.Read("color", choice.color);
    return choice;
}

}  // namespace

TowerTable LoadTowerTable(const std::filesystem::path& file) {
    engine::TableErrors errors(file.filename().string());
    TowerTable table;
    const json document = engine::ReadTableFile(file, errors);
    if (document.is_null()) {
        errors.Report("", "using the built-in tower");
        return table;
    }
    engine::TableRowReader top(document, errors, "");
    top.Require({"kinds"});
    // Read into a local first, so a bad divisor never reaches the table: 25 leaves a remainder of
    // 10 and the shipped 15 stays. The lower bound of 1 also keeps the remainder below from
    // dividing by zero.
    int angle = table.anglePerUnit;
    top.Read("anglePerUnit", angle, 1, kMaxUnits);
    if (kMaxUnits % angle == 0) {
        table.anglePerUnit = angle;
    } else {
        top.Error("anglePerUnit", std::to_string(angle) + " does not divide 360");
    }
    const std::span<const json> kinds = top.Items("kinds");
    if (kinds.size() == kKindCount) {
        for (size_t k = 0; k < kKindCount; ++k) {
            ReadWidths(kinds[k], errors, k, table.widths[k]);
        }
    } else if (top.Has("kinds")) {
        // Only a list of the wrong length is reported here; a missing one is already covered by
        // Require.
        top.Error("kinds", "expected the three kinds Empty, Basic, Death");
    }
    top.ReportUnknownFields();
    return table;
}

std::vector<ThemeColors> LoadThemeTable(const std::filesystem::path& file) {
    engine::TableErrors errors(file.filename().string());
    const std::vector<ThemeColors> builtIn{ThemeColors{"Default"}};
    const json document = engine::ReadTableFile(file, errors);
    std::vector<ThemeColors> table;
    const std::span<const json> rows = engine::TableRows(document, "themes", errors);
    // The index counts rows in the file, not rows kept, so messages point at the right entry even
    // after an earlier one was dropped.
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors, Indexed("themes", i));
        ThemeColors theme = ReadTheme(r, i);
        if (r.KeepRow()) table.push_back(std::move(theme));
    }
    if (table.empty()) {
        errors.Report("", "no theme could be read; using the built-in one");
        return builtIn;
    }
    return table;
}

BallTable LoadBallTable(const std::filesystem::path& file,
                        const std::vector<std::string>& knownModels) {
    engine::TableErrors errors(file.filename().string());
    const json document = engine::ReadTableFile(file, errors);
    BallTable table;
    // A new BallTable already holds the built-in ball, which must not be mixed with the file's
    // rows. The fallback below gets it back by making a fresh table.
    table.items.clear();
    const std::span<const json> rows = engine::TableRows(document, "items", errors);
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors, Indexed("items", i));
        BallChoice choice = ReadBall(r, knownModels);
        if (r.KeepRow()) table.items.push_back(std::move(choice));
    }
    if (table.items.empty()) {
        errors.Report("", "no ball could be read; using the built-in one");
        return BallTable{};
    }
    // Looks at the first ball that was kept. If the file's first row was dropped, the next good
    // one takes its place and is opened, so there is always a ball to play with.
    if (table.items.front().unlockLevel > 0) {
        errors.Report("items[0].unlockLevel", "must be 0: the first ball is always open; using 0");
        table.items.front().unlockLevel = 0;
    }
    return table;
}

}  // namespace helix
