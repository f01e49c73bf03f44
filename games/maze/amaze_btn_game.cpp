/*
 * Tells the shared mini-game button which scene to load.
 */
#include "games/maze/amaze_btn_game.h"

#include "games/maze/maze_content.h"

namespace maze {

Amaze_BtnGame::Amaze_BtnGame() {
    scene = kMazeScene;
}

}  // namespace maze
