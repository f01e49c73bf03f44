/*
 * Turns the JSON table of slime kinds into rows: the file is read into a document, each entry of
 * "kinds" becomes one row, and a nested "additionalSettings" object becomes that row's effects.
 * Problems go to an error collector under a path such as kinds[7].additionalSettings, and reading
 * carries on with the next field.
 */
#include "slime/slime_kind_table.h"

#include <filesystem>

#include "engine/core/log.h"
#include "engine/scene/table_reader.h"

namespace slime {
namespace {

// Ranges keep every kind inside what the deformer's spring step handles at the frame times the
// engine allows; anything past them is a typing slip, not a slime.
EffectTuning ReadEffects(const nlohmann::json& object, engine::TableErrors& errors,
                         const std::string& rowName) {
    EffectTuning e;
    engine::TableRowReader r(object, errors, rowName);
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

SlimeKindRow ReadKind(const nlohmann::json& row, engine::TableErrors& errors,
                      const std::string& rowName, int meshCount) {
    SlimeKindRow kind;
    SlimeSetting& s = kind.setting;
    engine::TableRowReader r(row, errors, rowName);
    r.Read("name", s.name);
    r.Read("springForce", s.springForce, 0, 1000);
    r.Read("followFinger", s.followFinger, 0, 100);
    r.Read("cloth_Distance", s.cloth_Distance, 0, 10);
    r.Read("isActiveTouchMove", s.isActiveTouchMove);
    // At the top of these ranges the deformer's stable step is 0.5 / 30, about 0.017 s, for
    // damping and 1 / sqrt(1000), about 0.032 s, for the spring, so damping is the tighter limit.
    r.Read("damping", s.damping, 0, 30);
    r.Read("isWater", s.isWater);
    r.Read("waterFactor", s.waterFactor, 0, 100);
    r.Read("isWater2", s.isWater2);
    r.Read("waterFactor2", s.waterFactor2, 0, 5);
    r.Read("is3d", s.is3d);
    // Twelve meshes allow 0 to 11. With no meshes the upper end stays at 0 instead of falling to
    // -1, below the lower end.
    r.Read("meshNumber", s.meshNumber, 0, std::max(meshCount - 1, 0));
    if (const nlohmann::json* effects = r.Object("additionalSettings")) {
        kind.effects = ReadEffects(*effects, errors, rowName + ".additionalSettings");
    }
    // Comes after the last read, because the reads are all that tells the reader which fields are
    // known.
    r.ReportUnknownFields();
    return kind;
}

}  // namespace

std::vector<SlimeKindRow> ParseSlimeKinds(const nlohmann::json& document,
                                          const std::string& fileName, int meshCount) {
    engine::TableErrors errors(fileName);
    std::vector<SlimeKindRow> kinds;
    // Leaves before the row-count check, so a file that gave no object is not also reported as
    // having too few kinds.
    if (!document.is_object()) return kinds;
    const std::span<const nlohmann::json> rows = engine::TableRows(document, "kinds", errors);
    if (meshCount <= 0) errors.Report("", "there are no slime meshes to wear");
    for (size_t i = 0; i < rows.size(); ++i) {
        // Adds a row whatever its fields hold: skipping one would shift the number of every kind
        // after it.
        kinds.push_back(ReadKind(rows[i], errors, "kinds[" + std::to_string(i) + "]", meshCount));
    }
    // Kind 59 needs 60 rows, so 59 rows are reported too. The short list is still returned, and a
    // caller must check its size before indexing.
    if (kinds.size() <= static_cast<size_t>(kPaintingSlimeKind)) {
        errors.Report("kinds", std::to_string(kinds.size()) +
                                   " rows, but the game asks for kinds up to " +
                                   std::to_string(kPaintingSlimeKind));
    }
    return kinds;
}

std::vector<SlimeKindRow> LoadSlimeKinds(const std::string& path, int meshCount) {
    const std::string fileName = std::filesystem::path(path).filename().string();
    engine::TableErrors errors(fileName);
    return ParseSlimeKinds(engine::ReadTableFile(path, errors), fileName, meshCount);
}

}  // namespace slime
