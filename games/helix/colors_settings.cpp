/*
 * Copies a chosen theme and pushes its colours into the ball, the shared materials and the
 * background quad. The ball and the block generator are looked up through engine::Instance at that
 * moment, so one that is not registered yet is skipped and needs another ApplyCurrentSettings
 * call.
 */
#include "games/helix/colors_settings.h"

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "games/helix/block_generator.h"
#include "games/helix/helix_ball.h"

namespace helix {

void ColorsSettings::Awake() {
    engine::Instance<ColorsSettings>::Set(this);
}

void ColorsSettings::SetSettings(int index) {
    if (colorSettings.empty()) {
        engine::log::Error("ColorsSettings has no colour themes; the colours stay as they are");
        return;
    }
    const int count = static_cast<int>(colorSettings.size());
    if (index < 0 || index >= count) {
        engine::log::Error("Wrong Color Index");
        index = world().random().Stream(engine::RandomStreams::kEffects).Range(0, count);
    }
    // This is a copy, so later edits to the list do not show until SetSettings runs again.
    currentColorSettings = colorSettings[static_cast<size_t>(index)];
    ApplyCurrentSettings();
}

void ColorsSettings::ApplyCurrentSettings() {
    const ColorSetting& theme = currentColorSettings;
    if (HelixBall* ball = engine::Instance<HelixBall>::Get()) ball->SetBasicColor(theme.ballColor);
    if (cylinderTowerMaterial)
        cylinderTowerMaterial->SetColor(engine::Material::kColor, theme.towerColor);
    if (BlockGenerator* generator = engine::Instance<BlockGenerator>::Get()) {
        auto& kinds = generator->typePart_Properties;
        // The basic material is recoloured in place, so whatever shares it changes at once; the
        // deadly one is swapped for another object instead.
        if (kinds[kBasicIndex].material) {
            kinds[kBasicIndex].material->SetColor(engine::Material::kColor, theme.basicPartColor);
        }
        // Sectors built from now on are deadly in this theme's material.
        if (theme.deathMaterial) kinds[kDeathIndex].material = theme.deathMaterial;
    }
    if (engine::Mesh* quad = backgroundGradient ? backgroundGradient->mesh() : nullptr) {
        // The quad's corners: bottom left, top left, top right, bottom right.
        const glm::vec4 top = theme.backgroudGradientColorTop;
        const glm::vec4 bottom = theme.backgroudGradientColorBottom;
        const std::vector<glm::vec4> colors{bottom, top, top, bottom};
        // There must be one colour per vertex, so a mesh without exactly four vertices keeps the
        // colours it has.
        if (quad->vertexCount() == colors.size()) quad->SetColors(colors);
    }
}

}  // namespace helix
