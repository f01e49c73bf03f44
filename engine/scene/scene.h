#pragma once
// A loaded scene: its root objects, and the physics step it asked for while it is loaded.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class World;

class Scene {
public:
    Scene(World& world, std::string name, int buildIndex, uint64_t handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    uint64_t handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }

    size_t rootCount() const { return roots_.size(); }
    Object* root(size_t index) const;
    // A root with this name, else the first descendant with it.
    Object* Find(std::string_view name) const;

    // Sets the world's physics step while this scene is loaded; the step from before the first
    // call comes back when the scene unloads.
    void SetFixedDeltaTime(float seconds);

private:
    friend class Object;
    friend class SceneManager;
    friend class World;

    void AdoptRoot(std::unique_ptr<Object> object);
    std::unique_ptr<Object> DetachRoot(Object* object);

    World& world_;
    std::string name_;
    int buildIndex_;
    uint64_t handle_;
    bool loaded_ = true;
    std::optional<float> fixedDeltaTimeBefore_;
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
