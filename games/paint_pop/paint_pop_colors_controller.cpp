/*
 * Chooses and applies the colours of a level. Init loads the skin's palette into the shared paint
 * materials, may draw a new way of painting, and tints the surroundings. During play the two
 * ChangeMaterial methods dress a blob and then the part it paints, both reading the disk's current
 * part index so that their colours agree. In rainbow mode both use the material last picked by
 * SetRandomRainbowMaterial, whose hue Update keeps turning.
 */
#include "games/paint_pop/paint_pop_colors_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "games/paint_pop/paint_pop_bullet.h"
#include "games/paint_pop/paint_pop_controller.h"
#include "games/paint_pop/paint_pop_disk.h"
#include "games/paint_pop/paint_pop_part.h"
#include "games/paint_pop/paint_pop_player.h"

namespace paint_pop {
namespace {

using TypeColored = PaintPop_ColorsController_TypeColored;

constexpr float kBackgroundBottomShade = 0.3f;
constexpr float kRainbowSaturation = 0.95f;

// A colour of full value from its hue (0 to 1 round the wheel) and saturation.
glm::vec4 FromHue(float hue, float saturation) {
    // Subtracting the floor wraps any hue into one turn, negative ones too, and the six sectors
    // follow. A hue of 1.25 gives h = 1.5 and x = 0.5, so the second sector yields {0.5, 1, 0}.
    const float h = (hue - std::floor(hue)) * 6.0f;
    const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
    glm::vec3 rgb;
    if (h < 1)
        rgb = {1, x, 0};
    else if (h < 2)
        rgb = {x, 1, 0};
    else if (h < 3)
        rgb = {0, 1, x};
    else if (h < 4)
        rgb = {0, x, 1};
    else if (h < 5)
        rgb = {x, 0, 1};
    else
        rgb = {1, 0, x};
    // Lower saturation mixes in white while the strongest channel stays at 1: at 0.95 a channel of
    // 0 becomes 0.05.
    return glm::vec4(glm::mix(glm::vec3(1.0f), rgb, saturation), 1.0f);
}

bool Rainbow() {
    const PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get();
    return controller && controller->mode == PaintPop_Controller_Mode::Rainbow;
}

}  // namespace

void PaintPop_ColorsController::Awake() {
    engine::Instance<PaintPop_ColorsController>::Set(this);
}

engine::RandomStream& PaintPop_ColorsController::random() const {
    return world().random().Stream(kColorStream);
}

void PaintPop_ColorsController::Update() {
    const double time = world().time().time;
    for (size_t i = 0; i < rainbowMaterials.size(); ++i) {
        if (!rainbowMaterials[i]) continue;
        // With the default 0.8 seconds the first material takes 0.8 and the second 1.08. The
        // remainder is taken in double before narrowing, so the hue stays smooth when the clock
        // has run long.
        const double seconds = rainbowCycleSeconds * (1.0 + 0.35 * static_cast<double>(i));
        const float hue = static_cast<float>(std::fmod(time / seconds, 1.0));
        rainbowMaterials[i]->SetColor(engine::Material::kColor, FromHue(hue, kRainbowSaturation));
    }
}

void PaintPop_ColorsController::Init(int level, bool isResetLevel) {
    pp_controller = engine::Instance<PaintPop_Controller>::Get();
    if (!colorPresets.empty()) {
        const PaintPop_Player* player = engine::Instance<PaintPop_Player>::Get();
        const int skin = player ? player->curSlimeMaterialIndex : 0;
        curPreset = colorPresets[static_cast<size_t>(
            WrapIndex(skin, static_cast<int>(colorPresets.size())))];
    }
    // Stops at the shorter list. Materials past the palette's end keep their old colour, but
    // PaletteLength uses the same limit, so they are not picked.
    for (size_t i = 0; i < curPreset.colors.size() && i < basic_Colored.size(); ++i) {
        if (basic_Colored[i])
            basic_Colored[i]->SetColor(engine::Material::kColor, curPreset.colors[i]);
    }
    if (isResetLevel) {
        // This has to follow the choice of palette above, because a drawn gradient is built from
        // curPreset.
        SetRandomTypeColored();
    } else if (typeColored == TypeColored::Gradient) {
        // The way of painting stays; its gradient follows the palette.
        SetGradient(curPreset.colors);
    }

    if (!colorsEnvironment.empty()) {
        const glm::vec4 env = colorsEnvironment[static_cast<size_t>(
            WrapIndex(level, static_cast<int>(colorsEnvironment.size())))];
        curColorEnvironment = env;
        if (engine::Mesh* quad = backgroundGradient ? backgroundGradient->mesh() : nullptr) {
            // The quad's corners: bottom left, top left, top right, bottom right.
            const glm::vec4 bottom(glm::vec3(env) * kBackgroundBottomShade, 1.0f);
            const std::vector<glm::vec4> colors{bottom, env, env, bottom};
            // A mesh with another number of vertices is left alone, since the four colours fit
            // only the quad.
            if (quad->vertexCount() == colors.size()) quad->SetColors(colors);
        }
        for (const std::shared_ptr<engine::Material>& material : environmentMaterials) {
            if (material) material->SetColor(engine::Material::kColor, env);
        }
    }
    if (!environmentMaterials.empty() && environmentMaterials.front() &&
        !environmentTextures.empty()) {
        // Only the front material, the floor, gets the pattern; the others take just the colour.
        environmentMaterials.front()->SetTexture(
            engine::Material::kMainTex, environmentTextures[static_cast<size_t>(WrapIndex(
                                            level, static_cast<int>(environmentTextures.size())))]);
    }
}

void PaintPop_ColorsController::SetRandomTypeColored() {
    // The upper bound is exclusive, and the cast needs the enum's values to run from 0 without
    // gaps up to kTypeColoredCount - 1.
    typeColored = static_cast<TypeColored>(random().Range(0, kTypeColoredCount));
    if (typeColored == TypeColored::Gradient) SetGradient(curPreset.colors);
}

void PaintPop_ColorsController::SetGradient(const std::vector<glm::vec4>& colors) {
    // SetKeys takes both kinds of key, so the present alpha keys are copied out and handed back
    // unchanged.
    std::vector<engine::GradientAlphaKey> alpha = grad.alphaKeys();
    grad.SetKeys(GradientKeys(colors), std::move(alpha));
}

void PaintPop_ColorsController::SetRandomRainbowMaterial() {
    if (rainbowMaterials.empty()) return;
    currentRainbowMaterial = rainbowMaterials[static_cast<size_t>(
        random().Range(0, static_cast<int>(rainbowMaterials.size())))];
}

int PaintPop_ColorsController::PaletteLength() const {
    // Zero when either list is empty, and the callers then leave the renderer as it is.
    return std::min(static_cast<int>(curPreset.colors.size()),
                    static_cast<int>(basic_Colored.size()));
}

int PaintPop_ColorsController::ShownPartIndex() const {
    const PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get();
    return controller && controller->disk ? controller->disk->curPartIndex : 0;
}

int PaintPop_ColorsController::ShownMaxIndex() const {
    const PaintPop_Controller* controller = engine::Instance<PaintPop_Controller>::Get();
    return controller && controller->disk ? controller->disk->maxIndex : 0;
}

void PaintPop_ColorsController::ChangeMaterial_Bullet(PaintPop_Bullet& bullet) {
    if (!bullet.mr) return;
    if (Rainbow()) {
        // Until a rainbow material has been picked, the blob keeps the material it wears.
        if (currentRainbowMaterial) bullet.mr->SetSharedMaterial(currentRainbowMaterial);
        return;
    }
    const int length = PaletteLength();
    if (length <= 0) return;
    switch (typeColored) {
        case TypeColored::InOrded:
            bullet.mr->SetSharedMaterial(
                basic_Colored[static_cast<size_t>(WrapIndex(ShownPartIndex(), length))]);
            break;
        case TypeColored::Random:
            // The draw is stored because ChangeMaterial_Part reads it to match the blob. The blob
            // must therefore be coloured before its part, and only the latest draw is kept.
            randomMaterialIndex = random().Range(0, length);
            bullet.mr->SetSharedMaterial(basic_Colored[static_cast<size_t>(randomMaterialIndex)]);
            break;
        case TypeColored::Gradient:
            // Starting again from the shared paint drops whatever a reused blob wore on its last
            // flight, such as a rainbow.
            bullet.mr->SetSharedMaterial(basic_Colored.front());
            // The blob's own copy takes the colour, so the shared paint is left as it is.
            if (engine::Material* own = bullet.mr->material()) {
                own->SetColor(engine::Material::kColor,
                              grad.Evaluate(GradientTime(ShownPartIndex(), ShownMaxIndex())));
            }
            break;
    }
}

void PaintPop_ColorsController::ChangeMaterial_Part(PaintPop_Part& part) {
    if (!part.mr) return;
    if (Rainbow()) {
        if (currentRainbowMaterial) part.mr->SetSharedMaterial(currentRainbowMaterial);
        return;
    }
    const int length = PaletteLength();
    if (length <= 0) return;
    switch (typeColored) {
        case TypeColored::Gradient:
            // The colour goes into the part's own copy, so parts painted earlier keep their place
            // on the gradient.
            if (engine::Material* own = part.mr->material()) {
                own->SetColor(engine::Material::kColor,
                              grad.Evaluate(GradientTime(ShownPartIndex(), ShownMaxIndex())));
            }
            break;
        case TypeColored::Random:
            // No new draw here, as it would break the match with the blob. The clamp covers an
            // index stored under a longer palette: 7 with a length of 5 becomes 4.
            part.mr->SetSharedMaterial(
                basic_Colored[static_cast<size_t>(std::clamp(randomMaterialIndex, 0, length - 1))]);
            break;
        case TypeColored::InOrded:
            // Once the parts outnumber the paints the palette starts over: part 7 of a palette of
            // 5 takes paint 2.
            part.mr->SetSharedMaterial(
                basic_Colored[static_cast<size_t>(WrapIndex(ShownPartIndex(), length))]);
            break;
    }
}

}  // namespace paint_pop
