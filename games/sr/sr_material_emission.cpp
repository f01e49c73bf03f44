/*
 * Makes a list of materials pulse together by scaling their stored emission colours with one
 * shared value. SetColorsFromMaterials has to fill startColor before Update has any effect, and
 * Update then overwrites the materials' colours, so a later capture would take the glow as dimmed
 * at that moment.
 */
#include "games/sr/sr_material_emission.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/render/material.h"

namespace sr {

// The overshoot is dropped, not carried into the turn. With speed 1, limits 0.5 and 1 and a step
// of 0.1 s, a rising 0.95 reaches 1.05, is cut to 1 and turns; the next step gives 0.9.
float EmissionStep(float value, bool& isUp, float speed, float minValue, float maxValue, float dt) {
    value += (isUp ? speed : -speed) * dt;
    if (isUp && value >= maxValue) {
        value = maxValue;
        isUp = false;
    } else if (!isUp && value <= minValue) {
        value = minValue;
        isUp = true;
    }
    return value;
}

SR_MaterialEmission* SR_MaterialEmission::Instance() {
    return engine::Instance<SR_MaterialEmission>::Get();
}

void SR_MaterialEmission::Awake() {
    engine::Instance<SR_MaterialEmission>::Set(this);
    value = 1;
    isUp = true;
}

void SR_MaterialEmission::Update() {
    value = EmissionStep(value, isUp, speed, minValue, maxValue, world().time().unscaledDeltaTime);
    for (size_t i = 0; i < materials.size() && i < startColor.size(); ++i) {
        const std::shared_ptr<engine::Material>& material = materials[i];
        if (!material || !material->HasProperty(kEmissionColor)) continue;
        material->SetColor(kEmissionColor, startColor[i] * value);
    }
}

void SR_MaterialEmission::SetColorsFromMaterials() {
    startColor.clear();
    for (const std::shared_ptr<engine::Material>& material : materials) {
        // A material without the property still gets an entry, which keeps startColor in step with
        // materials by index.
        startColor.push_back(material && material->HasProperty(kEmissionColor)
                                 ? material->GetColor(kEmissionColor)
                                 : glm::vec4(0.0f));
    }
}

void SR_MaterialEmission::ResetMaterial(const engine::Material& material) {
    for (size_t i = 0; i < materials.size() && i < startColor.size(); ++i) {
        // Matched by address, so a copy of a material changes nothing.
        if (materials[i].get() == &material && material.HasProperty(kEmissionColor)) {
            startColor[i] = material.GetColor(kEmissionColor);
        }
    }
}

}  // namespace sr
