#include "game/mini_game_list.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/widget.h"
#include "games/glass/glass_content.h"
#include "games/helix/helix_content.h"
#include "games/maze/maze_content.h"
#include "games/paint_pop/paint_pop_content.h"
#include "games/slime_hit/slime_hit_content.h"
#include "games/slime_road/radaz_ezuv_content.h"
#include "games/sr/sr_content.h"

namespace game {
namespace {

// A game's own button, made for a corner of the screen, in the middle of its card instead.
void IntoCard(engine::Object* button) {
    if (!button) return;
    if (auto* widget = button->GetComponent<engine::Widget>()) widget->anchors = {};
    button->transform().SetLocalPosition({0, 24, 0});
}

}  // namespace

std::vector<catalogue::MiniGameEntry> MiniGameList(engine::World& world, engine::Object& uiRoot) {
    return {
        // Built into the main scene: its whole game is made with its button.
        {"Helix", "Games_Helix", "Helix Tower",
         [&world, &uiRoot](engine::Object& card) {
             helix::BuildHelixInMainScene(world, uiRoot, &card);
         }},
        // Scenes of their own, loaded over the main scene by their buttons, which carry their
        // captions.
        {"Glass", "", "",
         [&world](engine::Object& card) { IntoCard(glass::BuildGlassButton(world, card)); }},
        {"RadazEzuv", "", "",
         [&world](engine::Object& card) {
             IntoCard(slime_road::BuildRadazEzuvButton(world, card));
         }},
        {"PaintPop", "", "",
         [&world](engine::Object& card) { IntoCard(paint_pop::BuildPaintPopButton(world, card)); }},
        {"SlimeHit", "", "",
         [&world](engine::Object& card) { IntoCard(slime_hit::BuildSlimeHitButton(world, card)); }},
        {"Maze", "", "",
         [&world](engine::Object& card) { IntoCard(maze::BuildMazeButton(world, card)); }},
        {"SR", "", "",
         [&world](engine::Object& card) { IntoCard(sr::BuildSRButton(world, card)); }},
    };
}

}  // namespace game
