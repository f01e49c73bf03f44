/*
 * Carries a blob from its throw to its end: Shoot frees the body and starts the Life timer, and
 * the first piece met is told through its Hit. From there the blob may be sent off by Rebound, or
 * Life runs out and reports it lost to the controller. The isWasHit flag lets a blob count once.
 */
#include "games/slime_hit/slime_hit_bullet.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/tweens.h"
#include "games/slime_hit/slime_hit_controller.h"
#include "games/slime_hit/slime_hit_part.h"

namespace slime_hit {

void SlimeHit_Bullet::ChangeColor(const glm::vec4& clr) {
    color = clr;
    if (engine::Material* own = mr ? mr->material() : nullptr) {
        own->SetColor(engine::Material::kColor, clr);
    }
}

void SlimeHit_Bullet::Shoot() {
    // The slide into place must stop first, or it would go on moving the blob against the physics.
    if (startTweenPos) startTweenPos->SetEnabled(false);
    isShot_ = true;
    if (rb) {
        // A kinematic body ignores forces, so this has to precede the push.
        rb->SetIsKinematic(false);
        rb->AddForce(transform().forward() * startForce);
    }
    StartRoutine(Life(), "Life");
}

engine::Routine SlimeHit_Bullet::Life() {
    co_await engine::WaitSeconds{kLifeSeconds};
    if (!isWasHit) {
        if (SlimeHit_Controller* controller = engine::Instance<SlimeHit_Controller>::Get()) {
            controller->BulletLost(*this);
        }
    }
    world().Destroy(&gameObject());
}

void SlimeHit_Bullet::Rebound(const glm::vec3& position) {
    // Life would otherwise still destroy the blob five seconds after the throw, perhaps cutting
    // its fall short.
    StopRoutine("Life");
    if (coll) coll->SetEnabled(false);
    if (rb) {
        rb->SetVelocity(glm::vec3(0.0f));
        rb->SetUseGravity(true);
        // The push grows with the distance to the target; a target equal to the blob's own
        // position gives none, and the blob just drops.
        rb->AddForce((position - transform().position()) * reboundForce);
        rb->AddTorque(glm::vec3(0.0f, 0.0f, 40.0f), engine::ForceMode::VelocityChange);
    }
    world().Destroy(&gameObject(), kReboundSeconds);
}

void SlimeHit_Bullet::OnCollisionEnter(const engine::Collision& collision) {
    if (isWasHit || !isShot_) return;
    engine::Object* body = collision.rigidbody ? &collision.rigidbody->gameObject() : nullptr;
    SlimeHit_Part* part = body ? body->GetComponent<SlimeHit_Part>() : nullptr;
    if (!part) return;
    isWasHit = true;
    part->Hit(*this);
}

}  // namespace slime_hit
