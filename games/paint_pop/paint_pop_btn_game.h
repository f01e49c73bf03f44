#pragma once
// Zezev Ovo's button in the main scene's list of mini-games: it loads the game's scene over the
// main scene.
#include "games/common/mini_game_button.h"

namespace paint_pop {

class PaintPop_BtnGame : public minigame::MiniGameButton {};

}  // namespace paint_pop
