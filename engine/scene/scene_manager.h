#pragma once
// Scenes by name and build index. Loads never happen in the middle of a frame: a load asked for
// during a frame runs at its end, and a background load finishes at the end of the next frame,
// so for one whole frame it is "in progress" (a loading screen can show).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/scene.h"

namespace engine {

class World;

using SceneBuilder = std::function<void(World&, Scene&)>;

enum class LoadMode { Single, Additive };

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    // Registers a scene; a build index below 0 means "by name only".
    void Register(std::string name, int buildIndex, SceneBuilder builder);
    bool IsRegistered(std::string_view name) const;
    std::string NameOfBuildIndex(int buildIndex) const;

    // False (and a log line) for an unknown name.
    bool LoadScene(std::string_view name, LoadMode mode = LoadMode::Single);
    // Null (and a log line) for an unknown name.
    std::shared_ptr<const AsyncOperation> LoadSceneAsync(std::string_view name,
                                                         LoadMode mode = LoadMode::Single);
    bool UnloadScene(std::string_view name);
    // Loads at once; for start-up, tools and tests, never from inside a frame's hooks.
    Scene* LoadSceneNow(std::string_view name, LoadMode mode = LoadMode::Single);

    bool isLoadingLevel() const;
    Scene* activeScene() const { return active_; }
    void SetActiveScene(Scene* scene);
    Scene* GetSceneByBuildIndex(int buildIndex) const;
    Scene* GetSceneByName(std::string_view name) const;
    size_t sceneCount() const { return loaded_.size(); }
    Scene* sceneAt(size_t index) const;
    // Where objects that survive scene loads live.
    Scene& persistentScene() { return *persistent_; }
    // The scene new root objects go to: the one being built, else the active one.
    Scene& TargetScene();

    // Runs the loads that are due; the world calls it at the end of every frame.
    void ProcessRequests();
    // Tears down every scene; the world calls it when it ends.
    void UnloadEverything();

private:
    struct Definition {
        std::string name;
        int buildIndex;
        SceneBuilder builder;
    };
    class LoadOperation;
    struct Request {
        const Definition* definition;
        LoadMode mode;
        std::shared_ptr<LoadOperation> operation;  // null for a plain load
        uint64_t dueFrame;
        bool unload;
        std::string unloadName;
    };

    const Definition* Find(std::string_view name) const;
    Scene* Build(const Definition& definition, LoadMode mode);
    void Unload(Scene& scene);

    World& world_;
    std::vector<Definition> definitions_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Request> requests_;
    uint64_t nextHandle_ = 1;
};

}  // namespace engine
