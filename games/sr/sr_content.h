#pragma once
// SR as content: its tables, templates and scene, and the start button of the games list that
// loads the scene over the main one.
//
//   sr::RegisterSR(world, engine::DataFolder());   // once, with the scenes
//   sr::BuildSRButton(world, *card);               // on the selection screen's games list
//   squishbox --scene SR                           // the game alone
#include <filesystem>
#include <functional>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace sr {

inline constexpr const char* kSRScene = "SR";
// The name of the games-menu button's object in the main scene.
inline constexpr const char* kSRButton = "SR_BtnGame";

// Reads the tables from dataFolder (a missing or broken file is logged and the built-in table
// used), makes the art and registers the templates and the "SR" scene. The scene opened alone
// (not over the main scene) first gets what servicesWhenAlone builds: the wallet and the crystal
// store, for instance, which the main scene would hold.
void RegisterSR(engine::World& world, const std::filesystem::path& dataFolder,
                std::function<void(engine::World&)> servicesWhenAlone = {});

// The start button of the games menu under uiRoot, returned.
engine::Object* BuildSRButton(engine::World& world, engine::Object& uiRoot);

}  // namespace sr
