#include "games/slime_road/radaz_ezuv_tables.h"

#include <algorithm>

#include "games/common/mini_game_rules.h"
#include "games/slime_road/table_reader.h"

namespace slime_road {
namespace {

using nlohmann::json;

constexpr float kMaxDistance = 10.0f;
constexpr int kMaxStreak = 100000;
constexpr int kMaxCoins = 100000;

std::vector<RadazEzuv_Streak> ReadStreaks(const TableReader& reader, const json& root,
                                          const std::vector<RadazEzuv_Streak>& builtIn) {
    const json* rows = reader.List(root, "streaks", "streaks");
    if (!rows) return builtIn;
    std::vector<RadazEzuv_Streak> streaks;
    for (size_t i = 0; i < rows->size(); ++i) {
        const json& row = (*rows)[i];
        if (!row.is_object()) {
            reader.Problem(TableReader::Item("streaks", i),
                           "is not an object; using the built-in streaks");
            return builtIn;
        }
        RadazEzuv_Streak streak;
        streak.minValue = reader.Int(row, "minValue", TableReader::Item("streaks", i, "minValue"),
                                     -1, 0, kMaxStreak);
        streak.textStreak = reader.String(row, "text", TableReader::Item("streaks", i, "text"), "");
        streak.multiplier = reader.Number(
            row, "multiplier", TableReader::Item("streaks", i, "multiplier"), -1.0f, 0.0f, 100.0f);
        if (streak.minValue < 0 || streak.multiplier < 0) {
            reader.Problem(TableReader::Item("streaks", i),
                           "needs minValue and multiplier; using the built-in streaks");
            return builtIn;
        }
        if (!streaks.empty() && streak.minValue <= streaks.back().minValue) {
            reader.Problem(TableReader::Item("streaks", i, "minValue"),
                           "must rise from row to row; using the built-in streaks");
            return builtIn;
        }
        streaks.push_back(std::move(streak));
    }
    return streaks;
}

std::vector<RadazEzuv_Target_Reward> ReadRewards(
    const TableReader& reader, const json& root,
    const std::vector<RadazEzuv_Target_Reward>& builtIn) {
    const json* rows = reader.List(root, "targetRewards", "targetRewards");
    if (!rows) return builtIn;
    std::vector<RadazEzuv_Target_Reward> rewards;
    for (size_t i = 0; i < rows->size(); ++i) {
        const json& row = (*rows)[i];
        const std::string at = TableReader::Item("targetRewards", i);
        if (!row.is_object()) {
            reader.Problem(at, "is not an object; using the built-in rewards");
            return builtIn;
        }
        RadazEzuv_Target_Reward reward;
        reward.distanceToResult = reader.Int(
            row, "distanceToResult", TableReader::Item("targetRewards", i, "distanceToResult"), -1,
            1, kMaxStreak);
        reward.textScore =
            reader.String(row, "text", TableReader::Item("targetRewards", i, "text"), "");
        reward.money = reader.Int(row, "money", TableReader::Item("targetRewards", i, "money"), -1,
                                  0, kMaxCoins);
        reward.color = reader.Color(row, "color", TableReader::Item("targetRewards", i, "color"),
                                    reward.color);
        if (reward.distanceToResult < 0 || reward.money < 0) {
            reader.Problem(at, "needs distanceToResult and money; using the built-in rewards");
            return builtIn;
        }
        if (!rewards.empty() && reward.distanceToResult <= rewards.back().distanceToResult) {
            reader.Problem(TableReader::Item("targetRewards", i, "distanceToResult"),
                           "must rise from row to row; using the built-in rewards");
            return builtIn;
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

Theme ReadTheme(const TableReader& reader, const json& row, size_t i) {
    Theme theme;
    theme.name = reader.String(row, "name", TableReader::Item("themes", i, "name"),
                               "Theme " + std::to_string(i));
    theme.ballColor =
        reader.Color(row, "ball", TableReader::Item("themes", i, "ball"), theme.ballColor);
    if (const json* road = reader.List(row, "road", TableReader::Item("themes", i, "road"))) {
        if (road->size() != 2) {
            reader.Problem(TableReader::Item("themes", i, "road"),
                           "must hold the two road colours; using the default");
        } else {
            for (size_t c = 0; c < 2; ++c) {
                theme.road[c] = reader.ColorValue(
                    (*road)[c],
                    TableReader::Item("themes", i, "road") + "[" + std::to_string(c) + "]",
                    theme.road[c]);
            }
        }
    }
    if (const json* take =
            reader.List(row, "takeRing", TableReader::Item("themes", i, "takeRing"))) {
        theme.takeRing.clear();
        for (size_t c = 0; c < take->size(); ++c) {
            theme.takeRing.push_back(reader.ColorValue(
                (*take)[c],
                TableReader::Item("themes", i, "takeRing") + "[" + std::to_string(c) + "]",
                theme.ballColor));
        }
    }
    theme.skyTop =
        reader.Color(row, "skyTop", TableReader::Item("themes", i, "skyTop"), theme.skyTop);
    theme.skyBottom = reader.Color(row, "skyBottom", TableReader::Item("themes", i, "skyBottom"),
                                   theme.skyBottom);
    return theme;
}

}  // namespace

RulesTable ParseRulesTable(std::string_view text, std::string_view fileName) {
    const TableReader reader(fileName);
    RulesTable table;
    json root;
    if (!reader.Parse(text, root)) return table;
    table.maxMoveX =
        reader.Number(root, "maxMoveX", "maxMoveX", table.maxMoveX, 0.01f, kMaxDistance);
    const float take =
        reader.Number(root, "distanceTake", "distanceTake", table.distanceTake, 0.0f, kMaxDistance);
    const float lose = reader.Number(root, "maxDistanceLose", "maxDistanceLose",
                                     table.maxDistanceLose, 0.0f, kMaxDistance);
    if (take < lose) {
        table.distanceTake = take;
        table.maxDistanceLose = lose;
    } else {
        reader.Problem("distanceTake", "must be below maxDistanceLose; using " +
                                           std::to_string(table.distanceTake) + " and " +
                                           std::to_string(table.maxDistanceLose));
    }
    table.speedMoveRing = reader.Number(root, "speedMoveRing", "speedMoveRing", table.speedMoveRing,
                                        0.0f, kMaxDistance);
    table.streaks = ReadStreaks(reader, root, table.streaks);
    table.targetRewards = ReadRewards(reader, root, table.targetRewards);
    return table;
}

LooksTable ParseLooksTable(std::string_view text, std::string_view fileName,
                           const std::vector<std::string>& knownModels,
                           const std::vector<std::string>& knownPatterns) {
    const TableReader reader(fileName);
    LooksTable table;
    json root;
    if (!reader.Parse(text, root)) return table;
    const auto known = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };

    if (const json* rows = reader.List(root, "themes", "themes")) {
        std::vector<Theme> themes;
        for (size_t i = 0; i < rows->size(); ++i) {
            if (!(*rows)[i].is_object()) {
                reader.Problem(TableReader::Item("themes", i), "is not an object; left out");
                continue;
            }
            themes.push_back(ReadTheme(reader, (*rows)[i], i));
        }
        if (!themes.empty()) table.themes = std::move(themes);
    }
    if (const json* rows = reader.List(root, "roads", "roads")) {
        std::vector<RoadLook> roads;
        for (size_t i = 0; i < rows->size(); ++i) {
            const json& row = (*rows)[i];
            RoadLook look;
            if (row.is_object()) {
                look.name = reader.String(row, "name", TableReader::Item("roads", i, "name"), "");
                look.pattern =
                    reader.String(row, "pattern", TableReader::Item("roads", i, "pattern"), "");
                look.unlockLevel =
                    reader.Int(row, "unlockLevel", TableReader::Item("roads", i, "unlockLevel"), 0,
                               0, minigame::kMaxLevel);
            }
            if (look.name.empty() || !known(knownPatterns, look.pattern)) {
                reader.Problem(TableReader::Item("roads", i),
                               "needs a name and a known pattern; left out");
                continue;
            }
            roads.push_back(std::move(look));
        }
        if (!roads.empty()) table.roads = std::move(roads);
    }
    if (const json* rows = reader.List(root, "balls", "balls")) {
        std::vector<BallLook> balls;
        for (size_t i = 0; i < rows->size(); ++i) {
            const json& row = (*rows)[i];
            BallLook ball;
            if (row.is_object()) {
                ball.model =
                    reader.String(row, "model", TableReader::Item("balls", i, "model"), "");
                ball.unlockLevel =
                    reader.Int(row, "unlockLevel", TableReader::Item("balls", i, "unlockLevel"), 0,
                               0, minigame::kMaxLevel);
            }
            if (!known(knownModels, ball.model)) {
                reader.Problem(TableReader::Item("balls", i, "model"),
                               "names no ball model; left out");
                continue;
            }
            balls.push_back(std::move(ball));
        }
        if (!balls.empty()) table.balls = std::move(balls);
    }
    // The first of each page is always open, so a new player has a ball and a road.
    for (const auto& [list, first] :
         {std::pair{"roads", table.roads.empty() ? nullptr : &table.roads.front().unlockLevel},
          std::pair{"balls", table.balls.empty() ? nullptr : &table.balls.front().unlockLevel}}) {
        if (first && *first > 0) {
            reader.Problem(std::string(list) + "[0].unlockLevel",
                           "must be 0: the first is always open; using 0");
            *first = 0;
        }
    }
    return table;
}

}  // namespace slime_road
