/*
 * Reads the achievement table into AchieveInfo rows. ReadRow checks one row by itself, then
 * LoadAchieveTable compares its kind with the rows kept so far and lets the row reader decide
 * whether it stays. A file that gives no document yields nullopt, while a table whose rows are all
 * dropped yields an empty vector.
 */
#include <algorithm>

#include "economy/achievements/achieve_manager.h"
#include "engine/scene/table_reader.h"

namespace economy {
namespace {

using nlohmann::json;

constexpr float kMaxTarget = 1e9f;
constexpr int kMaxReward = 1000000;

// Carries on after most faults so that one load can log several of them; the info returned may
// then be half filled, and KeepRow has to be asked before it is used.
AchieveInfo ReadRow(engine::TableRowReader& r, const engine::TableErrors& errors) {
    static constexpr const char* kRewards[] = {"Money", "Cristal"};
    AchieveInfo info;
    r.Require({"type", "levels", "rewards", "reward"});
    std::string type;
    r.ReadName("type", type);
    if (const std::optional<core::TypeAchive> kind = core::TypeAchiveFromName(type)) {
        info.typeAchive = *kind;
    } else if (!type.empty()) {
        r.Error("type", "\"" + type + "\" is no achievement kind");
    }
    r.Read("icon", info.icon);
    // Comparing the count before and after the read limits the zero check to levels that were read
    // without an error.
    const int before = errors.count();
    r.Read("levels", info.levels, 0, kMaxTarget);
    // A target of 0 would be reached before anything is done, and the bar could not be drawn.
    if (r.Has("levels") && errors.count() == before && info.levels[0] <= 0) {
        r.Error("levels[0]", "must be a target above 0");
    }
    r.Read("rewards", info.rewards, 0, kMaxReward);
    // Equal neighbours pass: 5, 5, 10 is accepted, while 5, 10, 8 is reported once at the 8.
    for (size_t i = 1; i < kAchieveSteps; ++i) {
        if (info.levels[i] < info.levels[i - 1]) {
            r.Error("levels", "must not go down from one step to the next");
            break;
        }
    }
    // An index into kRewards, so the order of that array and the test for 0 below belong together.
    int reward = 0;
    r.ReadChoice("reward", kRewards, reward);
    info.typeReward =
        reward == 0 ? core::TypeRewardAchieve::Money : core::TypeRewardAchieve::Cristal;
    return info;
}

}  // namespace

std::optional<std::vector<AchieveInfo>> LoadAchieveTable(const std::filesystem::path& file) {
    engine::TableErrors errors(file.filename().string());
    const json document = engine::ReadTableFile(file, errors);
    if (document.is_null()) {
        errors.Report("", "no achievements");
        return std::nullopt;
    }
    std::vector<AchieveInfo> infos;
    const std::span<const json> rows = engine::TableRows(document, "achievements", errors);
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::TableRowReader r(rows[i], errors, "achievements[" + std::to_string(i) + "]");
        const AchieveInfo info = ReadRow(r, errors);
        // Two entries of one kind would share its store keys and pay each step twice.
        const bool repeated = std::any_of(infos.begin(), infos.end(), [&](const AchieveInfo& a) {
            return a.typeAchive == info.typeAchive;
        });
        // A row already in error may still hold a default kind that matches a kept row by chance,
        // so it gets no second message.
        if (repeated && !r.hadErrors()) {
            r.Error("type",
                    std::string(core::TypeAchiveName(info.typeAchive)) + " is listed already");
        }
        if (r.KeepRow()) infos.push_back(info);
    }
    return infos;
}

}  // namespace economy
