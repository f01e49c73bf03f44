#pragma once
// Builds the play screen into a scene that already has the slime (BuildSlime) and the UI root:
// the screen itself with its bonuses and panels, the floating-object controller with the pickup
// and decoration templates, the two bonus stars beside the slime and the ambient music.
namespace engine {
class Object;
class World;
}  // namespace engine

namespace slime {

class ZodGame;

struct PlayScreenOptions {
    // Open the screen on the slime as soon as the scene runs, for a scene with no selection
    // screen to open it. Build the slime with activateAtStart false then: opening switches it on.
    bool openAtStart = false;
};

ZodGame* BuildPlayScreen(engine::World& world, engine::Object& uiRoot, engine::Object& slime,
                         const PlayScreenOptions& options = {});

}  // namespace slime
