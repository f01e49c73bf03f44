#pragma once
// The world runs the frame: it owns the scenes with their objects, the clock, input, random
// streams, the key-value store, resources and the plug-in systems, and calls every component's
// lifecycle hooks in the order the frame defines:
//   input, physics steps, first runs, per-frame steps, routines, tweens, late steps, render,
//   end-of-frame routines, deferred destroys and scene loads.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/frame_timings.h"
#include "engine/core/handle.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world_system.h"
#include "engine/math/random_streams.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/store/key_value_store.h"

namespace engine {

struct WorldConfig {
    uint64_t seed = 1;
    glm::ivec2 screenSize{720, 1280};
    // Null gives an in-memory store.
    std::unique_ptr<KeyValueStore> store;
};

class World {
public:
    explicit World(WorldConfig config = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running game. Only the main thread touches it.
    static World& Current();
    static World* CurrentOrNull();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    RandomStreams& random() { return random_; }
    KeyValueStore& store() { return *store_; }
    SceneManager& scenes() { return scenes_; }
    Resources& resources() { return resources_; }
    RoutineScheduler& routines() { return routines_; }
    glm::ivec2 screenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

    // Runs one frame that took realDeltaSeconds.
    void Step(double realDeltaSeconds);
    // How long each phase of the last Step took.
    const FrameTimings& frameTimings() const { return frameTimings_; }

    // A root object in the scene being built, else in the active scene.
    Object* CreateObject(std::string name);
    Object* CreateObject(std::string name, Object* parent);
    // Builds the template registered at path; null (and a log line) if there is none.
    Object* Instantiate(std::string_view path, Object* parent = nullptr);
    Object* Instantiate(std::string_view path, const glm::vec3& position, const glm::quat& rotation,
                        Object* parent = nullptr);

    // Deferred to the end of the frame; with a delay, at the first frame end after it (never the
    // frame it was asked in). Destroying twice is harmless; children go with their parent.
    void Destroy(Object* object, float delaySeconds = 0);
    void Destroy(Component* component);
    // At once, for tools and tests; never from inside the object's own hooks.
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);

    // The first active object with this name in any loaded scene.
    Object* Find(std::string_view name) const;

    template <class T, class... Args>
    T* AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;

    // A hash of everything that makes up the state of the world, to check determinism.
    uint64_t StateHash() const;

    // Objects and components made while a construction batch is open are created together when
    // the outermost batch closes: all created (by creation priority), then the active ones
    // enabled. Scene loads and templates open one.
    void BeginConstruction();
    void EndConstruction();

private:
    friend class Object;
    friend class Component;
    friend class SceneManager;

    struct DispatchEntry {
        Component* component;
        std::shared_ptr<Lifetime> life;
        int order;
        uint64_t sequence;
    };
    struct PendingDestroy {
        Handle<Object> object;
        Handle<Component> component;
        double dueTime;
        uint64_t frameAsked;
        bool delayed;
    };

    void OnComponentAdded(Component* component);
    void CreateAndEnable(const std::vector<Handle<Component>>& created);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void MergeIncoming();
    void RunFirstRuns();
    template <class Fn>
    void ForEachStarted(Fn&& fn);
    template <class Fn>
    void ForEachSystem(Fn&& fn);
    void RunPhysics();
    void ProcessDestroys();
    void TearDown(Object& object);
    void TearDownComponent(Component& component);
    std::unique_ptr<Object> Detach(Object& object);
    void CompactDispatch();

    static World* current_;

    Time time_;
    FrameTimings frameTimings_;
    glm::ivec2 screenSize_;
    double physicsAccumulator_ = 0;
    Input input_;
    RandomStreams random_;
    std::unique_ptr<KeyValueStore> store_;
    Resources resources_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, WorldSystem*> systemsByType_;
    SceneManager scenes_;

    std::vector<DispatchEntry> dispatch_;
    std::vector<DispatchEntry> incoming_;
    bool dispatchHasDead_ = false;
    uint64_t nextSequence_ = 1;
    int constructionDepth_ = 0;
    std::vector<Handle<Component>> constructed_;
    std::vector<PendingDestroy> destroys_;
    std::vector<PendingDestroy> dueDestroys_, laterDestroys_;
};

template <class T, class... Args>
T* World::AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = system.get();
    systems_.push_back(std::move(system));
    systemsByType_[std::type_index(typeid(T))] = raw;
    return raw;
}

template <class T>
T* World::GetSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

}  // namespace engine
