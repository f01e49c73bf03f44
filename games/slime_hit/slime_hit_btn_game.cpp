#include "games/slime_hit/slime_hit_btn_game.h"

#include "games/slime_hit/slime_hit_content.h"

namespace slime_hit {

SlimeHit_BtnGame::SlimeHit_BtnGame() {
    scene = kSlimeHitScene;
}

}  // namespace slime_hit
