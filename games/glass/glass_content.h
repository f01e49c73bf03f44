#pragma once
// The glass game as content: its level templates, its templates of lines and drops, and the
// "HG" scene, which opens over the main scene (or alone).
//
//   glass::RegisterGlass(world, engine::DataFolder());   // once, with the scenes
//   squishbox --scene HG                                 // the game alone
#include <filesystem>
#include <functional>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace glass {

inline constexpr const char* kGlassScene = "HG";

struct GlassSceneOptions {
    // Drops made for the pool: at least the most any level pours.
    int poolSize = 100;
    // Fixed levels before the random ones; RegisterGlass takes it from the level table.
    int maxLevel = 30;
};

// Reads the level table from dataFolder (a broken level is logged and left out), registers the
// templates "HG_Level_1" … and the game's own, and the "HG" scene, which first runs
// servicesWhenAlone: opened alone, not over the main scene, that brings what the game pays into.
void RegisterGlass(engine::World& world, const std::filesystem::path& dataFolder,
                   GlassSceneOptions options = {},
                   std::function<void(engine::World&)> servicesWhenAlone = {});

struct LevelTable;
// The same with the levels given, for tools and tests that try levels of their own.
void RegisterGlass(engine::World& world, const LevelTable& table, GlassSceneOptions options = {},
                   std::function<void(engine::World&)> servicesWhenAlone = {});

// Builds the game into the scene being built: its world, its camera and its screen.
void BuildGlassGame(engine::World& world, const GlassSceneOptions& options);

// The games-menu button that opens the game, under uiRoot.
engine::Object* BuildGlassButton(engine::World& world, engine::Object& uiRoot);

}  // namespace glass
