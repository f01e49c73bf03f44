#pragma once
// The maze's pictures, painted in code: each ball skin's variants, the border patterns shown
// through the border mask, and the soft dot of the trail and the fireworks.
#include <memory>
#include <vector>

#include "games/maze/maze_look_table.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace maze {

struct MazeArt {
    // Per skin, per variant, in table order.
    std::vector<std::vector<std::shared_ptr<engine::Sprite>>> balls;
    // Per border, the size of the mask.
    std::vector<std::shared_ptr<engine::Sprite>> borders;
    std::shared_ptr<engine::Texture2D> dot;
};

std::shared_ptr<MazeArt> MakeMazeArt(const std::vector<SkinLook>& skins, const BoardLook& board);

// The games-menu button's picture: a little maze with its ball.
std::shared_ptr<engine::Sprite> MakeMazeIcon();

}  // namespace maze
