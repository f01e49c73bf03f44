#pragma once
// The maze's start button in the main scene's games menu: it loads the "Amaze" scene over the
// main scene, once however often it is tapped.
#include "games/common/mini_game_button.h"

namespace maze {

class Amaze_BtnGame final : public minigame::MiniGameButton {
public:
    Amaze_BtnGame();
};

}  // namespace maze
