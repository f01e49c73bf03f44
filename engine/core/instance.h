#pragma once
// The single instance of a long-lived component class. The last one registered wins, nothing
// clears it but the destruction of its target, after which it reads absent. Optional callers
// test it for presence, so every scene also runs without the others.
#include "engine/core/handle.h"

namespace engine {

template <class T>
class Instance {
public:
    static T* Get() { return Slot().get(); }
    static void Set(T* instance) { Slot() = Handle<T>(instance); }
    static bool Exists() { return Get() != nullptr; }

private:
    static Handle<T>& Slot() {
        static Handle<T> slot;
        return slot;
    }
};

}  // namespace engine
