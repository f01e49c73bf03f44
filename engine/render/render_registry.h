#pragma once
// What the front end draws each frame: the enabled renderers, cameras and lights of a world, in
// the order they were enabled, and the world's render settings. Components enter and leave it
// as they are enabled and disabled; the lists hold handles, so a destroyed one reads empty and
// is dropped on the next read.
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/world_system.h"

namespace engine {

class Camera;
class Light;
class Renderer;
class World;

struct RenderSettings {
    glm::vec4 ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
};

class RenderRegistry : public WorldSystem {
public:
    // The world's registry, added on first use.
    static RenderRegistry& Of(World& world);

    RenderSettings settings;

    const std::vector<Handle<Renderer>>& renderers();
    // Sorted by depth (lower draws first), then by enable order.
    std::vector<Camera*> cameras();
    // The enabled camera tagged "MainCamera" enabled first; null when there is none.
    Camera* mainCamera();
    // The first enabled light; the game has one directional light.
    Light* light();

    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);
    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(Light* light);
    void Remove(Light* light);

private:
    std::vector<Handle<Renderer>> renderers_;
    std::vector<Handle<Camera>> cameras_;
    std::vector<Handle<Light>> lights_;
};

}  // namespace engine
