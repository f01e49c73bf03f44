/*
 * Applies a slime kind to the live slime by joining two tables: the kind's row names a mesh row,
 * and the two together give the cloth limits. SetSettings checks both numbers, writes the limits
 * into the mesh row, hands the row to the grid and then the springs to the deformer. After that it
 * tells its listeners and sets the lava glow. SaveClothSettings works the other way, reading an
 * authoring cloth back into a mesh row.
 */
#include "slime/slime_settings.h"

#include <algorithm>
#include <string>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics3d/box_collider.h"
#include "engine/render/cloth.h"
#include "slime/additional_settings.h"
#include "slime/grid.h"
#include "slime/lava.h"
#include "slime/mesh_deformer.h"
#include "slime/slime_kind_table.h"

namespace slime {

SlimeSettings* SlimeSettings::Instance() {
    return engine::Instance<SlimeSettings>::Get();
}

void SlimeSettings::Awake() {
    engine::Instance<SlimeSettings>::Set(this);
}

void SlimeSettings::Start() {
    if (isSceneMenu) SetSettings(startSettingsIndex);
}

void SlimeSettings::SetSettings(int num) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (num < 0 || static_cast<size_t>(num) >= slimeSettings.size()) {
        engine::log::Error("SlimeSettings: there is no slime kind " + std::to_string(num) +
                           " (the table has " + std::to_string(slimeSettings.size()) + ")");
        return;
    }
    const SlimeSetting& s = slimeSettings[static_cast<size_t>(num)];
    // Both numbers are checked before anything is written, so a bad one leaves the slime in its
    // previous kind.
    if (s.meshNumber < 0 || static_cast<size_t>(s.meshNumber) >= meshSettings.size()) {
        engine::log::Error("SlimeSettings: slime kind " + std::to_string(num) + " wears mesh " +
                           std::to_string(s.meshNumber) + ", but there are " +
                           std::to_string(meshSettings.size()) + " meshes");
        return;
    }
    MeshSettings& m = meshSettings[static_cast<size_t>(s.meshNumber)];
    // Rebuilt from the authored distances on every call, so kinds that share a mesh do not inherit
    // each other's limits.
    m.csc.resize(m.cloth_maxDistance.size());
    for (size_t i = 0; i < m.csc.size(); ++i) {
        // The authored distance only decides whether a vertex is pinned. With cloth_Distance 0.3,
        // authored 0 stays 0, while 1 and 3 both become 0.3.
        m.csc[i].maxDistance = m.cloth_maxDistance[i] != 0 ? s.cloth_Distance : 0.0f;
        m.csc[i].collisionSphereDistance =
            i < m.cloth_collisionSphereDistance.size() ? m.cloth_collisionSphereDistance[i] : 0.0f;
    }
    // The limits must be in the row before the grid receives it.
    if (Grid* grid = Grid::Instance()) grid->Generate(m);
    MeshDeformer* deformer = MeshDeformer::Instance();
    if (deformer) deformer->SetSettings(s);
    // A copy, so edits to the current settings leave the table alone and applying the kind again
    // brings its own values back.
    currentSettings = s;

    // A wave that runs from the start measures its distances on the mesh just put on.
    AdditionalSettings* adds = s.additionalSettings.get();
    if (adds && adds->isWave && !adds->isClickWave) adds->CalculateDistanceForWave();

    // This also skips the glow below, so without a listener the Lava component stays as it was.
    if (onSettingsWasChanged.empty()) return;
    onSettingsWasChanged.Raise();
    const bool lava = std::find(std::begin(kLavaSlimeKinds), std::end(kLavaSlimeKinds), num) !=
                      std::end(kLavaSlimeKinds);
    // One glow at most, and only on a lava kind: a second would fight the first over the same
    // colour, and a plain slime after a lava one must be dark.
    if (!deformer) return;
    Lava* glow = deformer->gameObject().GetComponent<Lava>();
    // Added at the first lava kind and only switched afterwards: lava, plain, lava gives one
    // component that is on, off, on.
    if (lava && !glow) glow = deformer->gameObject().AddComponent<Lava>();
    if (glow) glow->SetEnabled(lava);
}

// Passes edited springs to the deformer without regenerating the mesh or the cloth limits.
void SlimeSettings::SetCurrentSettings() {
    if (MeshDeformer* deformer = MeshDeformer::Instance()) deformer->SetSettings(currentSettings);
}

}  // namespace slime

namespace slime {

void SlimeSettings::SaveClothSettings() {
    if (!cloth || msi < 0 || static_cast<size_t>(msi) >= meshSettings.size()) {
        engine::log::Error("SlimeSettings: nothing to save (no authoring cloth, or no mesh row " +
                           std::to_string(msi) + ")");
        return;
    }
    MeshSettings& m = meshSettings[static_cast<size_t>(msi)];
    const engine::Transform& t = cloth->transform();
    m.tr_position = t.position();
    m.tr_rotation = t.rotation();
    m.tr_scale = t.localScale();
    m.csc = cloth->coefficients();
    // The cloth's coefficient count sets the length of all three arrays, which keeps them matched
    // by vertex index.
    m.cloth_maxDistance.resize(m.csc.size());
    m.cloth_collisionSphereDistance.resize(m.csc.size());
    m.isVertexBorder.resize(m.csc.size());
    for (size_t i = 0; i < m.csc.size(); ++i) {
        m.cloth_maxDistance[i] = m.csc[i].maxDistance;
        m.cloth_collisionSphereDistance[i] = m.csc[i].collisionSphereDistance;
        // A limit of exactly 0 marks a pinned vertex, the same test SetSettings uses.
        m.isVertexBorder[i] = m.csc[i].maxDistance == 0.0f;
    }
    const auto* box = cloth->gameObject().GetComponent<engine::BoxCollider>();
    if (!box) {
        engine::log::Warning("Box Collider Is NULL");
        // Placement and limits are already stored by now; only the row's collider values stay as
        // they were.
        return;
    }
    m.boxColliderCenter = box->center();
    m.boxColliderSize = box->size();
}

}  // namespace slime
