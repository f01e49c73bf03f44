/*
 * Swings value between about 0 and 1 by frame time and writes it as a grey emission colour to the
 * renderer's material.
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

void Lava::Update() {
    const float dt = world().time().deltaTime;
    if (directionUP) {
        value += dt;
        // There is no clamp: from 0.99 a step of 0.03 gives 1.02, and the next frame starts down
        // from there.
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
