/*
 * Turns the two JSON table files into checked structs, starting from the built-in values and
 * replacing only what passes. LoadRulesTable and LoadLooksTable return the untouched defaults when
 * the root is null; otherwise they read the top level through one row reader and each list row
 * through its own, all sharing one TableErrors. The rules lists are taken whole or not at all,
 * while the looks lists drop single bad rows. A list that ends up empty leaves the built-in one in
 * place, which is what lets the looks loader call front() without a check.
 */
#include "games/slime_road/radaz_ezuv_tables.h"

#include <algorithm>

#include "engine/scene/table_reader.h"
#include "games/common/mini_game_rules.h"

namespace slime_road {
namespace {

using nlohmann::json;

constexpr float kMaxDistance = 10.0f;
// Also the ceiling for a reward's distanceToResult, not only for a streak's minValue.
constexpr int kMaxStreak = 100000;
constexpr int kMaxCoins = 100000;

// Makes the path that errors are logged under: list "streaks" and i = 2 give "streaks[2]".
std::string Indexed(std::string_view list, size_t i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// An exact, case-sensitive match.
bool Known(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The streaks and rewards are steps that rise from row to row, so one broken row breaks the
// steps: the whole list is then the built-in one.
std::vector<RadazEzuv_Streak> ReadStreaks(engine::TableRowReader& top, engine::TableErrors& errors,
                                          const std::vector<RadazEzuv_Streak>& builtIn) {
    std::vector<RadazEzuv_Streak> streaks;
    const std::span<const json> rows = top.Items("streaks");
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors, Indexed("streaks", i));
        RadazEzuv_Streak streak;
        r.Require({"minValue", "multiplier"});
        r.Read("minValue", streak.minValue, 0, kMaxStreak);
        r.Read("text", streak.textStreak);
        r.Read("multiplier", streak.multiplier, 0.0f, 100.0f);
        // The rise is strict and measured against the last row taken: minValues 0, 10, 10 report
        // an error at streaks[2]. The first row has nothing to compare with, so it may start above
        // 0.
        if (!streaks.empty() && streak.minValue <= streaks.back().minValue) {
            r.Error("minValue", "must rise from row to row");
        }
        // Asked after the reads and the rising check, so it can judge the whole row. Returning
        // here also throws away the good rows gathered so far.
        if (!r.KeepRow()) {
            errors.Report("streaks", "using the built-in streaks");
            return builtIn;
        }
        streaks.push_back(std::move(streak));
    }
    return streaks.empty() ? builtIn : streaks;
}

// Works as ReadStreaks does, but the rising field is distanceToResult and its lowest value is 1.
// Text and color are not required, so a row without them keeps the struct's own values.
std::vector<RadazEzuv_Target_Reward> ReadRewards(
    engine::TableRowReader& top, engine::TableErrors& errors,
    const std::vector<RadazEzuv_Target_Reward>& builtIn) {
    std::vector<RadazEzuv_Target_Reward> rewards;
    const std::span<const json> rows = top.Items("targetRewards");
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors, Indexed("targetRewards", i));
        RadazEzuv_Target_Reward reward;
        r.Require({"distanceToResult", "money"});
        r.Read("distanceToResult", reward.distanceToResult, 1, kMaxStreak);
        r.Read("text", reward.textScore);
        r.Read("money", reward.money, 0, kMaxCoins);
        r.Read("color", reward.color);
        if (!rewards.empty() && reward.distanceToResult <= rewards.back().distanceToResult) {
            r.Error("distanceToResult", "must rise from row to row");
        }
        if (!r.KeepRow()) {
            errors.Report("targetRewards", "using the built-in rewards");
            return builtIn;
        }
        rewards.push_back(std::move(reward));
    }
    return rewards.empty() ? builtIn : rewards;
}

// Nothing is required here: the row starts from Theme's defaults and need only give what it
// changes. The stand-by name uses the row's place in the file, so the first row is "Theme 0".
Theme ReadTheme(engine::TableRowReader& r, size_t i) {
    Theme theme;
    theme.name = "Theme " + std::to_string(i);
    r.ReadName("name", theme.name);
    r.Read("ball", theme.ballColor);
    const std::span<const json> road = r.Items("road");
    // The length is checked only when the field is there; without it both default colours stay.
    // With three colours the error is reported and the loop still stops at two, the size of
    // theme.road.
    if (r.Has("road") && road.size() != 2) r.Error("road", "must hold the two road colours");
    for (size_t c = 0; c < road.size() && c < 2; ++c) {
        r.ReadItem(road[c], Indexed("road", c), theme.road[c]);
    }
    // Cleared only when the row has its own list, so a theme without the field keeps the default
    // ring colour.
    if (r.Has("takeRing")) {
        theme.takeRing.clear();
        const std::span<const json> take = r.Items("takeRing");
        for (size_t c = 0; c < take.size(); ++c) {
            // Starts as the ball's colour, which is why "ball" has to be read before the rings.
            glm::vec4 colour = theme.ballColor;
            r.ReadItem(take[c], Indexed("takeRing", c), colour);
            theme.takeRing.push_back(colour);
        }
        if (theme.takeRing.empty()) r.Error("takeRing", "must not be empty");
    }
    r.Read("skyTop", theme.skyTop);
    r.Read("skyBottom", theme.skyBottom);
    return theme;
}

}  // namespace

RulesTable LoadRulesTable(const std::filesystem::path& file) {
    engine::TableErrors errors(file.filename().string());
    RulesTable table;
    const json root = engine::ReadTableFile(file, errors);
    // From here on the table is still all defaults, so returning it gives a complete set of rules.
    if (root.is_null()) {
        errors.Report("", "using the built-in rules");
        return table;
    }
    engine::TableRowReader top(root, errors, "");
    top.Read("maxMoveX", table.maxMoveX, 0.01f, kMaxDistance);
    // Read into locals so that the pair is accepted or refused together. A file that gives only
    // distanceTake = 0.2 is compared with the built-in 0.18, fails, and both stay at 0.1 and 0.18.
    // Equal values are refused too.
    float take = table.distanceTake, lose = table.maxDistanceLose;
    top.Read("distanceTake", take, 0.0f, kMaxDistance);
    top.Read("maxDistanceLose", lose, 0.0f, kMaxDistance);
    if (take < lose) {
        table.distanceTake = take;
        table.maxDistanceLose = lose;
    } else {
        top.Error("distanceTake", "must be below maxDistanceLose; using " +
                                      std::to_string(table.distanceTake) + " and " +
                                      std::to_string(table.maxDistanceLose));
    }
    top.Read("speedMoveRing", table.speedMoveRing, 0.0f, kMaxDistance);
    top.Require({"streaks", "targetRewards"});
    // The current list goes in as the fallback and is then assigned over. This works because
    // ReadStreaks returns a copy, not a reference into the table.
    table.streaks = ReadStreaks(top, errors, table.streaks);
    table.targetRewards = ReadRewards(top, errors, table.targetRewards);
    top.ReportUnknownFields();
    return table;
}

// The three lists are handled one by one, so a bad one does not affect the others. A dropped row
// moves the later ones up: if balls[1] is refused, the file's balls[2] becomes the second ball in
// the table. Errors still carry the place in the file.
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
    top.Require({"themes", "roads", "balls"});

    std::vector<Theme> themes;
    const std::span<const json> themeRows = top.Items("themes");
    for (size_t i = 0; i < themeRows.size(); ++i) {
        engine::TableRowReader r(themeRows[i], errors, Indexed("themes", i));
        Theme theme = ReadTheme(r, i);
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
        // An empty pattern passes over this check, as a missing one is already covered by Require.
        if (!look.pattern.empty() && !Known(knownPatterns, look.pattern)) {
            r.Error("pattern", "\"" + look.pattern + "\" is no road pattern");
        }
        r.Read("unlockLevel", look.unlockLevel, 0, minigame::kMaxLevel);
        if (r.KeepRow()) roads.push_back(std::move(look));
    }
    if (!roads.empty()) table.roads = std::move(roads);

    std::vector<BallLook> balls;
    const std::span<const json> ballRows = top.Items("balls");
    for (size_t i = 0; i < ballRows.size(); ++i) {
        engine::TableRowReader r(ballRows[i], errors, Indexed("balls", i));
        BallLook ball;
        r.Require({"model"});
        r.ReadName("model", ball.model);
        if (!ball.model.empty() && !Known(knownModels, ball.model)) {
            r.Error("model", "\"" + ball.model + "\" names no ball model");
        }
        r.Read("unlockLevel", ball.unlockLevel, 0, minigame::kMaxLevel);
        if (r.KeepRow()) balls.push_back(std::move(ball));
    }
    if (!balls.empty()) table.balls = std::move(balls);
    top.ReportUnknownFields();

    // The first of each page is always open, so a new player has a ball and a road.
    for (const auto& [list, first] : {std::pair{"roads", &table.roads.front().unlockLevel},
                                      std::pair{"balls", &table.balls.front().unlockLevel}}) {
        // The pairs hold pointers into the table, so writing through first changes the returned
        // look even though the pairs themselves are const.
        if (*first > 0) {
            errors.Report(std::string(list) + "[0].unlockLevel",
                          "must be 0: the first is always open; using 0");
            *first = 0;
        }
    }
    return table;
}

}  // namespace slime_road
