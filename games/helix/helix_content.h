#pragma once
// The helix game as content: its templates, its place in the main scene and its own scene.
//
//   helix::RegisterHelix(world, engine::DataFolder());             // once, with the scenes
//   helix::BuildHelixInMainScene(world, *uiRoot);                  // in the main scene's builder
//   squishbox --scene Helix                                        // the game alone
#include <filesystem>
#include <functional>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace helix {

class HelixGame;

inline constexpr const char* kHelixScene = "Helix";

// Reads the helix tables from dataFolder (a missing or broken file is logged and the built-in
// table used) and registers its templates and the "Helix" scene, which first runs
// servicesWhenAlone: opened alone, not over the main scene, that brings what the game pays into
// (the wallet its second chance and rewards need). The art is made when the game is first built.
void RegisterHelix(engine::World& world, const std::filesystem::path& dataFolder,
                   std::function<void(engine::World&)> servicesWhenAlone = {});

// Builds the game, hidden, into the scene being built: its 3-D objects at the scene's root, its
// screen under uiRoot, and the games-menu button BtnGame that opens it, in the middle of the
// games list's menuCard, or in uiRoot's corner when there is no list.
HelixGame* BuildHelixInMainScene(engine::World& world, engine::Object& uiRoot,
                                 engine::Object* menuCard = nullptr);

}  // namespace helix
