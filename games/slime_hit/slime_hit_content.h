#pragma once
// Slime Hit as content: its table, its art, its templates and its scene.
//
//   slime_hit::RegisterSlimeHit(world, engine::DataFolder());   // once, with the scenes
//   slime_hit::BuildSlimeHitButton(world, *uiRoot);             // the games-menu button
//   squishbox --scene SlimeHit                                  // the game alone
#include <filesystem>
#include <functional>
#include <memory>

#include "games/common/made_on_first_use.h"
#include "games/slime_hit/slime_hit_art.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace slime_hit {

struct SlimeHitTable;

inline constexpr const char* kSlimeHitScene = "SlimeHit";
inline constexpr const char* kContentResource = "SlimeHit/Content";
inline constexpr const char* kPartTemplate = "SlimeHit/Part";
inline constexpr const char* kBulletTemplate = "SlimeHit/Bullet";
inline constexpr const char* kRewardTemplate = "SlimeHit/Reward";
// The physics layers of the blobs and the pieces (no other game uses them): blobs meet pieces
// only.
inline constexpr int kBlobLayer = 28;
inline constexpr int kPieceLayer = 29;

struct SlimeHitContent {
    std::shared_ptr<const SlimeHitTable> table;
    minigame::MadeOnFirstUse<SlimeHitArt> art;
    SlimeHitButtonPictures button;
};

// Reads the table from dataFolder (a missing or broken one is logged and the built-in table
// played), makes the button's pictures (the art waits for the game to open) and registers the
// templates and the "SlimeHit" scene, which first runs servicesWhenAlone: opened alone, not over
// the main scene, that brings what the game pays into.
void RegisterSlimeHit(engine::World& world, const std::filesystem::path& dataFolder,
                      std::function<void(engine::World&)> servicesWhenAlone = {});

// The world's content; null (logged) before RegisterSlimeHit.
std::shared_ptr<const SlimeHitContent> ContentOf(engine::World& world);

// The games-menu button that loads the game, under uiRoot.
engine::Object* BuildSlimeHitButton(engine::World& world, engine::Object& uiRoot);

}  // namespace slime_hit
