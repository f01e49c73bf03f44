#pragma once
// Builds the slime into a scene: the camera above it, the light, the slime object with its
// renderer, cloth, deformer, grid and piano, the slime kinds with their effects, and the touch
// input. Call it from a scene builder.
namespace engine {
class Object;
class World;
}  // namespace engine

namespace slime {

struct SlimeSceneOptions {
    // The kind the slime wears when the scene starts.
    int startKind = 1;
    // Switch the cloth and the deformer on once the kind is on (two frame ends later). The play
    // screen does this itself when it opens; without one, the slime is live from the start.
    bool activateAtStart = true;
};

// The slime object.
engine::Object* BuildSlime(engine::World& world, const SlimeSceneOptions& options = {});

}  // namespace slime
