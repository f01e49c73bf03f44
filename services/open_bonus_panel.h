#pragma once
// The buttons that open and close the bonus panel (the prize wheel and the daily rewards). A
// closing button waits while the wheel still holds a prize, so a won prize is never walked away
// from.
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace services {

class OpenBonusPanel final : public engine::Component {
public:
    engine::Handle<engine::Object> bonusPanel;
    // True on an opening button, false on a closing one.
    bool active = true;
    // Run by a closing button as it closes the panel.
    engine::Event<> onFinished;

    void OnClick();
};

}  // namespace services
