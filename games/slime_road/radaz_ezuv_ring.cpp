/*
 * Holds a ring's look and its ways of coming apart. Init picks the model and the reveal, Take
 * reports the ring to the controller, and the part then chooses the break: an explosion for a
 * miss, or tweens for a ring taken in the air. Taking does not break the ring by itself.
 */
#include "games/slime_road/radaz_ezuv_ring.h"

#include "engine/core/instance.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/tweens.h"
#include "games/slime_road/radaz_ezuv_controller.h"

namespace slime_road {

void RadazEzuv_Ring::Init(RadazEzuv_Ring_Type kind, float revealTime) {
    type = kind;
    const bool crystal = kind == RadazEzuv_Ring_Type::Crystal;
    if (to_crystal) to_crystal->SetActive(crystal);
    if (to_slime) to_slime->SetActive(!crystal);
    // A zero time skips the reveal tween altogether; otherwise the delay is set before the restart
    // so that this run uses it.
    if (revealTime != 0 && reveal) {
        reveal->delay = revealTime;
        reveal->Restart();
    }
}

void RadazEzuv_Ring::ChangeMaterial(const std::shared_ptr<engine::Material>& material) {
    for (const engine::Handle<engine::Rigidbody>& piece : parts) {
        if (!piece) continue;
        if (auto* renderer = piece->gameObject().GetComponentInChildren<engine::MeshRenderer>()) {
            renderer->SetSharedMaterial(material);
        }
    }
}

void RadazEzuv_Ring::Take() {
    wasTaken_ = true;
    if (takeObjects) takeObjects->SetActive(false);
    RadazEzuv_Controller* controller = RadazEzuv_Controller::Instance();
    if (!controller) return;
    // The score goes up for both kinds. After that a slime ring pays coins by the streak, while a
    // crystal ring gives a crystal.
    controller->SetCurrentScore(controller->currentScore() + 1);
    if (type == RadazEzuv_Ring_Type::Crystal) {
        controller->RingTake(*this, false);
        controller->AddCrystal();
    } else {
        controller->RingTake(*this, true);
    }
}

void RadazEzuv_Ring::BreakRing(float forceMultiplier) {
    // Breaking works once, so a repeated call cannot push the pieces a second time.
    if (isBroken_) return;
    isBroken_ = true;
    const glm::vec3 centre =
        (ringCenter ? ringCenter->transform().position() : transform().position()) +
        glm::vec3(0.0f, 0.2f, 0.0f);
    for (const engine::Handle<engine::Rigidbody>& piece : parts) {
        if (!piece) continue;
        piece->SetUseGravity(false);
        // Must come before the force, because a kinematic body does not respond to it. With
        // gravity off the pieces fly outward without falling.
        piece->SetIsKinematic(false);
        piece->AddExplosionForce(kExplosionForce * forceMultiplier, centre, kExplosionRadius);
        if (auto* renderer = piece->gameObject().GetComponentInChildren<engine::MeshRenderer>()) {
            if (engine::Material* own = renderer->material()) {
                own->SetColor(engine::Material::kColor, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
            }
        }
    }
}

void RadazEzuv_Ring::BreakRing2(float duration) {
    if (!tweenScale_BreakRing2) return;
    // Set before the restart so the new length applies to this run.
    tweenScale_BreakRing2->duration = duration;
    tweenScale_BreakRing2->Restart();
}

void RadazEzuv_Ring::BreakRing3() {
    for (const engine::Handle<engine::TweenPosition>& tween : tweensPos_breakRing3) {
        if (tween) tween->Restart();
    }
    for (const engine::Handle<engine::TweenScale>& tween : tweensScale_breakRing3) {
        if (tween) tween->Restart();
    }
}

void RadazEzuv_Ring::BreakRing3_ChangeTweens() {
    for (const engine::Handle<engine::TweenPosition>& tween : tweensPos_breakRing3) {
        // Each piece ends six times as far from its local origin: from (0.5, 0, 0) it goes to (3,
        // 0, 0). Working from the start value makes a repeated call give the same end.
        if (tween) tween->to = tween->from * 6.0f;
    }
}

}  // namespace slime_road
