/*
 * Turns the slime-kind document into rows whose place in the list is the kind number.
 * LoadSlimeKinds reads the file and hands it to ParseSlimeKinds, which has ReadKind build one row
 * per list entry; ReadKind calls ReadEffects only for a row with an effects object. Problems are
 * logged and reading goes on, so one bad row does not cost the others.
 */
#include "slime/slime_kind_table.h"

#include <filesystem>

#include "engine/core/log.h"
#include "slime/table_row_reader.h"

namespace slime {
namespace {

// Ranges keep every kind inside what the deformer's spring step handles at the frame times the
// engine allows; anything past them is a typing slip, not a slime.
EffectTuning ReadEffects(const nlohmann::json& object, const std::string& file,
                         const std::string& rowName) {
    EffectTuning e;
    TableRowReader r(object, file, rowName);
    r.Read("isWave", e.isWave);
    r.Read("wavePointPosition", e.wavePointPosition);
    r.Read("sinParameter_Time", e.sinParameter_Time, -100, 100);
    r.Read("sinParameter_Dist", e.sinParameter_Dist, -100, 100);
    r.Read("isInverse", e.isInverse);
    r.Read("waveAmplitude", e.waveAmplitude, -1, 1);
    r.Read("isClickWave", e.isClickWave);
    r.Read("timeDurationWave", e.timeDurationWave, 0, 60);
    r.Read("isFingerUpForce", e.isFingerUpForce);
    r.Read("fingerUpForce", e.fingerUpForce, -100, 100);
    r.Read("isWorms", e.isWorms);
    r.Read("wormsForce", e.wormsForce, 0, 100);
    r.Read("wormsTime", e.wormsTime, 0, 60);
    r.Read("isBubbles", e.isBubbles);
    r.Read("bubblesForce", e.bubblesForce, -100, 100);
    r.Read("bubblesTime", e.bubblesTime, 0, 60);
    r.Read("IsPiano", e.IsPiano);
    r.ReportUnknownFields();
    return e;
}

SlimeKindRow ReadKind(const nlohmann::json& row, const std::string& file,
                      const std::string& rowName, int meshCount) {
    SlimeKindRow kind;
    SlimeSetting& s = kind.setting;
    TableRowReader r(row, file, rowName);
    r.Read("name", s.name);
    r.Read("springForce", s.springForce, 0, 1000);
    r.Read("followFinger", s.followFinger, 0, 100);
    r.Read("cloth_Distance", s.cloth_Distance, 0, 10);
    r.Read("isActiveTouchMove", s.isActiveTouchMove);
    r.Read("damping", s.damping, 0, 30);
    r.Read("isWater", s.isWater);
    r.Read("waterFactor", s.waterFactor, 0, 100);
    r.Read("isWater2", s.isWater2);
    r.Read("waterFactor2", s.waterFactor2, 0, 5);
    r.Read("is3d", s.is3d);
    // The upper bound is the last mesh index: 4 meshes allow 0 to 3. With no meshes, max(-1, 0)
    // keeps the range at 0 to 0 instead of putting its top below its bottom.
    r.Read("meshNumber", s.meshNumber, 0, std::max(meshCount - 1, 0));
    if (const nlohmann::json* effects = r.Object("additionalSettings")) {
        // The longer row name makes a message point into the nested object, as in
        // kinds[3].additionalSettings.
        kind.effects = ReadEffects(*effects, file, rowName + ".additionalSettings");
    }
    r.ReportUnknownFields();
    return kind;
}

}  // namespace

std::vector<SlimeKindRow> ParseSlimeKinds(const nlohmann::json& document,
                                          const std::string& fileName, int meshCount) {
    std::vector<SlimeKindRow> kinds;
    // Returns the empty list without a message of its own.
    if (!document.is_object()) return kinds;
    const auto it = document.find("kinds");
    if (it == document.end() || !it->is_array()) {
        engine::log::Error(fileName + ": kinds: expected a list of slime kinds");
        return kinds;
    }
    // Parsing still goes on. Each kind then has mesh 0, which SlimeSettings::SetSettings refuses
    // because no mesh has that index.
    if (meshCount <= 0) engine::log::Error(fileName + ": there are no slime meshes to wear");
    // No entry is skipped: dropping one would shift the number of every kind after it.
    for (size_t i = 0; i < it->size(); ++i) {
        kinds.push_back(
            ReadKind((*it)[i], fileName, "kinds[" + std::to_string(i) + "]", meshCount));
    }
    // The last index is one less than the size, so kind 59 needs at least 60 rows. A short table
    // is logged but still returned.
    if (kinds.size() <= static_cast<size_t>(kPaintingSlimeKind)) {
        engine::log::Error(fileName + ": kinds: " + std::to_string(kinds.size()) +
                           " rows, but the game asks for kinds up to " +
                           std::to_string(kPaintingSlimeKind));
    }
    return kinds;
}

std::vector<SlimeKindRow> LoadSlimeKinds(const std::string& path, int meshCount) {
    const std::string fileName = std::filesystem::path(path).filename().string();
    return ParseSlimeKinds(ReadTableFile(path, fileName), fileName, meshCount);
}

}  // namespace slime
