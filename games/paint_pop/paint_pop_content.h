#pragma once
// Zezev Ovo as content: its tables, its art and templates, the "PaintPop" scene, which opens over
// the main scene (or alone), and its button in the main scene's list of mini-games.
//
//   paint_pop::RegisterPaintPop(world, engine::DataFolder(), options);   // once, with the scenes
//   paint_pop::BuildPaintPopButton(*uiRoot);                              // in the main scene
//   squishbox --scene PaintPop                                           // the game alone
#include <filesystem>
#include <functional>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace paint_pop {

inline constexpr const char* kPaintPopScene = "PaintPop";

struct PaintPopSceneOptions {
    // What the scene builds beside the game when it opens alone, with no main scene under it
    // (the wallet and crystal store it pays into, the texts, the sounds).
    std::function<void(engine::World&)> whenAlone;
};

// Reads the tables from dataFolder (a broken file or field is logged and its built-in value used),
// makes the art, and registers the templates and the "PaintPop" scene.
void RegisterPaintPop(engine::World& world, const std::filesystem::path& dataFolder,
                      PaintPopSceneOptions options = {});

// Builds the game into the scene being built: its world, camera, controllers and screen. alone
// leaves out the control that goes back to the main scene.
void BuildPaintPopGame(engine::World& world, engine::Object& uiRoot, bool alone);

// The button that opens the game, under uiRoot.
engine::Object* BuildPaintPopButton(engine::World& world, engine::Object& uiRoot);

}  // namespace paint_pop
