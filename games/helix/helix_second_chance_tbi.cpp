/*
 * Passes the reward on to the running HelixGame; without a game instance nothing happens.
 */
#include "games/helix/helix_second_chance_tbi.h"

#include "engine/core/instance.h"
#include "games/helix/helix_game.h"

namespace helix {

void HelixSecondChanceTBI::RewardGame() {
    if (HelixGame* game = engine::Instance<HelixGame>::Get()) game->ActivateSecondChance();
}

}  // namespace helix
