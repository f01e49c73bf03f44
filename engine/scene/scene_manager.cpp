/*
 * Keeps the registered scene builders, the loaded scenes and a queue of load and unload requests.
 * LoadScene, LoadSceneAsync and UnloadScene only queue a request; ProcessRequests later runs the
 * due ones through Build and Unload, while LoadSceneNow calls Build directly. Build points
 * building_ at the new scene while its builder runs, so TargetScene sends new roots there.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

// The caller holds this as a const AsyncOperation and polls isDone; the queued request shares it
// and sets done once the scene is built.
class SceneManager::LoadOperation : public AsyncOperation {
public:
    bool isDone() const override { return done; }
    bool done = false;
};

// The persistent scene is not put in loaded_, so single loads do not unload it and the lookups do
// not find it.
SceneManager::SceneManager(World& world)
    : world_(world), persistent_(std::make_unique<Scene>(world, "DontDestroyOnLoad", -1, 0)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, int buildIndex, SceneBuilder builder) {
    // Registering a name again replaces its earlier definition.
    std::erase_if(definitions_, [&](const Definition& d) { return d.name == name; });
    definitions_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return Find(name) != nullptr;
}

std::string SceneManager::NameOfBuildIndex(int buildIndex) const {
    for (const Definition& d : definitions_) {
        // Scenes registered by name only may share a negative index, so a negative number must
        // match none.
        if (d.buildIndex == buildIndex && buildIndex >= 0) return d.name;
    }
    return {};
}

const SceneManager::Definition* SceneManager::Find(std::string_view name) const {
    for (const Definition& d : definitions_) {
        if (d.name == name) return &d;
    }
    return nullptr;
}

bool SceneManager::LoadScene(std::string_view name, LoadMode mode) {
    const Definition* d = Find(name);
    if (!d) {
        log::Warning("Scene \"" + std::string(name) + "\" is not registered; nothing loaded");
        return false;
    }
    requests_.push_back({d, mode, nullptr, world_.time().frameCount, false, {}});
    return true;
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name,
                                                                   LoadMode mode) {
    const Definition* d = Find(name);
    if (!d) {
        log::Warning("Scene \"" + std::string(name) + "\" is not registered; nothing loaded");
        return nullptr;
    }
    auto op = std::make_shared<LoadOperation>();
    // Asked for in frame 10, this is due in frame 11, while a plain load is due in frame 10.
    requests_.push_back({d, mode, op, world_.time().frameCount + 1, false, {}});
    return op;
}

bool SceneManager::UnloadScene(std::string_view name) {
    if (!GetSceneByName(name)) {
        log::Warning("Scene \"" + std::string(name) + "\" is not loaded; nothing unloaded");
        return false;
    }
    requests_.push_back(
        {nullptr, LoadMode::Additive, nullptr, world_.time().frameCount, true, std::string(name)});
    return true;
}

Scene* SceneManager::LoadSceneNow(std::string_view name, LoadMode mode) {
    const Definition* d = Find(name);
    if (!d) {
        log::Warning("Scene \"" + std::string(name) + "\" is not registered; nothing loaded");
        return nullptr;
    }
    return Build(*d, mode);
}

bool SceneManager::isLoadingLevel() const {
    // Plain loads carry no operation and so do not count.
    return std::any_of(requests_.begin(), requests_.end(),
                       [](const Request& r) { return r.operation && !r.operation->done; });
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && scene->isLoaded()) active_ = scene;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : loaded_) {
        if (s->buildIndex() == buildIndex && buildIndex >= 0) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& s : loaded_) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

Scene* SceneManager::sceneAt(size_t index) const {
    return index < loaded_.size() ? loaded_[index].get() : nullptr;
}

Scene& SceneManager::TargetScene() {
    if (building_) return *building_;
    if (!active_) {
        // With no active scene a new root still needs an owner, so an untitled scene is made on
        // demand.
        loaded_.push_back(std::make_unique<Scene>(world_, "Untitled", -1, nextHandle_++));
        active_ = loaded_.back().get();
    }
    return *active_;
}

void SceneManager::ProcessRequests() {
    const uint64_t frame = world_.time().frameCount;
    // Loads may ask for more loads; those wait for the next pass.
    std::vector<Request> due;
    std::vector<Request> later;
    // The queue is split before anything runs, because a builder may push to requests_ and would
    // invalidate a loop over it.
    for (Request& r : requests_) (r.dueFrame <= frame ? due : later).push_back(std::move(r));
    requests_ = std::move(later);
    for (Request& r : due) {
        if (r.unload) {
            // Looked up only now: an earlier request in this pass may already have unloaded it.
            if (Scene* s = GetSceneByName(r.unloadName)) Unload(*s);
            continue;
        }
        Build(*r.definition, r.mode);
        if (r.operation) r.operation->done = true;
    }
}

Scene* SceneManager::Build(const Definition& definition, LoadMode mode) {
    // The old scenes go before the new one is added; doing it later would unload the new one as
    // well.
    if (mode == LoadMode::Single) {
        while (!loaded_.empty()) Unload(*loaded_.back());
    }
    loaded_.push_back(
        std::make_unique<Scene>(world_, definition.name, definition.buildIndex, nextHandle_++));
    Scene* scene = loaded_.back().get();
    if (mode == LoadMode::Single || !active_) active_ = scene;
    // A builder may load another scene at once; restoring the outer value sends the rest of its
    // roots back to its own scene.
    Scene* previousBuilding = building_;
    building_ = scene;
    world_.BeginConstruction();
    definition.builder(world_, *scene);
    building_ = previousBuilding;
    world_.EndConstruction();
    return scene;
}

void SceneManager::Unload(Scene& scene) {
    // Roots are torn down last to first so that later objects, which may refer to earlier ones,
    // go first.
    while (!scene.roots_.empty()) world_.DestroyImmediate(scene.roots_.back().get());
    // Empty when the scene never set a step; the world's value is then left alone.
    if (scene.fixedDeltaTimeBefore_) world_.time().fixedDeltaTime = *scene.fixedDeltaTimeBefore_;
    scene.loaded_ = false;
    // Precondition: scene is an entry of loaded_, which the persistent scene is not.
    auto it = std::find_if(loaded_.begin(), loaded_.end(),
                           [&](const auto& s) { return s.get() == &scene; });
    // Holding the scene here keeps it alive past the erase, until active_ has been compared with
    // it and moved off it.
    std::unique_ptr<Scene> owned = std::move(*it);
    loaded_.erase(it);
    if (active_ == owned.get()) active_ = loaded_.empty() ? nullptr : loaded_.front().get();
}

void SceneManager::UnloadEverything() {
    requests_.clear();
    while (!loaded_.empty()) Unload(*loaded_.back());
    while (!persistent_->roots_.empty()) world_.DestroyImmediate(persistent_->roots_.back().get());
}

}  // namespace engine
