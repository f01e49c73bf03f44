/*
 * Applies a colour theme to materials that the road and ramp share, so one call recolours every
 * object drawn with them. SetSettings stores a copy of the theme, then applies it together with
 * the road look read from the store. ChangeRoad swaps the look alone and tints again with the
 * theme already held, so a theme should be set first.
 */
#include "games/sr/sr_color_settings.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "games/road_core/road_looks.h"
#include "games/sr/sr_road_generator.h"

namespace sr {
namespace {

void Tint(const std::shared_ptr<engine::Material>& material, const glm::vec4& color) {
    if (material) material->SetColor(engine::Material::kColor, color);
}

}  // namespace

SR_ColorSettings* SR_ColorSettings::Instance() {
    return engine::Instance<SR_ColorSettings>::Get();
}

void SR_ColorSettings::Awake() {
    engine::Instance<SR_ColorSettings>::Set(this);
}

int SR_ColorSettings::storedRoad() const {
    return world().store().GetInt(kRoadKey, 0);
}

// An empty list returns before anything changes, so the stored road look is not applied either.
void SR_ColorSettings::SetSettings(int index) {
    if (colorSettings.empty()) return;
    if (index < 0 || index >= static_cast<int>(colorSettings.size())) {
        engine::log::Error("Wrong Color Index (" + std::to_string(index) + ")");
        index = world()
                    .random()
                    .Stream(engine::RandomStreams::kEffects)
                    .Range(0, static_cast<int>(colorSettings.size()));
    }
    currentColorSettings = colorSettings[static_cast<size_t>(index)];
    ApplyCurrentSettings(true);
}

void SR_ColorSettings::SetSettings() {
    SetSettings(DebugColorIndex);
}

void SR_ColorSettings::ApplyCurrentSettings(bool withRoad) {
    // The look goes first, as the tints below must land on the materials it leaves in place.
    if (withRoad) ChangeRoad(storedRoad());
    const std::array<glm::vec4, 2>& road = currentColorSettings.road;
    if (const SR_RoadGenerator* generator = SR_RoadGenerator::Instance()) {
        for (const std::shared_ptr<engine::Material>& mat : generator->mats) Tint(mat, road[1]);
    }
    // The ramp's chevron takes the theme's lighter colour, so it shows on the ramp.
    if (!jumper.empty()) Tint(jumper[0], road[1]);
    if (jumper.size() >= 2) Tint(jumper[1], road[0]);
}

void SR_ColorSettings::ChangeRoad(int n) {
    SR_RoadGenerator* generator = SR_RoadGenerator::Instance();
    if (!generator) return;
    if (road_core::ChangeRoad(roadMaterials, generator->mats, n, currentColorSettings.road[1],
                              world().store(), kRoadKey)) {
        // False keeps this from calling ChangeRoad again, which would otherwise recurse without
        // end.
        ApplyCurrentSettings(false);
    }
}

void SR_ColorSettings::SetCubesColor(SR_RoadGenerator_Colors c) {
    const auto index = static_cast<size_t>(c);
    // A colour past the array leaves the cubes as they were.
    if (index < cubesColors.size()) Tint(cubesMaterial, cubesColors[index]);
}

}  // namespace sr
