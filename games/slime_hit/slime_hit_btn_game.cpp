/*
 * Gives the button the scene to open and, on Awake, makes it findable from the game.
 */
#include "games/slime_hit/slime_hit_btn_game.h"

#include "engine/core/instance.h"
#include "games/slime_hit/slime_hit_content.h"

namespace slime_hit {

SlimeHit_BtnGame::SlimeHit_BtnGame() {
    scene = kSlimeHitScene;
}

void SlimeHit_BtnGame::Awake() {
    engine::Instance<SlimeHit_BtnGame>::Set(this);
}

}  // namespace slime_hit
