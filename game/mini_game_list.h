#pragma once
// The games of the selection screen's list, in the order they show. A new game adds its row in
// mini_game_list.cpp: its name, its caption's text key with the English caption, and how its
// button goes into its card (the button that opens it through the mini-game frame).
#include <vector>

#include "catalogue/selection_scene.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

std::vector<catalogue::MiniGameEntry> MiniGameList(engine::World& world, engine::Object& uiRoot);

}  // namespace game
