#pragma once
// An on/off switch. Clicking flips it; in a group (a number other than 0) at most one toggle is
// on, and clicking the one that is on keeps it on, which makes a row of tabs. The active object
// (a checkmark, or a tab's page) is shown while on.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/ui/touch_receiver.h"

namespace engine {

class Toggle : public Component, public TouchReceiver {
public:
    int group = 0;
    Handle<Object> activeObject;

    Event<bool> onChange;

    void Start() override;
    bool value() const { return value_; }
    // Switching one of a group on switches the others off; notifies every toggle that changed.
    void Set(bool on, bool notify = true);

    void OnClick(const UITouch&) override;

private:
    void Apply(bool on, bool notify);

    bool value_ = false;
};

}  // namespace engine
