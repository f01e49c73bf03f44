#pragma once
// The games-menu button of Slime Hit: it loads the game's scene over the main scene.
#include "games/common/mini_game_button.h"

namespace slime_hit {

class SlimeHit_BtnGame : public minigame::MiniGameButton {
public:
    SlimeHit_BtnGame();
    // The game, in its own scene, finds its button through the single instance.
    void Awake() override;
};

}  // namespace slime_hit
