#pragma once
// A component is a piece of behaviour on an object. The world calls its lifecycle hooks in the
// order of the frame: created (Awake), enabled, first run (Start), physics step, per frame, late,
// contacts and triggers, disabled, destroyed. Hidden objects and disabled components get none.
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Transform;
class World;
// Contact data comes from the physics layers.
struct Collision;
class Collider;
struct Collision2D;
class Collider2D;

class Component : public Lived {
public:
    Component() = default;
    ~Component() override;

    Object& gameObject() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lower numbers run first in every phase; ties go by creation order.
    virtual int ExecutionOrder() const { return 0; }
    // Lower numbers are created first when a scene or template is built (the stores come first).
    virtual int CreationPriority() const { return 0; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    // Routines run while this component's object is shown; they stop when it is hidden or
    // destroyed. A routine starts at once and runs to its first wait.
    RoutineHandle StartRoutine(Routine routine, std::string name = {});
    void StopRoutine(RoutineHandle handle);
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

private:
    friend class Object;
    friend class World;

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyRequested_ = false;
    uint64_t sequence_ = 0;
};

}  // namespace engine
