#pragma once
// Handles are how anything refers to an object or component it does not own. A handle reads as
// empty once its target is destroyed, so a stale reference is a test for presence, never a
// dangling pointer.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace engine {

struct Lifetime {
    bool alive = true;
};

// Base of everything a handle can point at.
class Lived {
public:
    Lived() : life_(std::make_shared<Lifetime>()) {}
    Lived(const Lived&) = delete;
    Lived& operator=(const Lived&) = delete;
    virtual ~Lived() { life_->alive = false; }

    bool alive() const { return life_->alive; }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

protected:
    void EndLife() { life_->alive = false; }

private:
    std::shared_ptr<Lifetime> life_;
};

[[noreturn]] inline void DereferencedEmptyHandle() {
    std::fputs("fatal: dereferenced an empty handle; test it for presence first\n", stderr);
    std::abort();
}

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : ptr_(target), life_(target ? target->lifetime() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) DereferencedEmptyHandle();
        return p;
    }
    T& operator*() const { return *operator->(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

}  // namespace engine
