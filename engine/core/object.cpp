/*
 * Implements a tree of objects in which each parent owns its children through unique_ptr, while
 * parent_ is a plain pointer back up. An object's effective active flag is cached, so SetActive
 * and SetParent both finish in RefreshActiveInHierarchy, which carries a change down the tree and
 * has the world enable or disable components on the way. Moving an object transfers its owning
 * pointer from the old parent or scene to the new one, then repairs the pose and the active flag,
 * in that order.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/scene/scene.h"

namespace engine {

Object::Object(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

Object::~Object() {
    // Children and components go first so their handles are empty before ours.
    children_.clear();
    components_.clear();
}

// Only a root carries scene_, so the answer comes from the top of the parent chain; it is null
// when that root belongs to no scene.
Scene* Object::scene() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

Object* Object::child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

Object* Object::root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

// The walk starts at the object itself, so an object counts as its own child; SetParent relies on
// this to refuse an object as its own parent. A null ancestor gives false.
bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_) {
        if (o == ancestor) return true;
    }
    return false;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::RefreshActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    // The children depend on this object only through the effective flag, so an unchanged flag
    // ends the walk. Switching off a child of a hidden parent changes activeSelf_ alone.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Snapshot: a hook may add components.
    std::vector<Handle<Component>> own;
    for (auto& c : components_) own.emplace_back(c.get());
    for (auto& h : own) {
        if (Component* c = h.get()) {
            if (now) {
                world_.EnableComponent(*c);
            } else {
                world_.DisableComponent(*c);
                // Hiding ends the routines for good: showing the object again does not resume
                // them.
                world_.routines().StopAll(*c);
            }
        }
    }
    std::vector<Handle<Object>> kids;
    for (auto& child : children_) kids.emplace_back(child.get());
    for (auto& h : kids) {
        // A hook may have destroyed the child or moved it elsewhere; a moved child gets its flag
        // from its own SetParent call.
        if (Object* child = h.get(); child && child->parent_ == this) {
            child->RefreshActiveInHierarchy(activeInHierarchy_);
        }
    }
}

// Hands ownership to the caller, or returns null when the object is not a direct child. The active
// flag and the scene are left for the caller to settle.
std::unique_ptr<Object> Object::DetachChild(Object* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Object> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void Object::SetParent(Object* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The pose must be read before detaching, since it is computed through the old parent chain.
    const glm::mat4 world = transform_.localToWorldMatrix();
    const glm::vec3 worldPosition = transform_.position();
    const glm::quat worldRotation = transform_.rotation();
    Scene* oldScene = scene();

    std::unique_ptr<Object> self =
        parent_ ? parent_->DetachChild(this) : (oldScene ? oldScene->DetachRoot(this) : nullptr);
    // An object with neither parent nor scene has no owner to release it, so it stays as it was.
    if (!self) return;
    if (newParent) {
        scene_ = nullptr;
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        // An object leaving its parent becomes a root of the same scene; the active scene serves
        // only when there was none.
        Scene* target = oldScene ? oldScene : world_.scenes().activeScene();
        target->AdoptRoot(std::move(self));
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        // The scale that, under the new parent, gives the old world matrix's axis lengths.
        const glm::mat4 parentWorld =
            parent_ ? parent_->transform_.localToWorldMatrix() : glm::mat4(1.0f);
        // Under an unrotated parent of scale 2, an object of world scale 1 gets columns of length
        // 0.5 here, and so a local scale of 0.5.
        const glm::mat4 local = glm::inverse(parentWorld) * world;
        transform_.SetLocalScale(glm::vec3(glm::length(glm::vec3(local[0])),
                                           glm::length(glm::vec3(local[1])),
                                           glm::length(glm::vec3(local[2]))));
    }
    RefreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

Object* Object::CreateChild(std::string name) {
    return world_.CreateObject(std::move(name), this);
}

namespace {

// Checks all direct children before going deeper, so a direct child "x" wins over an "x" inside an
// earlier sibling. Returns null when nothing matches.
Object* FindDescendant(const Object& from, std::string_view name) {
    for (size_t i = 0; i < from.childCount(); ++i) {
        Object* c = from.child(i);
        if (c->name() == name) return c;
    }
    for (size_t i = 0; i < from.childCount(); ++i) {
        if (Object* found = FindDescendant(*from.child(i), name)) return found;
    }
    return nullptr;
}

}  // namespace

Object* Object::Find(std::string_view path) const {
    if (path.find('/') == std::string_view::npos) return FindDescendant(*this, path);
    const Object* at = this;
    size_t start = 0;
    // For "arm/hand" the first part is "arm", start becomes 4, and the second part is "hand". The
    // first child with a matching name is taken without turning back: if a second "arm" holds the
    // "hand", the result is null.
    while (at && start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? path.npos : slash - start);
        const Object* next = nullptr;
        for (size_t i = 0; i < at->childCount(); ++i) {
            if (at->child(i)->name() == part) {
                next = at->child(i);
                break;
            }
        }
        at = next;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(at);
}

std::vector<Object*> Object::FindChildrenWithPrefix(std::string_view prefix) const {
    std::vector<Object*> found;
    for (const auto& c : children_) {
        if (std::string_view(c->name()).starts_with(prefix)) found.push_back(c.get());
    }
    return found;
}

Component* Object::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set and the component stored before the world hears of it, so the world sees it
    // fully attached.
    raw->object_ = this;
    components_.push_back(std::move(component));
    world_.OnComponentAdded(raw);
    return raw;
}

}  // namespace engine
