/*
 * Stores an on/off value, shows or hides the active object to match, and clears the rest of the
 * group before a toggle goes on.
 */
#include "engine/ui/toggle.h"

#include "engine/core/object.h"

namespace engine {

void Toggle::Start() {
    if (Object* shown = activeObject.get()) shown->SetActive(value_);
}

void Toggle::OnClick(const UITouch&) {
    if (group != 0 && value_) return;  // a tab that is on stays on
    Set(!value_);
}

void Toggle::Set(bool on, bool notify) {
    if (on && group != 0) {
        for (Toggle* other : gameObject().root()->GetComponentsInChildren<Toggle>(true)) {
            if (other != this && other->group == group && other->value_) {
                other->Apply(false, notify);
            }
        }
    }
    Apply(on, notify);
}

void Toggle::Apply(bool on, bool notify) {
    const bool changed = value_ != on;
    value_ = on;
    if (Object* shown = activeObject.get()) shown->SetActive(on);
    // Raised last, so a handler finds the new value and the object already switched.
    if (changed && notify) onChange.Raise(on);
}

}  // namespace engine
