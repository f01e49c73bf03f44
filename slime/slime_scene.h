#pragma once
// Builds the slime into a scene: the camera above it, the light, the slime object with its
// renderer, cloth, deformer, grid and piano, the slime kinds with their effects, and the touch
// input. Call it from a scene builder.
#include <glm/glm.hpp>
#include <string>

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

struct MenuSlimeOptions {
    glm::vec3 position{0.0f};
    // Of the small dome's own size.
    float scale = 1;
    glm::vec4 colour{0.55f, 0.9f, 0.8f, 0.92f};
    std::string squishSound = "Sounds/squish_soft";
};

// A small decorative slime for a menu: squished with its own deformer, which the play slime's
// touches and coins never reach, with its squish sound; its deformer starts switched off.
engine::Object* BuildMenuSlime(engine::World& world, const MenuSlimeOptions& options);

}  // namespace slime
