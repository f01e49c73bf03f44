/*
 * Spins a pick-up until the ball touches it, then pays out once and removes it. The trigger
 * filters out other colliders and thrown rings before Take chooses between a crystal and the
 * immortal bonus.
 */
#include "games/helix/helix_pickup.h"

#include "engine/core/instance.h"
#include "engine/core/world.h"
#include "engine/physics3d/collider.h"
#include "games/common/mini_game_outside.h"
#include "games/helix/helix_ball.h"
#include "games/helix/helix_block.h"
#include "games/helix/helix_game.h"

namespace helix {

void HelixPickup::Update() {
    transform().Rotate(glm::vec3(0.0f, 1.0f, 0.0f),
                       spinDegreesPerSecond * world().time().deltaTime);
}

void HelixPickup::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().GetComponentInParent<HelixBall>()) return;
    // A ring on its way off the tower takes its pick-up along, out of play.
    const HelixBlock* ring = gameObject().GetComponentInParent<HelixBlock>();
    if (ring && ring->isThrow) return;
    Take();
}

void HelixPickup::Take() {
    // The ball may touch again before the object is gone; the flag keeps the payout single.
    if (taken_) return;
    taken_ = true;
    if (kind == PickupKind::Crystal) {
        minigame::outside::AddCrystals(1);
    } else if (HelixGame* game = engine::Instance<HelixGame>::Get()) {
        game->TakeBonus_Immortal();
    }
    // Switched off first, so it vanishes without waiting for the destroy.
    gameObject().SetActive(false);
    world().Destroy(&gameObject());
}

}  // namespace helix
