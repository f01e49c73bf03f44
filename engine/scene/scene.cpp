/*
 * Owns a scene's root objects and passes them in and out through AdoptRoot and DetachRoot, which
 * keep each root's scene pointer in step with the list.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

Scene::Scene(World& world, std::string name, int buildIndex, uint64_t handle)
    : world_(world), name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

Scene::~Scene() = default;

Object* Scene::root(size_t index) const {
    return index < roots_.size() ? roots_[index].get() : nullptr;
}

Object* Scene::Find(std::string_view name) const {
    for (const auto& r : roots_) {
        if (r->name() == name) return r.get();
    }
    // Only after no root matched: with roots A (child B) and B, "B" gives the root.
    for (const auto& r : roots_) {
        if (Object* found = r->Find(name)) return found;
    }
    return nullptr;
}

void Scene::SetFixedDeltaTime(float seconds) {
    // Saved once: 0.02 changed to 0.01 and then to 0.005 still goes back to 0.02 in
    // SceneManager::Unload.
    if (!fixedDeltaTimeBefore_) fixedDeltaTimeBefore_ = world_.time().fixedDeltaTime;
    world_.time().fixedDeltaTime = seconds;
}

void Scene::AdoptRoot(std::unique_ptr<Object> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    roots_.push_back(std::move(object));
}

std::unique_ptr<Object> Scene::DetachRoot(Object* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(),
                           [&](const auto& r) { return r.get() == object; });
    if (it == roots_.end()) return nullptr;
    // Moved out first, since erasing a slot that still owned the object would destroy it.
    std::unique_ptr<Object> owned = std::move(*it);
    roots_.erase(it);
    owned->scene_ = nullptr;
    return owned;
}

}  // namespace engine
