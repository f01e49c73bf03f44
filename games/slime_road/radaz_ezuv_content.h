#pragma once
// Radaz Ezuv as content: its templates, its scene, and the start button of the main scene's
// games menu that loads the scene over the main one.
//
//   slime_road::RegisterRadazEzuv(world, engine::DataFolder());   // once, with the scenes
//   slime_road::BuildRadazEzuvButton(world, *uiRoot);             // in the main scene's builder
//   squishbox --scene RadazEzuv                                   // the game alone
#include <filesystem>
#include <functional>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace slime_road {

inline constexpr const char* kRadazEzuvScene = "RadazEzuv";
// The name of the games-menu button's object in the main scene.
inline constexpr const char* kRadazEzuvButton = "RadazEzuv_BtnGame";

// Reads the tables from dataFolder (a missing or broken file is logged and the built-in table
// used), makes the art and registers the templates and the "RadazEzuv" scene. The scene opened
// alone (not over the main scene) first gets what servicesWhenAlone builds: the wallet and the
// crystal store, for instance, which the main scene would hold.
void RegisterRadazEzuv(engine::World& world, const std::filesystem::path& dataFolder,
                       std::function<void(engine::World&)> servicesWhenAlone = {});

// The start button of the games menu under uiRoot (a mini-game button on the scene), returned.
engine::Object* BuildRadazEzuvButton(engine::World& world, engine::Object& uiRoot);

}  // namespace slime_road
