#pragma once
// The maze game as content: its tables, pictures, level templates and its own scene, and the
// start button that opens that scene over the main scene.
//
//   maze::RegisterMaze(world, engine::DataFolder());   // once, with the scenes
//   maze::BuildMazeButton(world, *uiRoot);             // in the main scene's games menu
//   squishbox --scene Amaze                             // the game alone
#include <filesystem>
#include <functional>
#include <memory>

#include "games/common/made_on_first_use.h"
#include "games/maze/maze_art.h"
#include "games/maze/maze_level_table.h"
#include "games/maze/maze_look_table.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace maze {

inline constexpr const char* kMazeScene = "Amaze";
inline constexpr const char* kContentResource = "Maze/Content";

struct MazeContent {
    LevelTable levels;
    std::vector<SkinLook> skins;
    BoardLook board;
    minigame::MadeOnFirstUse<MazeArt> art;
    // The games-menu button's picture, made at once: the button shows before the game opens.
    std::shared_ptr<engine::Sprite> icon;
};

// Reads the maze tables from dataFolder (broken entries are logged and the rest kept), makes the
// button's picture (the art waits for the game to open), registers a template per level
// ("Amaze_Level_" + number) and the "Amaze" scene. The scene opened alone (not over the main scene)
// first gets what servicesWhenAlone builds: the wallet, the crystal store and the ads the game pays
// and skips with.
void RegisterMaze(engine::World& world, const std::filesystem::path& dataFolder,
                  std::function<void(engine::World&)> servicesWhenAlone = {});

// The world's content; null (logged) before RegisterMaze.
std::shared_ptr<const MazeContent> ContentOf(engine::World& world);

// The games-menu button (with its Amaze_BtnGame) under parent that opens the "Amaze" scene over
// the scene it is in; its object, null before RegisterMaze.
engine::Object* BuildMazeButton(engine::World& world, engine::Object& parent);

}  // namespace maze
