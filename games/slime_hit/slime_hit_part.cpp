/*
 * Keeps the look of one ring piece in step with its state and passes a blob's landing to the
 * controller instead of judging it here. ChangeState swaps the shared material and shows or hides
 * the stuck blob, or starts FlyOff. A colour has to be set after the state, since the swap
 * replaces the material that carried it.
 */
#include "games/slime_hit/slime_hit_part.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/slime_hit/slime_hit_controller.h"

namespace slime_hit {

void SlimeHit_Part::Hit(SlimeHit_Bullet& bullet) {
    if (SlimeHit_Controller* controller = engine::Instance<SlimeHit_Controller>::Get()) {
        controller->Hit(*this, bullet);
    }
}

void SlimeHit_Part::ChangeState(SlimeHit_Part_State newState) {
    state = newState;
    switch (newState) {
        case SlimeHit_Part_State::basic:
            if (mr) mr->SetSharedMaterial(material_basic);
            if (stuckBlob) stuckBlob->gameObject().SetActive(false);
            break;
        case SlimeHit_Part_State::hited:
            if (mr) mr->SetSharedMaterial(material_hited);
            if (stuckBlob) stuckBlob->gameObject().SetActive(true);
            break;
        case SlimeHit_Part_State::destroy:
            FlyOff();
            break;
    }
}

void SlimeHit_Part::ChangeColor(const glm::vec4& clr) {
    if (engine::Material* own = mr ? mr->material() : nullptr)
        own->SetColor(engine::Material::kColor, clr);
    if (engine::Material* blob = stuckBlob ? stuckBlob->material() : nullptr) {
        blob->SetColor(engine::Material::kColor, clr);
    }
}

void SlimeHit_Part::FlyOff() {
    // Its colour goes with it onto its own material, whatever the level does to the shared one.
    if (const engine::Material* shown = mr ? mr->renderedMaterial() : nullptr) {
        ChangeColor(shown->GetColor(engine::Material::kColor));
    }
    // Off the turning ring, into the game's world, where it falls as it was thrown.
    gameObject().SetParent(gameObject().root(), true);
    // With its collider off, the flying piece no longer gets in the way of blobs or other pieces.
    if (coll) coll->SetEnabled(false);
    if (rb) {
        // Physics forces do not move a kinematic body, so this has to precede AddForce.
        rb->SetIsKinematic(false);
        engine::RandomStream& random = world().random().Stream(engine::RandomStreams::kEffects);
        // The unit vector's y lies between -1 and 1, so the sum's y lies between -4 and -2:
        // whatever the draw, the push has a downward part.
        rb->AddForce((random.OnUnitSphere() + glm::vec3(0.0f, -3.0f, 0.0f)) * deathForce);
    }
    world().Destroy(&gameObject(), destroyTimer);
}

}  // namespace slime_hit
