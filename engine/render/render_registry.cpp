/*
 * Keeps a world's enabled renderers, cameras and lights in enable order and answers the front
 * end's queries about them. Renderers enter and leave through their OnEnable and OnDisable. The
 * reads clear out empty handles first, so the code after that step can dereference what remains.
 * Enable order also settles choices: equal camera depths, several main cameras, several lights.
 */
#include "engine/render/render_registry.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// An item already listed keeps its place, so a repeated enable neither lists it twice nor changes
// the order.
template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.emplace_back(item);
}

// Empty handles go in the same pass, and removing an item that is not listed is harmless.
template <class T>
void RemoveItem(std::vector<Handle<T>>& list, T* item) {
    std::erase_if(list, [item](const Handle<T>& h) { return !h || h.get() == item; });
}

template <class T>
void DropDead(std::vector<Handle<T>>& list) {
    std::erase_if(list, [](const Handle<T>& h) { return !h; });
}

}  // namespace

RenderRegistry& RenderRegistry::Of(World& world) {
    if (auto* registry = world.GetSystem<RenderRegistry>()) return *registry;
    return *world.AddSystem<RenderRegistry>();
}

// This is the live list, not a copy: enabling or disabling a renderer while iterating over it
// invalidates the iteration.
const std::vector<Handle<Renderer>>& RenderRegistry::renderers() {
    DropDead(renderers_);
    return renderers_;
}

std::vector<Camera*> RenderRegistry::cameras() {
    DropDead(cameras_);
    std::vector<Camera*> sorted;
    for (const auto& c : cameras_) sorted.push_back(c.get());
    // The sort must be stable to keep enable order among equal depths.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

Camera* RenderRegistry::mainCamera() {
    DropDead(cameras_);
    for (const auto& c : cameras_) {
        if (c->gameObject().CompareTag(Camera::kMainCameraTag)) return c.get();
    }
    return nullptr;
}

Light* RenderRegistry::light() {
    DropDead(lights_);
    return lights_.empty() ? nullptr : lights_.front().get();
}

void RenderRegistry::Add(Renderer* renderer) {
    AddOnce(renderers_, renderer);
}
void RenderRegistry::Remove(Renderer* renderer) {
    RemoveItem(renderers_, renderer);
}
void RenderRegistry::Add(Camera* camera) {
    AddOnce(cameras_, camera);
}
void RenderRegistry::Remove(Camera* camera) {
    RemoveItem(cameras_, camera);
}
void RenderRegistry::Add(Light* light) {
    AddOnce(lights_, light);
}
void RenderRegistry::Remove(Light* light) {
    RemoveItem(lights_, light);
}

}  // namespace engine
