/*
 * Turns a level number into colours in two steps: PreInit picks the preset, and Init spreads it
 * over the slime, blobs, splashes, occupied pieces and background. During play each landing calls
 * UpdateGradient on a normal level or BossHited on a boss one. Both rebuild slimeGrad and end in
 * ChangeGradientTexture, which repaints the texture.
 */
#include "games/slime_hit/slime_hit_colors_controller.h"

#include "engine/core/instance.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture2d.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_level_generator.h"
#include "games/slime_hit/slime_hit_rules.h"

namespace slime_hit {

void SlimeHit_ColorsController::Awake() {
    engine::Instance<SlimeHit_ColorsController>::Set(this);
}

void SlimeHit_ColorsController::PreInit(int num) {
    if (presets.empty()) return;
    // Levels past the last preset start over and a negative index counts as 0: with 5 presets,
    // index 7 takes preset 2.
    currentSettings = presets[static_cast<size_t>(std::max(num, 0)) % presets.size()];
}

void SlimeHit_ColorsController::Init(int num) {
    SlimeHit_Controller* controller = engine::Instance<SlimeHit_Controller>::Get();
    // num counts from 0 but IsBoss takes the level number, which counts from 1.
    if (IsBoss(num + 1)) {
        InitBoss();
    } else {
        UpdateGradient(1.0f);
    }
    const glm::vec4 blobs = currentSettings.color2;
    if (controller) {
        controller->colorBullet = blobs;
        if (controller->particleHit) controller->particleHit->main.startColor = blobs;
    }
    if (SlimeHit_LevelGenerator* generator = engine::Instance<SlimeHit_LevelGenerator>::Get();
        generator && generator->materialHitted) {
        generator->materialHitted->SetColor(engine::Material::kColor, blobs);
    }
    if (engine::Mesh* quad = backgroundGradient ? backgroundGradient->mesh() : nullptr) {
        // The quad's corners: bottom left, top left, top right, bottom right.
        const glm::vec4 top = currentSettings.bgGradTop, bottom = currentSettings.bgGradBottom;
        // Colours go one to a vertex in this order, so a mesh without exactly four vertices is
        // left as it is.
        const std::vector<glm::vec4> colors{bottom, top, top, bottom};
        if (quad->vertexCount() == colors.size()) quad->SetColors(colors);
    }
}

void SlimeHit_ColorsController::UpdateGradient(float value) {
    slimeGrad =
        MakeGradient(NormalGradientKeys(value, currentSettings.color1, currentSettings.color2));
    ChangeGradientTexture();
}

void SlimeHit_ColorsController::UpdateGradient_debugValue() {
    UpdateGradient(debugValue);
}

void SlimeHit_ColorsController::InitBoss() {
    SlimeHit_Controller* controller = engine::Instance<SlimeHit_Controller>::Get();
    // One slot per blob of the level, so maxAttempts must already be this level's; without a
    // controller the largest number of slots is used.
    bossHittedList = EmptyBossSlots(controller ? controller->maxAttempts : kMaxBossSlots);
    ApplyBossGradient();
}

void SlimeHit_ColorsController::BossHited(const glm::vec4& clr) {
    FillBossSlot(bossHittedList, clr);
    ApplyBossGradient();
}

void SlimeHit_ColorsController::ApplyBossGradient() {
    slimeGrad = MakeGradient(BossGradientKeys(bossHittedList));
    ChangeGradientTexture();
}

void SlimeHit_ColorsController::ChangeGradientTexture() {
    if (!gradTex) return;
    // The column is sampled at the texture's own height, one colour per row, and Apply follows
    // once after the last row.
    const std::vector<glm::vec4> column = GradientColumn(slimeGrad, gradTex->height());
    for (int i = 0; i < gradTex->height(); ++i)
        gradTex->SetPixel(0, i, column[static_cast<size_t>(i)]);
    gradTex->Apply();
}

}  // namespace slime_hit
