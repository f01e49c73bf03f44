#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "economy/achievements/achieve_manager.h"
#include "engine/core/log.h"

namespace economy {
namespace {

using nlohmann::json;

// Logs each problem of one row with the file, the row and the field.
class RowReader {
public:
    RowReader(const json& row, std::string where) : row_(row), where_(std::move(where)) {}

    bool Problem(std::string_view field, std::string_view what) {
        engine::log::Error(where_ + "." + std::string(field) + ": " + std::string(what) +
                           "; the row is left out");
        return false;
    }

    const json* Field(const char* field, bool (json::*isType)() const, std::string_view what) {
        const auto it = row_.find(field);
        if (it == row_.end() || !((*it).*isType)()) {
            Problem(field, what);
            return nullptr;
        }
        return &*it;
    }

    template <class T, class Check>
    bool Steps(const char* field, std::array<T, kAchieveSteps>& out, Check sound,
               std::string_view what) {
        const json* list = Field(field, &json::is_array, "must be a list of five numbers");
        if (!list) return false;
        if (list->size() != kAchieveSteps) return Problem(field, "must hold exactly five numbers");
        for (size_t i = 0; i < kAchieveSteps; ++i) {
            const json& value = (*list)[i];
            const std::string item = std::string(field) + "[" + std::to_string(i) + "]";
            if (!value.is_number() || !sound(value)) return Problem(item, what);
            out[i] = value.get<T>();
        }
        return true;
    }

private:
    const json& row_;
    std::string where_;
};

std::optional<AchieveInfo> ReadRow(const json& row, const std::string& where) {
    if (!row.is_object()) {
        engine::log::Error(where + ": must be an object; the row is left out");
        return std::nullopt;
    }
    RowReader reader(row, where);
    AchieveInfo info;
    const json* type = reader.Field("type", &json::is_string, "must name an achievement kind");
    if (!type) return std::nullopt;
    const std::optional<core::TypeAchive> kind = core::TypeAchiveFromName(type->get<std::string>());
    if (!kind) {
        reader.Problem("type", "\"" + type->get<std::string>() + "\" is no achievement kind");
        return std::nullopt;
    }
    info.typeAchive = *kind;
    if (row.contains("icon")) {
        const json* icon = reader.Field("icon", &json::is_string, "must be a picture path");
        if (!icon) return std::nullopt;
        info.icon = icon->get<std::string>();
    }
    // A target of 0 would be reached before anything is done, and the bar could not be drawn.
    const auto target = [](const json& v) {
        const double d = v.get<double>();
        return d > 0 && d < 1e9;
    };
    const auto reward = [](const json& v) {
        return v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() <= 1000000;
    };
    if (!reader.Steps("levels", info.levels, target, "must be a target above 0") ||
        !reader.Steps("rewards", info.rewards, reward, "must be a whole reward of 0 or more")) {
        return std::nullopt;
    }
    for (size_t i = 1; i < kAchieveSteps; ++i) {
        if (info.levels[i] < info.levels[i - 1]) {
            reader.Problem("levels", "must not go down from one step to the next");
            return std::nullopt;
        }
    }
    const json* paid = reader.Field("reward", &json::is_string, "must be \"Money\" or \"Cristal\"");
    if (!paid) return std::nullopt;
    if (*paid == "Money") {
        info.typeReward = core::TypeRewardAchieve::Money;
    } else if (*paid == "Cristal") {
        info.typeReward = core::TypeRewardAchieve::Cristal;
    } else {
        reader.Problem("reward", "must be \"Money\" or \"Cristal\"");
        return std::nullopt;
    }
    return info;
}

}  // namespace

std::optional<std::vector<AchieveInfo>> LoadAchieveTable(const std::filesystem::path& file) {
    const std::string fileName = file.filename().string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::log::Error(fileName + ": cannot be read (" + file.string() + "); no achievements");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const json root = json::parse(buffer.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::log::Error(fileName + ": not a JSON object; no achievements");
        return std::nullopt;
    }
    const auto list = root.find("achievements");
    if (list == root.end() || !list->is_array()) {
        engine::log::Error(fileName + ": field \"achievements\" must be a list; no achievements");
        return std::nullopt;
    }
    std::vector<AchieveInfo> infos;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string where = fileName + ": achievements[" + std::to_string(i) + "]";
        std::optional<AchieveInfo> info = ReadRow((*list)[i], where);
        if (!info) continue;
        // Two entries of one kind would share its store keys and pay each step twice.
        const bool repeated = std::any_of(infos.begin(), infos.end(), [&](const AchieveInfo& a) {
            return a.typeAchive == info->typeAchive;
        });
        if (repeated) {
            engine::log::Error(where +
                               ".type: " + std::string(core::TypeAchiveName(info->typeAchive)) +
                               " is listed already; the row is left out");
            continue;
        }
        infos.push_back(std::move(*info));
    }
    return infos;
}

}  // namespace economy
