/*
 * Reads the rules, levels and looks of SR from JSON files into typed tables. Each loader starts
 * from a table of built-in values and replaces a part only when what the file gives for it passes
 * the checks, so a broken file still leaves a usable table. Problems are gathered in a TableErrors
 * named after the file, and a row reader's KeepRow decides whether its row is used. The rules must
 * be loaded before the levels, because platforms are checked against the lane patterns and take
 * their default speed from them. The looks are checked against the lists of models and patterns
 * that the caller knows.
 */
#include "games/sr/sr_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/table_reader.h"
#include "games/sr/sr_rules.h"

namespace sr {
namespace {

using nlohmann::json;

constexpr float kMaxDistance = 10.0f;
// Also the upper limit for a reward's distanceToResult.
constexpr int kMaxStreak = 100000;
constexpr int kMaxCoins = 100000;
// A name's position here is cast straight to SR_Ring_Type, so the order must be that of the enum.
// The same holds for kColorNames and SR_RoadGenerator_Colors.
constexpr std::array<const char*, 3> kRingTypeNames{"Ball", "Selector", "Coin"};
constexpr std::array<const char*, kColorCount> kColorNames{"Color_01", "Color_02", "Color_03",
                                                           "Color_04"};

// Names a row for the error messages: "presets" and 2 give "presets[2]".
std::string Indexed(std::string_view list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

bool Known(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Derives each lane pattern from its own name, in the order of kRingsConditionNames. ReadPlatform
// uses a condition's number as the index into this list, so the order must not change.
std::vector<SR_RoadGenerator_RingsCondition_Settings> BuiltInConditions() {
    std::vector<SR_RoadGenerator_RingsCondition_Settings> settings;
    for (const char* name : kRingsConditionNames) settings.push_back(SettingsFromName(name));
    return settings;
}

// The lanes must lie in the reach and apart enough that one steer never takes two rings.
bool LanesFit(engine::TableRowReader& top, std::string_view field, const std::vector<float>& lanes,
              float distanceTake) {
    for (size_t i = 1; i < lanes.size(); ++i) {
        // With a distanceTake of 0.5, lanes at -1, 0 and 1 pass, as the gap of 1 is just enough,
        // while -1 and -0.1 are refused. Falling lanes give a negative gap and are refused too. A
        // single lane has no neighbour and passes.
        if (lanes[i] - lanes[i - 1] < 2 * distanceTake) {
            top.Error(field, "lanes must rise, each at least 2 distanceTake from the one before");
            return false;
        }
    }
    return true;
}

// Takes the file's lanes whole or not at all. The values go into a copy first, so a list that
// fails halfway cannot leave old and new lanes mixed. The copy's size also fixes how many lanes
// are read.
void ReadLanes(engine::TableRowReader& top, const engine::TableErrors& errors,
               std::string_view field, std::vector<float>& lanes, float distanceTake,
               float maxMoveX) {
    std::vector<float> read = lanes;
    // Comparing the error count before and after shows whether this one read failed, whatever went
    // wrong earlier in the file.
    const int before = errors.count();
    top.Read(field, std::span<float>(read), -maxMoveX, maxMoveX);
    if (errors.count() == before && LanesFit(top, field, read, distanceTake)) lanes = read;
}

// Reads a list of steps whose key must rise from row to row, for the streaks and the target
// rewards alike. One bad row rejects the whole list, since dropping a single step would quietly
// change the range its neighbours cover. An empty list gives the built-in one as well.
template <typename Row>
std::vector<Row> ReadSteps(engine::TableRowReader& top, engine::TableErrors& errors,
                           std::string_view list, const std::vector<Row>& builtIn,
                           void (*read)(engine::TableRowReader&, Row&), int Row::*key) {
    std::vector<Row> rows;
    const std::span<const json> items = top.Items(list);
    for (size_t i = 0; i < items.size(); ++i) {
        engine::TableRowReader r(items[i], errors, Indexed(list, i));
        Row row;
        read(r, row);
        // Equal keys are refused along with falling ones: 5 after 5 fails, 6 after 5 passes. The
        // first row has nothing to be compared with.
        if (!rows.empty() && row.*key <= rows.back().*key) r.Error("", "must rise from row to row");
        if (!r.KeepRow()) {
            errors.Report(list, "using the built-in list");
            return builtIn;
        }
        rows.push_back(std::move(row));
    }
    return rows.empty() ? builtIn : rows;
}

// The text may be missing and then keeps its default; the other two fields are required.
void ReadStreak(engine::TableRowReader& r, SR_Streak& streak) {
    r.Require({"minValue", "multiplier"});
    r.Read("minValue", streak.minValue, 0, kMaxStreak);
    r.Read("text", streak.textStreak);
    r.Read("multiplier", streak.multiplier, 0.0f, 100.0f);
}

void ReadReward(engine::TableRowReader& r, SR_Target_Reward& reward) {
    r.Require({"distanceToResult", "money"});
    // Starts at 1, unlike a streak's minValue, which may be 0.
    r.Read("distanceToResult", reward.distanceToResult, 1, kMaxStreak);
    r.Read("text", reward.textScore);
    r.Read("money", reward.money, 0, kMaxCoins);
    r.Read("color", reward.color);
}

// Checks the file's lane patterns against the ones their names spell. The file cannot define new
// patterns: row i must carry name i and repeat its lanes and movement, so a kept row stores the
// same lanes and movement that the table already had.
void ReadConditions(engine::TableRowReader& top, engine::TableErrors& errors, RulesTable& table) {
    const std::span<const json> rows = top.Items("ringsConditions");
    // With another number of rows, the rows could not be matched to the names by position, so none
    // of them is read.
    if (rows.size() != kRingsConditionCount) {
        top.Error("ringsConditions", "must list the " + std::to_string(kRingsConditionCount) +
                                         " lane patterns; using the built-in ones");
        return;
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors, Indexed("ringsConditions", i));
        r.Require({"name", "lanes"});
        std::string name;
        r.ReadName("name", name);
        const SR_RoadGenerator_RingsCondition_Settings spelt =
            SettingsFromName(kRingsConditionNames[i]);
        if (!name.empty() && name != kRingsConditionNames[i]) {
            r.Error("name", std::string("must be ") + kRingsConditionNames[i]);
        }
        std::string lanes;
        r.ReadName("lanes", lanes);
        SR_RoadGenerator_RingsCondition_Settings settings;
        // Anything but '1' counts as an empty lane, so "1x1" would read the same as "101". The
        // search for other characters below is what refuses it.
        for (char c : lanes) settings.bools.push_back(c == '1');
        r.Read("isMove", settings.isMove);
        // Asked only of a row without errors so far, so a wrong name does not bring a second
        // message about its lanes.
        if (!r.hadErrors() && (settings.bools != spelt.bools || settings.isMove != spelt.isMove ||
                               lanes.find_first_not_of("01") != std::string::npos)) {
            r.Error("lanes", std::string("must be what ") + kRingsConditionNames[i] + " spells");
        }
        if (r.KeepRow()) table.ringscondition_settings[i] = settings;
    }
}

// Reads one platform on top of base: a field the row leaves out keeps base's value. It returns a
// platform even when something was wrong, so the caller must ask the reader's KeepRow before
// relying on it.
SlimeConfig::Platform ReadPlatform(engine::TableRowReader& r, const RulesTable& rules,
                                   const SlimeConfig::Platform& base) {
    SlimeConfig::Platform p = base;
    // ReadChoice works on the position in a name list, so both enums pass through plain ints and
    // are cast back afterwards.
    int type = static_cast<int>(p.ringType), condition = static_cast<int>(p.ringsCondition);
    r.Require({"condition"});
    r.ReadChoice("ring", kRingTypeNames, type);
    r.ReadChoice("condition", kRingsConditionNames, condition);
    p.ringType = static_cast<SR_Ring_Type>(type);
    p.ringsCondition = static_cast<SR_RoadGenerator_RingsCondition>(condition);
    if (r.Has("colors")) {
        // Colours in the row replace those of base and are not added to them. An unknown name is
        // passed over, so that the names after it are still checked, but its error stays with the
        // row.
        p.colors.clear();
        const std::span<const json> colors = r.Items("colors");
        for (size_t c = 0; c < colors.size(); ++c) {
            std::string name;
            r.ReadItem(colors[c], Indexed("colors", c), name);
            const auto it = std::find(kColorNames.begin(), kColorNames.end(), name);
            if (it == kColorNames.end()) {
                r.Error(Indexed("colors", c),
                        "\"" + name + "\" is no colour (Color_01 to Color_04)");
                continue;
            }
            p.colors.push_back(static_cast<SR_RoadGenerator_Colors>(it - kColorNames.begin()));
        }
    }
    r.Read("isRandomColor", p.isRandomColor);
    r.Read("isRandomColors", p.isRandomColors);
    r.Read("moveSpeed", p.moveSpeed, -kMaxDistance, kMaxDistance);
    r.Read("timeOffset", p.timeOffset, 0.0f, 1000.0f);
    const auto& settings = rules.ringscondition_settings[static_cast<size_t>(condition)];
    const bool recoloured = p.isRandomColor || p.isRandomColors;
    // Recolouring hands out three colours, too few for four lanes that each need their own.
    if (recoloured && GetMaxCountRings(p.ringsCondition) == 4) {
        r.Error("isRandomColors", "recolouring gives three colours: not for a four-lane pattern");
    }
    // Counted by lanes, not by rings: a pattern with lanes 1, 0, 1 needs three colours though its
    // middle lane is empty. More colours than lanes are accepted, and a pattern without rings
    // needs none.
    if (!recoloured && GetCountRings(settings) > 0 && p.colors.size() < settings.bools.size()) {
        r.Error("colors", "needs a colour for each of the " +
                              std::to_string(settings.bools.size()) + " lanes");
    }
    return p;
}

// Reads a list of platforms and sets broken if one of them fails. The flag is never cleared here,
// so a caller can pass the same one for several lists and must set it to false beforehand.
std::vector<SlimeConfig::Platform> ReadPlatforms(engine::TableRowReader& parent,
                                                 engine::TableErrors& errors, std::string_view list,
                                                 const RulesTable& rules,
                                                 const SlimeConfig::Platform& base, bool& broken) {
    std::vector<SlimeConfig::Platform> platforms;
    const std::span<const json> rows = parent.Items(list);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The parent's name goes in front, which gives names such as
        // "configs[1].roads[0].platforms[2]" in the messages.
        engine::TableRowReader r(rows[i], errors, parent.rowName() + "." + Indexed(list, i));
        SlimeConfig::Platform p = ReadPlatform(r, rules, base);
        if (!r.KeepRow()) broken = true;
        // A failed platform is added too, which keeps the count as in the file, so the caller's
        // check for too few platforms does not raise a false second error.
        platforms.push_back(std::move(p));
    }
    return platforms;
}

}  // namespace

RulesTable::RulesTable() : ringscondition_settings(BuiltInConditions()) {}

// Gives the table one preset and one configuration before any file is read. As the loader replaces
// either list only with one that is not empty, neither can end up empty. These platforms copy the
// built-in emptyPlatform and do not follow a later one from the file.
LevelsTable::LevelsTable() {
    // One plain preset of empty platforms: a road with nothing on it is still a level.
    rf_presets.push_back({std::vector<SlimeConfig::Platform>(kFragmentsInPresets, emptyPlatform)});
    configs.push_back(SlimeConfig{5,
                                  {SlimeConfig::Road{std::vector<SlimeConfig::Platform>(
                                      2 * kFragmentsInPresets, emptyPlatform)}}});
}

// The position of an entry is the number of its colour, and the loader overwrites entries by that
// position, so there must be kColorCount of them.
LooksTable::LooksTable() {
    colors = {ColorLook{{0.95f, 0.3f, 0.35f, 1}, {1.0f, 0.8f, 0.78f, 1}, {1.0f, 0.55f, 0.55f, 1}},
              ColorLook{{0.25f, 0.55f, 0.95f, 1}, {0.75f, 0.87f, 1.0f, 1}, {0.5f, 0.7f, 1.0f, 1}},
              ColorLook{{0.3f, 0.8f, 0.4f, 1}, {0.8f, 0.95f, 0.8f, 1}, {0.55f, 0.9f, 0.6f, 1}},
              ColorLook{{0.98f, 0.8f, 0.2f, 1}, {1.0f, 0.95f, 0.75f, 1}, {1.0f, 0.88f, 0.45f, 1}}};
}

// Loads the rules. Fields outside the Require lists may be missing and keep their built-in values.
// The steps depend on each other: maxMoveX and distanceTake must be read before the lanes, which
// are checked against both.
RulesTable LoadRulesTable(const std::filesystem::path& file) {
    engine::TableErrors errors(file.filename().string());
    RulesTable table;
    const json root = engine::ReadTableFile(file, errors);
    if (root.is_null()) {
        errors.Report("", "using the built-in rules");
        return table;
    }
    engine::TableRowReader top(root, errors, "");
    top.Require({"ringsConditions", "offsets_X_For3Colors", "offsets_X_For4Colors"});
    top.Read("maxMoveX", table.maxMoveX, 0.01f, kMaxDistance);
    top.Read("distanceTake", table.distanceTake, 0.0f, kMaxDistance);
    top.Read("speedEarth", table.speedEarth, 0.1f, 100.0f);
    top.Read("generateNextRoadSqrDistance", table.generateNextRoadSqrDistance, 0.0f, 10000.0f);
    top.Read("isGenerateConfig", table.isGenerateConfig);
    // Lanes too close for the table's distanceTake are refused, the built-in ones kept.
    ReadLanes(top, errors, "offsets_X_For3Colors", table.offsets_X_For3Colors, table.distanceTake,
              table.maxMoveX);
    ReadLanes(top, errors, "offsets_X_For4Colors", table.offsets_X_For4Colors, table.distanceTake,
              table.maxMoveX);
    // Refused lanes leave the built-in ones in place, and the file's distanceTake may be too wide
    // for those as well. If the kept lanes stand 1 apart, a distanceTake of 0.6 needs 1.2 and
    // fails, so the built-in distance comes back. The lanes and the distance thus fit together at
    // the end.
    if (!LanesFit(top, "distanceTake", table.offsets_X_For3Colors, table.distanceTake) ||
        !LanesFit(top, "distanceTake", table.offsets_X_For4Colors, table.distanceTake)) {
        table.distanceTake = RulesTable().distanceTake;
    }
    ReadConditions(top, errors, table);
    top.Require({"streaks", "targetRewards"});
    table.streaks = ReadSteps<SR_Streak>(top, errors, "streaks", table.streaks, ReadStreak,
                                         &SR_Streak::minValue);
    table.targetRewards =
        ReadSteps<SR_Target_Reward>(top, errors, "targetRewards", table.targetRewards, ReadReward,
                                    &SR_Target_Reward::distanceToResult);
    // Comes after all the reads, when every field the loader knows has been asked for.
    top.ReportUnknownFields();
    return table;
}

// Loads the levels against rules that are already loaded. A preset or configuration is used only
// if it is sound down to its last platform; the others are dropped one by one, and the built-in
// list stays when none is left.
LevelsTable LoadLevelsTable(const std::filesystem::path& file, const RulesTable& rules) {
    engine::TableErrors errors(file.filename().string());
    LevelsTable table;
    const json root = engine::ReadTableFile(file, errors);
    if (root.is_null()) {
        errors.Report("", "using the built-in levels");
        return table;
    }
    engine::TableRowReader top(root, errors, "");
    top.Require({"emptyPlatform", "presets", "configs"});
    // Must come before the presets and configurations, as their platforms start from this one. If
    // it is missing or refused, they start from the built-in one.
    if (const json* empty = top.Object("emptyPlatform")) {
        engine::TableRowReader r(*empty, errors, "emptyPlatform");
        SlimeConfig::Platform p = ReadPlatform(r, rules, SlimeConfig::Platform{});
        if (p.ringsCondition != SR_RoadGenerator_RingsCondition::RC_000) {
            r.Error("condition", "the empty platform must be RC_000");
        }
        if (r.KeepRow()) table.emptyPlatform = p;
    }

    std::vector<SR_RoadGenerator_RoadsFragmentsPresets> presets;
    const std::span<const json> presetRows = top.Items("presets");
    for (size_t i = 0; i < presetRows.size(); ++i) {
        engine::TableRowReader r(presetRows[i], errors, Indexed("presets", i));
        bool broken = false;
        SR_RoadGenerator_RoadsFragmentsPresets preset{
            ReadPlatforms(r, errors, "platforms", rules, table.emptyPlatform, broken)};
        // A minimum only: a longer preset is accepted.
        if (preset.platformsPreset.size() < static_cast<size_t>(kFragmentsInPresets)) {
            r.Error("platforms", "a preset needs at least " + std::to_string(kFragmentsInPresets) +
                                     " platforms");
        }
        // Platforms have readers of their own, so their errors reach this row only through broken.
        // KeepRow stands first so that it is asked even when broken is set.
        if (r.KeepRow() && !broken)
            presets.push_back(std::move(preset));
        else if (broken)
            errors.Report(Indexed("presets", i), "left out");
    }
    if (!presets.empty()) table.rf_presets = std::move(presets);

    std::vector<SlimeConfig> configs;
    const std::span<const json> configRows = top.Items("configs");
    for (size_t i = 0; i < configRows.size(); ++i) {
        engine::TableRowReader r(configRows[i], errors, Indexed("configs", i));
        SlimeConfig config;
        // The rules' speed holds for a configuration that gives none of its own.
        config.speedEarth = rules.speedEarth;
        r.Read("speedEarth", config.speedEarth, 0.1f, 100.0f);
        // One flag for all roads of the configuration: a single bad platform in one of them drops
        // the whole configuration.
        bool broken = false;
        const std::span<const json> roads = r.Items("roads");
        for (size_t k = 0; k < roads.size(); ++k) {
            engine::TableRowReader road(roads[k], errors, r.rowName() + "." + Indexed("roads", k));
            SlimeConfig::Road built{
                ReadPlatforms(road, errors, "platforms", rules, table.emptyPlatform, broken)};
            if (built.platforms.empty()) road.Error("platforms", "a road needs platforms");
            if (!road.KeepRow()) broken = true;
            config.roads.push_back(std::move(built));
        }
        // A road with no platforms is already refused above; this catches a configuration with no
        // roads at all.
        if (config.roads.empty()) r.Error("roads", "a configuration needs a road with platforms");
        if (r.KeepRow() && !broken)
            configs.push_back(std::move(config));
        else if (broken)
            errors.Report(Indexed("configs", i), "left out");
    }
    if (!configs.empty()) table.configs = std::move(configs);
    top.ReportUnknownFields();
    return table;
}

// Loads the looks. The four colours are fixed places and are replaced one at a time, while themes,
// roads and balls are lists of any length, from which bad rows are dropped and which give way to
// the defaults when nothing is left.
LooksTable LoadLooksTable(const std::filesystem::path& file,
                          const std::vector<std::string>& knownModels,
                          const std::vector<std::string>& knownPatterns) {
    engine::TableErrors errors(file.filename().string());
    LooksTable table;
    const json root = engine::ReadTableFile(file, errors);
    if (root.is_null()) {
        errors.Report("", "using the built-in looks");
        return table;
    }
    engine::TableRowReader top(root, errors, "");
    top.Require({"colors", "themes", "roads", "balls"});

    const std::span<const json> colorRows = top.Items("colors");
    // The count is checked only if the field is there, since Require has already reported a
    // missing one.
    if (top.Has("colors") && colorRows.size() != kColorCount) {
        top.Error("colors", "must give the ball's " + std::to_string(kColorCount) +
                                " colours; using the built-in ones");
    } else {
        for (size_t i = 0; i < colorRows.size(); ++i) {
            engine::TableRowReader r(colorRows[i], errors, Indexed("colors", i));
            // Starts from the built-in look of the same colour, and a refused row leaves that look
            // in place. Dropping the row instead would move the later colours to wrong numbers.
            ColorLook look = table.colors[i];
            r.Require({"material", "cameraColors", "cubesColors"});
            r.Read("material", look.material);
            r.Read("cameraColors", look.camera);
            r.Read("cubesColors", look.cubes);
            if (r.KeepRow()) table.colors[i] = look;
        }
    }

    std::vector<Theme> themes;
    const std::span<const json> themeRows = top.Items("themes");
    for (size_t i = 0; i < themeRows.size(); ++i) {
        engine::TableRowReader r(themeRows[i], errors, Indexed("themes", i));
        Theme theme;
        r.Require({"name", "road"});
        r.ReadName("name", theme.name);
        const std::span<const json> road = r.Items("road");
        if (r.Has("road") && road.size() != 2) r.Error("road", "must hold the two road colours");
        // Stops at two even when the file gives more, because theme.road is filled by index and
        // holds two colours.
        for (size_t c = 0; c < road.size() && c < 2; ++c) {
            r.ReadItem(road[c], Indexed("road", c), theme.road[c]);
        }
        // Later rows move up when one is refused: without row 1, row 2 of the file becomes entry 1
        // of the list. The same goes for roads and balls.
        if (r.KeepRow()) themes.push_back(std::move(theme));
    }
    if (!themes.empty()) table.themes = std::move(themes);

    std::vector<RoadLook> roads;
    const std::span<const json> roadRows = top.Items("roads");
    for (size_t i = 0; i < roadRows.size(); ++i) {
        engine::TableRowReader r(roadRows[i], errors, Indexed("roads", i));
        RoadLook look;
        r.Require({"name", "pattern"});
        r.ReadName("name", look.name);
        r.ReadName("pattern", look.pattern);
        // An empty pattern has already failed in the reads above, so it gets no second message
        // here.
        if (!look.pattern.empty() && !Known(knownPatterns, look.pattern)) {
            r.Error("pattern", "\"" + look.pattern + "\" is no road pattern");
        }
        if (r.KeepRow()) roads.push_back(std::move(look));
    }
    if (!roads.empty()) table.roads = std::move(roads);

    std::vector<std::string> balls;
    const std::span<const json> ballRows = top.Items("balls");
    for (size_t i = 0; i < ballRows.size(); ++i) {
        engine::TableRowReader r(ballRows[i], errors, Indexed("balls", i));
        std::string model;
        r.Require({"model"});
        r.ReadName("model", model);
        // Compared with the models the caller knows, so a kept ball always names one of them.
        if (!model.empty() && !Known(knownModels, model)) {
            r.Error("model", "\"" + model + "\" names no ball model");
        }
        if (r.KeepRow()) balls.push_back(std::move(model));
    }
    if (!balls.empty()) table.balls = std::move(balls);
    top.ReportUnknownFields();
    return table;
}

}  // namespace sr
