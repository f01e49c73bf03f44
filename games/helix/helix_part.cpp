/*
 * Knocks one ring sector off the tower and recolours it. ThrowPart gives the sector a dynamic body
 * with a random push and spin, and after an immortal smash makes it see-through. The other two
 * methods change the look of a sector still in place, and each skips the painting when there is no
 * renderer.
 */
#include "games/helix/helix_part.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/physics3d/mesh_collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/helix/block_generator.h"
#include "games/helix/colors_settings.h"

namespace helix {
namespace {

constexpr float kThrowTorque = 10.0f;

}  // namespace

void HelixPart::ThrowPart(bool isImmortalDestroy) {
    engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
    // A sector that already has a body keeps it, so a second throw adds force, not another
    // component.
    if (!rb) rb = gameObject().AddComponent<engine::Rigidbody>();
    if (rb) {
        rb->SetIsKinematic(false);
        const glm::vec3 force(random.Range(vecForceMin.x, vecForceMax.x),
                              random.Range(vecForceMin.y, vecForceMax.y),
                              random.Range(vecForceMin.z, vecForceMax.z));
        rb->AddRelativeForce(force);
        rb->AddRelativeTorque(random.OnUnitSphere() * kThrowTorque);
    }
    // With its collider off, the falling sector no longer blocks the ball.
    if (mc) mc->SetEnabled(false);
    if (!isImmortalDestroy || !mr) return;
    const ColorsSettings* colors = engine::Instance<ColorsSettings>::Get();
    if (!colors || !colors->basicTransparentMaterial) return;
    // The colour is read before the swap below; afterwards the renderer would report the
    // transparent material's colour.
    const engine::Material* current = mr->renderedMaterial();
    const glm::vec4 color = current ? current->GetColor(engine::Material::kColor) : glm::vec4(1.0f);
    mr->SetSharedMaterial(colors->basicTransparentMaterial);
    if (engine::Material* own = mr->material()) {
        own->SetColor(engine::Material::kColor, glm::vec4(glm::vec3(color), destroyAlpha));
    }
}

void HelixPart::ChangeColor(const glm::vec4& color) {
    if (!mr) return;
    if (engine::Material* own = mr->material()) own->SetColor(engine::Material::kColor, color);
}

void HelixPart::SecondChanceWasActivated() {
    // Cleared before the lookups, so the sector stops being deadly even when it cannot be
    // repainted.
    isDeath = false;
    const BlockGenerator* generator = engine::Instance<BlockGenerator>::Get();
    if (mr && generator)
        mr->SetSharedMaterial(generator->typePart_Properties[kBasicIndex].material);
}

}  // namespace helix
