#pragma once
// An object in a scene: a name, a tag, a layer, an active flag, a transform, its components and
// its children. The object owns both; everything else refers to it by handle.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class Scene;
class World;

class Object final : public Lived {
public:
    Object(World& world, std::string name);
    ~Object() override;

    World& world() const { return world_; }
    Scene* scene() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    // Own flag and the effective one (own flag of this object and every parent).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Set by destroy: the object still exists until the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t index) const;
    Object* root();
    // With worldPositionStays the world pose is kept; otherwise the local values are.
    void SetParent(Object* newParent, bool worldPositionStays = true);
    Object* CreateChild(std::string name);
    bool IsChildOf(const Object* ancestor) const;

    // "a/b/c" walks child names; a single name searches all descendants, depth first.
    Object* Find(std::string_view path) const;
    // Direct children whose name starts with the prefix, in order.
    std::vector<Object*> FindChildrenWithPrefix(std::string_view prefix) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Scene;

    Component* AttachComponent(std::unique_ptr<Component> component);
    void RefreshActiveInHierarchy(bool parentActive);
    std::unique_ptr<Object> DetachChild(Object* child);

    World& world_;
    Scene* scene_ = nullptr;  // set on root objects; children ask their root
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    Transform transform_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

// Component needs Object declared; the templates below need Component complete.
#include "engine/core/component.h"

namespace engine {

template <class T, class... Args>
T* Object::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* Object::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) found.push_back(t);
    }
    return found;
}

template <class T>
T* Object::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (!includeInactive && !activeInHierarchy_) return found;
    found = GetComponents<T>();
    for (const auto& child : children_) {
        auto more = child->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

template <class T>
T* Object::GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
