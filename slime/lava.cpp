/*
 * Runs value up and down by frame time and writes it as a grey emission colour to the renderer's
 * own material.
 */
#include "slime/lava.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace slime {

void Lava::Start() {
    smr = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
}

void Lava::OnDisable() {
    value = 0;
    directionUP = false;
    // Disabling may come before Start has found the renderer, so it is looked up here too.
    if (!smr) smr = gameObject().GetComponent<engine::SkinnedMeshRenderer>();
    // Only the renderer's own copy ever glows; a slime that has none has nothing to darken.
    if (smr && smr->renderedMaterial() != smr->sharedMaterial().get()) {
        smr->material()->SetColor("_EmissionColor", {0, 0, 0, 1});
    }
}

void Lava::Update() {
    const float dt = world().time().deltaTime;
    if (directionUP) {
        value += dt;
        // The turn comes after the step, so value can pass the end by up to one frame: 0.98 plus
        // 0.05 gives 1.03, then falls.
        if (value >= 1) directionUP = false;
    } else {
        value -= dt;
        if (value <= 0) directionUP = true;
    }
    if (!smr) return;
    if (engine::Material* material = smr->material()) {
        material->SetColor("_EmissionColor", {value, value, value, 1.0f});
    }
}

}  // namespace slime
