#pragma once
// What the content builders of Zezev Ovo share: the tables read at registration and the art made
// for the world when the game first opens, kept as one resource so every builder of the world
// finds the same set.
#include <memory>

#include "games/common/made_on_first_use.h"
#include "games/paint_pop/paint_pop_art.h"
#include "games/paint_pop/paint_pop_tables.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace paint_pop {

class PaintPop_Controller;

struct PaintPopContent {
    LevelTable level;
    SkinTable skins;
    minigame::MadeOnFirstUse<PaintPopArt> art;
};

inline constexpr const char* kContentResource = "PaintPop/Content";
inline constexpr const char* kStationTemplate = "PaintPop/Station";
inline constexpr const char* kBulletTemplate = "PaintPop/Bullet";

// The world's content; null (logged) before RegisterPaintPop.
std::shared_ptr<const PaintPopContent> ContentOf(engine::World& world);

void RegisterPaintPopTemplates(engine::World& world,
                               const std::shared_ptr<const PaintPopContent>& content);

// The screen of the game under uiRoot, wired to the controller.
void BuildPaintPopScreen(engine::World& world, engine::Object& uiRoot,
                         PaintPop_Controller& controller, const PaintPopContent& content,
                         bool alone);

}  // namespace paint_pop
