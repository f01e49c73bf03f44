/*
 * Passes ring-wide events on to the ring's sectors, skipping handles that have gone empty. A throw
 * moves the ring from the column to the turning object, launches its sectors, schedules its
 * destruction and then reports to HelixGame, which counts and pays for it.
 */
#include "games/helix/helix_block.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "games/helix/helix_game.h"
#include "games/helix/helix_part.h"

namespace helix {

void HelixBlock::ThrowBlock(bool isImmortalDestroy) {
    if (isThrow) return;
    // Set before the game is told, so a ring reached both by the ball's height check and by a
    // delayed smash is counted and paid once.
    isThrow = true;
    HelixGame* game = engine::Instance<HelixGame>::Get();
    // Off the column, so the falling sectors keep their shape whatever the column's scale.
    if (game && game->rotateObject) gameObject().SetParent(game->rotateObject.get());
    for (const engine::Handle<HelixPart>& part : partsInBlock) {
        if (part) part->ThrowPart(isImmortalDestroy);
    }
    world().Destroy(&gameObject(), timeDestroy);
    if (isImmortalDestroy && throwEffect) throwEffect->SetActive(true);
    if (game) game->BlockWasThrow(isImmortalDestroy);
}

void HelixBlock::ChangeColor(const glm::vec4& color) {
    for (const engine::Handle<HelixPart>& part : partsInBlock) {
        if (part) part->ChangeColor(color);
    }
    if (!throwEffect) return;
    if (auto* particles = throwEffect->GetComponent<engine::ParticleSystem>()) {
        particles->main.startColor = engine::MinMaxGradient(color);
    }
}

void HelixBlock::SecondChanceWasActivated() {
    for (const engine::Handle<HelixPart>& part : partsInBlock) {
        if (part) part->SecondChanceWasActivated();
    }
}

}  // namespace helix
