#pragma once
// The games-menu button of Slime Hit: it loads the game's scene over the main scene.
#include "games/common/mini_game_button.h"

namespace slime_hit {

class SlimeHit_BtnGame : public minigame::MiniGameButton {
public:
    SlimeHit_BtnGame();
};

}  // namespace slime_hit
