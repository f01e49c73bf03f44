/*
 * Gives a component its link to the object and world it lives in. Enabling goes through the world,
 * and routines are kept by the world's scheduler with the component as their owner.
 */
#include "engine/core/component.h"

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

Component::~Component() {
    // Routines must not outlive their owner. Without an object there is no world to ask.
    if (object_) object_->world().routines().StopAll(*this);
}

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && alive() && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before the world is told, so isActiveAndEnabled() already reflects the change during
    // that call.
    enabled_ = enabled;
    if (enabled) {
        world().EnableComponent(*this);
    } else {
        world().DisableComponent(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine, std::string name) {
    return world().routines().Start(*this, std::move(routine), std::move(name));
}
void Component::StopRoutine(RoutineHandle handle) {
    world().routines().Stop(handle);
}
void Component::StopRoutine(std::string_view name) {
    world().routines().Stop(*this, name);
}
void Component::StopAllRoutines() {
    world().routines().StopAll(*this);
}
bool Component::IsRoutineRunning(std::string_view name) const {
    return world().routines().IsRunning(*this, name);
}

}  // namespace engine
