/*
 * Turns the button's reward into ActivateSecondChance on the game, if set.
 */
#include "games/common/second_chance_tbi.h"

#include "games/common/mini_game.h"

namespace minigame {

void SecondChanceTBI::RewardGame() {
    if (game) game->ActivateSecondChance();
}

}  // namespace minigame
